// The back key and the exit panel end to end: the promotion frames over several
// showings and across a restart, the install buttons, and quitting with a game loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screen_support/screen_support.h"

namespace vr::test {
namespace {

std::vector<int> showings(ShellHarness& h, int n) {
  std::vector<int> frames;
  for (int i = 0; i < n; ++i) {
    backKey(h);
    EXPECT_TRUE(shown(h, "exit_panel"));
    frames.push_back(h.clip("exit_panel")->currentFrame());
    backKey(h);
    EXPECT_FALSE(shown(h, "exit_panel"));
  }
  return frames;
}

TEST(ExitPanelFlow, FramesGoOneTwoThreeInTurnAndStartAgainWithEachRun) {
  ScratchDir dir;
  {
    ShellHarness h(dir.path());
    h.start();
    h.frames(20);
    // On the splash, the title and the grid alike.
    std::vector<int> frames = showings(h, 2);
    h.frames(170);
    for (int f : showings(h, 3)) frames.push_back(f);
    h.toGrid();
    for (int f : showings(h, 2)) frames.push_back(f);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
    EXPECT_FALSE(h.exitRequested);
  }
  ShellHarness h(dir.path());
  h.start();
  EXPECT_EQ(showings(h, 4), (std::vector<int>{1, 2, 3, 1}));
}

TEST(ExitPanelFlow, EachFramesInstallButtonSendsItsSourceAndOpensItsGame) {
  ShellHarness h;
  h.start();
  h.toGrid();
  struct Case {
    const char* action;
    const char* page;
  };
  const Case cases[] = {
      {"Exit-Tessivar2=====0", "https://play.google.com/store/apps/details?id=air.com.vorarevir.tessivar2&hl=en"},
      {"Exit-Corvanth=====0", "https://play.google.com/store/apps/details?id=air.com.vorarevir.hollisfen&hl=en"},
      {"Exit-Gallowmere=====0", "https://play.google.com/store/apps/details?id=air.com.vorarevir.gallowmere&hl=en"},
  };
  for (const Case& c : cases) {
    backKey(h);
    ASSERT_TRUE(h.tap("exit_panel.install_breakof"));
    // The panel stays, so coming back to the app shows it again.
    EXPECT_TRUE(shown(h, "exit_panel"));
    EXPECT_EQ(h.services.analytics.events.back().category, "Vorarevir-MoreGamesClicked");
    EXPECT_EQ(h.services.analytics.events.back().action, c.action);
    EXPECT_EQ(h.browser.opened().back(), c.page);
    EXPECT_EQ(h.root().backKey().Exit_count(), 1);
    ASSERT_TRUE(h.tap("exit_panel.enter_inside"));
    EXPECT_FALSE(shown(h, "exit_panel"));
  }
}

TEST(ExitPanelFlow, QuittingWithAGameLoadedStoresThePlayFirst) {
  ShellHarness h;
  h.start();
  h.toGrid();
  ASSERT_TRUE(h.openGame(3));
  ASSERT_TRUE(h.tap("*.btnPlay"));
  ASSERT_TRUE(h.tap("*.take"));
  ASSERT_TRUE(h.tap("*.take"));
  // Over the game the panel shows too, and the source carries the game's number.
  backKey(h);
  ASSERT_TRUE(shown(h, "exit_panel"));
  EXPECT_TRUE(h.gameOnScreen());
  EXPECT_GT(shoot(h, "exit-panel-over-a-game"), 20);
  ASSERT_TRUE(h.tap("exit_panel.install_breakof"));
  EXPECT_EQ(h.services.analytics.events.back().action, "Exit-Tessivar2=====3");
  int writes = h.writes();
  ASSERT_TRUE(h.tap("exit_panel.exit_btn"));
  EXPECT_TRUE(h.exitRequested);
  EXPECT_EQ(h.writes(), writes + 1);
  EXPECT_EQ(h.fileObject().get("Game3").get("items"), Value(2));
  EXPECT_EQ(h.root().backKey().Exit_count(), 0);
}

TEST(ExitPanelScreens, ThePanelInThreeLanguages) {
  for (int tile : {1, 2, 19}) {
    ShellHarness h;
    h.start();
    h.toGrid(tile);
    backKey(h);
    EXPECT_GT(shoot(h, "exit-panel-" + h.root().st().languge), 20);
  }
}

}  // namespace
}  // namespace vr::test
