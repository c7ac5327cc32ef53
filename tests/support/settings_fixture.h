// A full settings object as the shell holds it after long play: every key the shell
// writes, all 101 game records in progress with their 66 inventory slots and progress
// flags, the completed map and both cached alert pictures.
#pragma once

#include <cstddef>
#include <string>

#include "platform/value/value.h"

namespace vr::test {

inline constexpr int kGameCount = 101;
inline constexpr int kInventorySlots = 66;
inline constexpr int kProgressFlagsPerRecord = 60;
// Base64 text of the raw pixels of the 144 by 144 icon and the 622 by 478 banner.
inline constexpr std::size_t kEncoded1Length = 110592;
inline constexpr std::size_t kEncoded2Length = 1585688;

struct SettingsFixtureOptions {
  bool withPictures = true;  // encoded1 and encoded2
};

// The record `Game<n>` of the fixture: "saved", a view label, a play time, the first
// few inventory slots filled ([true, true, F, "i"+F]) and the rest empty ([]), and the
// progress flags set so far.
Value makeGameRecord(int n);

// The whole settings object; `completed` and each `Game<n>` are objects of their own.
Value makeSettingsObject(const SettingsFixtureOptions& options = {});

// Base64 text of `length` characters (a multiple of 4) of deterministic pixel bytes.
std::string makePictureText(std::size_t length, unsigned seed);

}  // namespace vr::test
