// Pictures of the shell's screens in a few languages, written to the test's folder
// for a person to look at; each must show something beyond the background.
#include <gtest/gtest.h>

#include <set>

#include "platform/display/events.h"
#include "platform/display/display_property.h"
#include "platform/display/stage.h"
#include "platform/graphics/canvas.h"
#include "tests/screen_support/screen_support.h"
#include "tests/shell/shell_harness.h"

namespace vr::test {
namespace {

// A new harness for each language gives a fresh install, so the language screen comes up each time
// and the tile can be chosen.
TEST(Screenshots, TitleLanguageGridAndLoadingInSeveralLanguages) {
  struct Case {
    int tile;
    const char* name;
  } cases[] = {{1, "english"}, {2, "arabic"}, {18, "Chinesesimplified"}, {19, "Chinesetraditional"}};
  for (const Case& c : cases) {
    ShellHarness h;
    ASSERT_EQ(h.settings.set("remote.base", "http://127.0.0.1:9"), "");  // nothing listens there
    h.start();
    // 100 frames are still within the splash; the 80 that follow bring the total to 180, by which
    // time the title button can be tapped.
    h.frames(100);
    EXPECT_GT(shoot(h, std::string("splash-") + c.name), 3);
    h.frames(80);
    ASSERT_TRUE(h.tap("title_btn"));
    ASSERT_TRUE(h.tap("StartLanguagePanelMc.l" + std::to_string(c.tile)));
    EXPECT_GT(shoot(h, std::string("lang-") + c.name), 10);
    ASSERT_TRUE(h.tap("Titlecontinue"));
    EXPECT_GT(shoot(h, std::string("grid-") + c.name), 10);
    ASSERT_TRUE(h.tap("TotalLevel.L1"));
    // Long enough for the loading screen to be drawn, yet before the game covers it. The wait for
    // the game must therefore come after the picture.
    h.frames(40);
    EXPECT_GT(shoot(h, std::string("loading-") + c.name), 3);
    ASSERT_TRUE(h.waitUntil([&] { return h.gameOnScreen(); })) << (h.root().packageHost().loader() ? h.root().packageHost().loader()->lastError() : "") << describeTree(*h.find("MC1"));
    h.root().MainMenu();
    // Tile 12 is on page 2, which holds 9 to 16. It is also above 3 and so a remote game, whose
    // load fails here and brings up the retry button.
    ASSERT_TRUE(h.tap("nextBtn"));
    ASSERT_TRUE(h.tap("TotalLevel.L12"));
    ASSERT_TRUE(h.waitUntil([&] { return h.find("refresBtn") && h.find("refresBtn")->visible(); }));
    EXPECT_GT(shoot(h, std::string("load-error-") + c.name), 3);
    // Jumps straight to the title from the failed load. It comes last because no step after it
    // depends on a normal way back to the grid.
    h.root().gotoAndStop("title");
    EXPECT_GT(shoot(h, std::string("title-") + c.name), 10);
  }
}

// One harness serves the whole series, so each panel has to be closed before the next step: a tap
// goes to a point on the stage, and a panel left open could take it.
TEST(Screenshots, PopUpsPanelsAndTheHostedGame) {
  for (int tile : {1, 19}) {
    ShellHarness h;
    h.start();
    h.toGrid(tile);
    // The stored language name, not the tile number, goes into the picture names.
    std::string lang = h.root().st().languge;
    h.root().playfun();
    // 600 frames stop well inside the panel's run, which would otherwise lead back to the grid at
    // frame 2178.
    h.frames(600);
    EXPECT_GT(shoot(h, "playpanel-" + lang), 10);
    h.root().skipfun();
    h.runtime.stage().keyDown(keys::kBack);
    EXPECT_GT(shoot(h, "exit-panel-" + lang), 10);
    h.runtime.stage().keyDown(keys::kBack);
    ASSERT_TRUE(h.openGame(2));
    ASSERT_TRUE(h.tap("*.btnPlay"));
    ASSERT_TRUE(h.tap("*.lang"));
    EXPECT_GT(shoot(h, "ingame-language-" + lang), 10);
    ASSERT_TRUE(h.tap("Titlecontinue5"));
    // Plays the app going to the background, which brings up the pause pop-up over the hosted
    // game. It must be continued before the win button is tapped.
    h.runtime.lifecycle().deactivate();
    EXPECT_GT(shoot(h, "pause-" + lang), 10);
    ASSERT_TRUE(h.tap("popupMc.continu"));
    ASSERT_TRUE(h.tap("*.win"));
    EXPECT_GT(shoot(h, "completed-" + lang), 10);
  }
}

}  // namespace
}  // namespace vr::test
