// The game package file: a game's data (never code) in one file.
//
// Layout, integers little-endian:
//   offset  0  8 bytes  magic "VRPK\r\n\x1a\n"
//   offset  8  uint32   format version (kFormatVersion)
//   offset 12  uint32   game number, 1..101
//   offset 16  uint64   length of the body in bytes
//   offset 24           the body: JSON text of one object with at least the members
//                       "symbols" (the symbol library) and "content" (the game's
//                       tables), both objects; what lies inside them is read elsewhere.
// The whole file is at most kMaxPackageBytes, and ends where the body ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vr::package {

inline constexpr std::uint8_t kMagic[8] = {'V', 'R', 'P', 'K', '\r', '\n', 0x1A, '\n'};
inline constexpr std::uint32_t kFormatVersion = 1;
inline constexpr std::size_t kHeaderBytes = 24;
inline constexpr std::size_t kMaxPackageBytes = std::size_t{64} << 20;  // 64 MiB, header included
inline constexpr int kFirstGame = 1;
inline constexpr int kLastGame = 101;
// Deepest nesting of arrays and objects in a body; deeper text is refused so that no
// reader of the body can run out of stack on it.
inline constexpr std::size_t kMaxBodyDepth = 256;

struct PackageFile {
  int gameNumber = 0;
  std::string body;  // the JSON text, checked
};

// The package file of game `gameNumber` with `body`. Nothing, with `error` set, when
// the number is out of range, the file would pass the size limit, or the body fails
// the checks that reading makes.
std::optional<std::vector<std::uint8_t>> writePackage(int gameNumber, std::string_view body,
                                                      std::string* error = nullptr);

// The package in `bytes`, which must be game `expectedGame`. Nothing, with `error` set
// to a clear text, when the file is over the size limit, too short for its header, not
// a package, of another format version, of another game or a number out of range,
// longer or shorter than its header says, or its body is not a JSON object with the
// required members.
std::optional<PackageFile> readPackage(std::span<const std::uint8_t> bytes, int expectedGame,
                                       std::string* error = nullptr);

// Checks a body alone: valid JSON, one object, nesting within kMaxBodyDepth, with
// "symbols" and "content" objects. Empty when fine, else the error text.
std::string checkPackageBody(std::string_view body);

}  // namespace vr::package
