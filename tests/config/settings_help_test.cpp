/*
 * Checks how settingsHelpLines lists settings, one line each, and folds neighbours that differ
 * just in a running number into a single line with N and its range. To fold, entries need the same
 * kind, consecutive numbers and help texts that match once the number is replaced.
 */
#include "platform/config/settings_help.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vr::config {
namespace {

using ::testing::ElementsAre;

TEST(SettingsHelp, AFamilyOfNumberedSettingsIsOneLineWithItsRange) {
  constexpr Entry table[] = {
      {"idle.seconds", "40", Kind::Integer, "seconds before idle"},
      {"page.1", "/a", Kind::Text, "page 1 of 10"},
      {"page.2", "/b", Kind::Text, "page 2 of 10"},
      {"page.3", "/c", Kind::Text, "page 3 of 10"},
      // Not of the family: a gap in the numbers, another text, another kind.
      {"page.5", "/e", Kind::Text, "page 5 of 10"},
      {"page.6", "/f", Kind::Text, "the odd one"},
      {"level.10", "x", Kind::Text, "level 10"},
      {"level.11", "y", Kind::Text, "level 11"},
      {"v.01", "x", Kind::Text, "v 01"},
      {"v.2", "x", Kind::Text, "v 2"},
      {"page.7", "7", Kind::Integer, "page 7 of 10"},
  };
  constexpr Entry more[] = {{"page.8", "8", Kind::Integer, "page 8 of 10"}};
  // In "page 1 of 10" the 1 becomes N because it is the entry's own number, while the 10 stays.
  // "v.01" and "v.2" remain apart: a number with a leading zero starts no family.
  EXPECT_THAT(settingsHelpLines({table, more}),
              ElementsAre("idle.seconds (whole number): seconds before idle",
                          "page.N (text, N = 1..3): page N of 10",
                          "page.5 (text): page 5 of 10",
                          "page.6 (text): the odd one",
                          "level.N (text, N = 10..11): level N",
                          "v.01 (text): v 01", "v.2 (text): v 2",
                          // A family may run on into the next table.
                          "page.N (whole number, N = 7..8): page N of 10"));
}

}  // namespace
}  // namespace vr::config
