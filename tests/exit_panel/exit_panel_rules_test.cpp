// The back key's presses and the exit panel's promotion frames.
#include <gtest/gtest.h>

#include <vector>

#include "shell/exit_panel/exit_panel_rules.h"

namespace vr::shell {
namespace {

TEST(ExitPanelRules, TwoPressesShowAndHide) {
  BackKeyStep first = backKeyPress(0);
  EXPECT_EQ(first.exitCount, 1);
  EXPECT_TRUE(first.show);
  // The count lives with the caller: the 1 returned by the first press goes into the second, which
  // brings it back to 0.
  BackKeyStep second = backKeyPress(first.exitCount);
  EXPECT_EQ(second.exitCount, 0);
  EXPECT_TRUE(second.hide);
  EXPECT_FALSE(second.show);
}

TEST(ExitPanelRules, ShowingsGoThroughTheThreeFramesInTurn) {
  int rate_count = 0;
  std::vector<int> frames;
  for (int i = 0; i < 7; ++i) frames.push_back(nextExitFrame(rate_count));
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
  // nextExitFrame advances the caller's counter through the reference; seven showings are two full
  // rounds of three plus one, leaving 1.
  EXPECT_EQ(rate_count, 1);
}

}  // namespace
}  // namespace vr::shell
