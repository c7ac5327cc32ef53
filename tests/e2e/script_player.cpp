/*
 * Runs a test script through the real program as a child process and turns what comes back into
 * values a test can compare: exit status, printed JSON lines, screenshots and the settings file.
 * The constructor puts the package on the local server before a run can ask for it. Runs of one
 * player share a data folder, so a later run starts from what an earlier one stored, while each
 * run gets a new numbered work folder.
 */
#include "tests/e2e/script_player.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/amf3/amf3.h"
#include "platform/json/value_json.h"

namespace vr::e2e {
namespace {

// A file that is absent or cannot be opened yields an empty string rather than an error, so
// callers test the size.
std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A sanitizer build plays far slower than a release build.
constexpr int kRunTimeoutMs = 120000;

}  // namespace

const std::vector<std::string>& programEnvironment() {
  static const std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy", "LSAN_OPTIONS=suppressions=" VR_LSAN_SUPP};
  return env;
}

std::string PlayResult::report() const {
  std::ostringstream s;
  s << "exit status " << process.status << (process.timedOut ? " (timed out)" : "") << "\nerrors:\n"
    << process.err;
  // Keeps the last 2000 bytes: output of 5000 bytes is shown from byte 3000 on.
  std::string tail = process.out.size() > 2000 ? process.out.substr(process.out.size() - 2000) : process.out;
  s << "\noutput (end):\n" << tail;
  return s.str();
}

ScriptPlayer::ScriptPlayer() {
  std::string body = readFile(VR_E2E_PACKAGE);
  if (body.empty()) throw std::runtime_error("the fixture package " VR_E2E_PACKAGE " is missing or empty");
  server_.route(kPackagePath, vr::test::ScriptedResponse::ok(std::move(body)));
}

PlayResult ScriptPlayer::play(const std::string& name) {
  PlayResult r;
  // Each run works in a folder of its own, where its relative screenshot names land
  // (env -C starts the program there).
  std::filesystem::path work = std::filesystem::path(dir_.path()) / ("run" + std::to_string(++runs_));
  std::filesystem::create_directories(work);
  std::string script = std::string(VR_E2E_SCRIPTS) + "/" + name;
  r.process = vr::testing::runProcess({"/usr/bin/env", "-C", work.string(), VR_PROGRAM, "--headless", "--data-dir",
                                       dataDir(), "--set", "remote.base=" + server_.url(""), "--script", script},
                                      "", programEnvironment(), kRunTimeoutMs);

  std::istringstream lines(r.process.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.front() != '{') continue;
    // With exceptions off, a malformed line becomes a discarded value that is still stored, so the
    // size counts the lines that begin with a brace.
    r.settings.push_back(nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false));
  }

  r.shotDir = shots(name);
  std::error_code ec;
  // Shots of an earlier run of the same script go first, so a shot this run did not write cannot
  // be mistaken for a new one.
  std::filesystem::remove_all(r.shotDir, ec);
  std::filesystem::create_directories(r.shotDir, ec);
  for (const auto& entry : std::filesystem::directory_iterator(work))
    if (entry.path().extension() == ".png")
      std::filesystem::copy_file(entry.path(), r.shotDir / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing, ec);
  return r;
}

std::filesystem::path ScriptPlayer::shots(const std::string& name) {
  return std::filesystem::path(VR_E2E_SHOTS) / std::filesystem::path(name).stem();
}

nlohmann::json ScriptPlayer::settingsFile() const {
  std::string bytes = readFile(std::filesystem::path(dataDir()) / "Vorarevir.conf");
  if (bytes.empty()) return nullptr;
  std::optional<Value> value =
      amf3::decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  if (!value) return nullptr;
  return nlohmann::json::parse(toJsonText(*value), nullptr, /*allow_exceptions=*/false);
}

std::pair<unsigned, unsigned> pngSize(const std::filesystem::path& file) {
  std::string bytes = readFile(file);
  // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of "IHDR", then
  // 4 each of width and height.
  if (bytes.size() < 24 || bytes.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0 ||
      bytes.compare(12, 4, "IHDR") != 0)
    return {0, 0};
  auto be32 = [&](std::size_t at) {
    unsigned v = 0;
    // The cast stops bytes above 0x7F from being sign-extended. The bytes 00 00 03 20 give 0x320,
    // which is 800.
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  return {be32(16), be32(20)};
}

}  // namespace vr::e2e
