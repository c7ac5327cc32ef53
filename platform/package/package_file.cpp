/*
 * Turns a JSON body into the bytes of a package and back. Writing refuses bad input first, then
 * appends the header fields in layout order and the body. Reading tests the header from front to
 * back and copies the body only once the whole header holds. Both run checkPackageBody last, so a
 * package written here is accepted when read back for the same game.
 */
#include "platform/package/package_file.h"

#include <algorithm>

namespace vr::package {
namespace {

// Shifts out the low byte first, so the result does not depend on the host's byte order: game 101
// becomes 65 00 00 00 in hex.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void putU64(std::vector<std::uint8_t>& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Goes from the last byte to the first, so the last ends up highest: 65 00 00 00 gives 101.
// Nothing is checked here; the caller must know that at + count lies within the bytes.
std::uint64_t getLe(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
  std::uint64_t v = 0;
  for (int i = count - 1; i >= 0; --i) v = (v << 8) | bytes[at + static_cast<std::size_t>(i)];
  return v;
}

bool gameInRange(std::uint64_t n) { return n >= kFirstGame && n <= kLastGame; }

std::string gameRangeError(std::uint64_t n) {
  return "The package names game " + std::to_string(n) + "; game numbers are " + std::to_string(kFirstGame) +
         " to " + std::to_string(kLastGame) + ".";
}

std::string sizeLimitError(std::uint64_t size) {
  return "The package is " + std::to_string(size) + " bytes, more than the limit of " +
         std::to_string(kMaxPackageBytes) + " bytes.";
}

template <typename T>
std::optional<T> fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> writePackage(int gameNumber, std::string_view body, std::string* error) {
  using Bytes = std::vector<std::uint8_t>;
  if (gameNumber < kFirstGame || gameNumber > kLastGame) {
    // A negative number is reported as 0; cast directly, -1 would read as 18446744073709551615.
    return fail<Bytes>(error, gameRangeError(static_cast<std::uint64_t>(std::max(gameNumber, 0))));
  }
  // Taking the header off the limit keeps the test free of overflow; the largest body is 67108864
  // - 24 = 67108840 bytes.
  if (body.size() > kMaxPackageBytes - kHeaderBytes) return fail<Bytes>(error, sizeLimitError(kHeaderBytes + body.size()));
  if (std::string bad = checkPackageBody(body); !bad.empty()) return fail<Bytes>(error, bad);
  Bytes out;
  out.reserve(kHeaderBytes + body.size());
  out.insert(out.end(), std::begin(kMagic), std::end(kMagic));
  putU32(out, kFormatVersion);
  putU32(out, static_cast<std::uint32_t>(gameNumber));
  putU64(out, body.size());
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

std::optional<PackageFile> readPackage(std::span<const std::uint8_t> bytes, int expectedGame, std::string* error) {
  if (bytes.size() > kMaxPackageBytes) return fail<PackageFile>(error, sizeLimitError(bytes.size()));
  if (bytes.empty()) return fail<PackageFile>(error, "The package file is empty.");
  // The magic and the getLe calls below read fixed offsets within these 24 bytes, so this test
  // must stay ahead of them.
  if (bytes.size() < kHeaderBytes) {
    return fail<PackageFile>(error, "The package file is cut short: " + std::to_string(bytes.size()) +
                                        " bytes, less than its " + std::to_string(kHeaderBytes) + "-byte header.");
  }
  if (!std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) {
    return fail<PackageFile>(error, "The file is not a game package.");
  }
  std::uint64_t version = getLe(bytes, 8, 4);
  if (version != kFormatVersion) {
    return fail<PackageFile>(error, "The package has format version " + std::to_string(version) +
                                        "; this program reads version " + std::to_string(kFormatVersion) + ".");
  }
  std::uint64_t game = getLe(bytes, 12, 4);
  if (!gameInRange(game)) return fail<PackageFile>(error, gameRangeError(game));
  if (game != static_cast<std::uint64_t>(expectedGame)) {
    return fail<PackageFile>(error, "The package is game " + std::to_string(game) + ", not game " +
                                        std::to_string(expectedGame) + ".");
  }
  // Compared with the bytes after the header, since adding 24 to a huge declared length could wrap
  // round. The match is exact, so trailing bytes are refused too.
  std::uint64_t declared = getLe(bytes, 16, 8);
  std::uint64_t actual = bytes.size() - kHeaderBytes;
  if (declared != actual) {
    return fail<PackageFile>(error, "The package declares " + std::to_string(declared) + " bytes of content but holds " +
                                        std::to_string(actual) + ".");
  }
  PackageFile file;
  file.gameNumber = static_cast<int>(game);
  file.body.assign(reinterpret_cast<const char*>(bytes.data() + kHeaderBytes), bytes.size() - kHeaderBytes);
  if (std::string bad = checkPackageBody(file.body); !bad.empty()) return fail<PackageFile>(error, bad);
  return file;
}

}  // namespace vr::package
