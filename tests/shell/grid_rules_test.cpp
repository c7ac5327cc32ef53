// The grid's rules: page contents, tile numbers, the completed count and the
// percentage bar's frame.
#include <gtest/gtest.h>

#include "shell/grid/grid_rules.h"

namespace vr::shell {
namespace {

// Page p begins at game 8 * (p - 1) + 1, so page 9 holds 65 to 72. Page 13 begins at 97 and would
// run to 104, but stops at the last game, 101; page 14 would begin at 105 and is empty.
TEST(GridRules, PagesHoldEightGamesThenFiveThenNone) {
  struct Case {
    int page, first, last;
  } cases[] = {{1, 1, 8}, {2, 9, 16}, {9, 65, 72}, {12, 89, 96}, {13, 97, 101}};
  for (const Case& c : cases) {
    PageGames g = pageGames(c.page);
    EXPECT_EQ(g.first, c.first) << c.page;
    EXPECT_EQ(g.last, c.last) << c.page;
  }
  EXPECT_TRUE(pageGames(14).empty());
  EXPECT_TRUE(pageGames(0).empty());
  EXPECT_TRUE(pageGames(15).empty());
}

// The first letter can be any of those tried, and the number is not held to the games there are:
// L104 gives 104. The rest must be digits only, so a sign or a trailing letter gives nothing.
TEST(GridRules, TileNumberIsWhatFollowsTheFirstLetter) {
  EXPECT_EQ(tileNumber("L1"), 1);
  EXPECT_EQ(tileNumber("L104"), 104);
  EXPECT_EQ(tileNumber("l7"), 7);
  EXPECT_EQ(tileNumber("L"), std::nullopt);
  EXPECT_EQ(tileNumber("L1x"), std::nullopt);
  EXPECT_EQ(tileNumber("TotalLevel"), std::nullopt);
  EXPECT_EQ(tileNumber("L-3"), std::nullopt);
}

TEST(GridRules, CountTakesOnlyTrueMarksOfGamesOneToHundredAndOne) {
  Value completed = Value::newObject();
  EXPECT_EQ(Calc_total_levels(completed), 0);
  completed.set("Game1", true);
  completed.set("Game101", true);
  completed.set("Game102", true);   // no such game
  completed.set("Game5", false);
  completed.set("Game6", "true");   // not a mark
  EXPECT_EQ(Calc_total_levels(completed), 2);
  EXPECT_TRUE(isCompleted(completed, 101));
  EXPECT_FALSE(isCompleted(completed, 6));
  // An undefined value in place of the map counts as no game completed.
  EXPECT_EQ(Calc_total_levels(Value()), 0);
}

// The percentage is cut down, not rounded: 99999 of 100000 gives 99, so frame 100 waits for the
// whole. 500 of 100000 is half a percent, cut to 0 and raised to 1. With a total of 0, anything
// loaded gives 100 and nothing loaded gives 1.
TEST(GridRules, ProgressFrameIsTheWholePercentWithinOneToHundred) {
  struct Case {
    double loaded, total;
    int frame;
  } cases[] = {{37000, 100000, 37}, {0, 100000, 1}, {500, 100000, 1},  {100000, 100000, 100},
               {200000, 100000, 100}, {1, 0, 100},   {0, 0, 1},         {99999, 100000, 99}};
  for (const Case& c : cases) EXPECT_EQ(progressFrame(c.loaded, c.total), c.frame) << c.loaded << "/" << c.total;
}

}  // namespace
}  // namespace vr::shell
