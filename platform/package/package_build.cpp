/*
 * Packs a JSON body into a package file for the vrpack command line. runVrpack checks the
 * arguments and hands over to packFile, which reads the input, has writePackage build the bytes,
 * runs the given checks on the body, and only then writes the output. Problems travel back as
 * texts in the error list, which runVrpack prints to err.
 */
#include "platform/package/package_build.h"

#include <charconv>
#include <fstream>
#include <ostream>
#include <system_error>

#include "platform/package/package_file.h"

namespace vr::package {
namespace {

bool readWhole(const std::filesystem::path& path, std::string* text, std::string* error) {
  std::error_code ec;
  std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    *error = "Cannot read " + path.string() + ": " + ec.message() + ".";
    return false;
  }
  // Judged by the size on disk, before memory for the body is set aside; the header takes its
  // share of the package limit.
  if (size > kMaxPackageBytes - kHeaderBytes) {
    *error = path.string() + " is " + std::to_string(size) + " bytes, more than a package can hold.";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  text->resize(static_cast<std::size_t>(size));
  if (!in || !in.read(text->data(), static_cast<std::streamsize>(size)) || in.gcount() != static_cast<std::streamsize>(size)) {
    *error = "Cannot read " + path.string() + ".";
    return false;
  }
  return true;
}

bool writeReplacing(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
  // Written beside the target, then renamed over it, so a failed write leaves an existing output
  // as it was.
  std::filesystem::path temp = path;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close, because the last buffered bytes are written out there and that can fail
    // too.
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      *error = "Cannot write " + temp.string() + ".";
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    *error = "Cannot write " + path.string() + ": " + ec.message() + ".";
    return false;
  }
  return true;
}

}  // namespace

bool packFile(const std::filesystem::path& input, const std::filesystem::path& output, int gameNumber,
              const std::vector<BodyCheck>& checks, std::vector<std::string>* errors) {
  std::string body, error;
  if (!readWhole(input, &body, &error)) {
    errors->push_back(error);
    return false;
  }
  std::optional<std::vector<std::uint8_t>> bytes = writePackage(gameNumber, body, &error);
  if (!bytes) {
    errors->push_back(input.string() + ": " + error);
    return false;
  }
  bool ok = true;
  // The checks go on after a fault, so one run lists what they all find; the output is not touched
  // if there is a fault.
  for (const BodyCheck& check : checks) {
    for (std::string& fault : check(body, gameNumber)) {
      errors->push_back(input.string() + ": " + fault);
      ok = false;
    }
  }
  if (!ok) return false;
  if (!writeReplacing(output, *bytes, &error)) {
    errors->push_back(error);
    return false;
  }
  return true;
}

// Returns 2 for wrong arguments, 1 when packing failed and 0 on success.
int runVrpack(const std::vector<std::string>& args, const std::vector<BodyCheck>& checks, std::ostream& err) {
  constexpr const char* kUsage = "usage: vrpack --game N IN.json OUT\n";
  if (args.size() != 4 || args[0] != "--game") {
    err << kUsage;
    return 2;
  }
  int game = 0;
  const std::string& n = args[1];
  auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), game);
  // from_chars stops at the first character it cannot use, so "12x" parses as 12 and it is the end
  // comparison that catches it; a number too big for int sets ec.
  if (ec != std::errc() || end != n.data() + n.size() || game < kFirstGame || game > kLastGame) {
    err << "vrpack: the game number must be " << kFirstGame << " to " << kLastGame << ", not \"" << n << "\".\n"
        << kUsage;
    return 2;
  }
  std::vector<std::string> errors;
  if (!packFile(args[2], args[3], game, checks, &errors)) {
    for (const std::string& e : errors) err << "vrpack: " << e << "\n";
    return 1;
  }
  return 0;
}

}  // namespace vr::package
