// The grid's pages and taps, the play panel, the shell's sound button, the back key's
// exit panel, and the shell's texts in all 20 languages.
#include <gtest/gtest.h>

#include "platform/display/events.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/text/languages.h"
#include "platform/text/string_table.h"
#include "shell/assets/shell_assets.h"
#include "tests/shell/shell_harness.h"

namespace vr::test {
namespace {

// A fresh harness on its own scratch folder stands behind each test, started and walked to the
// grid in SetUp. The asserts inside start and toGrid are fatal, so gtest skips the test body when
// the walk fails, and a body can rely on the grid being up.
class Screens : public ::testing::Test {
 protected:
  void SetUp() override {
    h.start();
    h.toGrid();
  }
  // Reads the object's own visible flag and counts a missing instance as not shown. A hidden
  // parent is not noticed here, whereas tap in the harness insists on displayed().
  bool shown(std::string_view path) {
    DisplayObject* o = h.find(path);
    return o != nullptr && o->visible();
  }
  // "(none)" stands for a tile without a text field, which keeps it apart from a field that is
  // there but empty, as on page 14.
  std::string tileText(int n) {
    auto* t = dynamic_cast<TextField*>(h.find("TotalLevel.L" + std::to_string(n) + ".Txt"));
    return t != nullptr ? t->text() : "(none)";
  }
  // Sends the key-down alone; the shell answers it without a key-up.
  void backKey() { h.runtime.stage().keyDown(keys::kBack); }

  ShellHarness h;
};

// Walks from page 1 to page 14 and one page back, checking tile numbers and arrows at the places
// where they change.
TEST_F(Screens, PagesHoldTheirTilesAndTheArrowsFollowThePage) {
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(h.clip("TotalLevel.L" + std::to_string(n))->currentFrame(), n);
    EXPECT_EQ(tileText(n), std::to_string(n));
  }
  EXPECT_EQ(h.find("TotalLevel.L9"), nullptr);
  // Twelve taps lead from page 1 to page 13. Eight tiles a page put 96 numbers before it, so page
  // 13 starts at 97; it stops at 101, and L102 does not exist until page 14 is shown.
  for (int page = 2; page <= 13; ++page) ASSERT_TRUE(h.tap("nextBtn"));
  EXPECT_EQ(h.root().grid().Fframe(), 13);
  for (int n = 97; n <= 101; ++n) EXPECT_EQ(tileText(n), std::to_string(n));
  EXPECT_EQ(h.find("TotalLevel.L102"), nullptr);
  ASSERT_TRUE(h.tap("nextBtn"));
  EXPECT_EQ(h.root().grid().Fframe(), 14);
  EXPECT_FALSE(shown("nextBtn"));
  EXPECT_TRUE(shown("prevBtn"));
  // Page 14's tiles are never set up and open nothing, though the tap sets ssst.
  EXPECT_EQ(tileText(102), "");
  ASSERT_TRUE(h.tap("TotalLevel.L103"));
  EXPECT_EQ(h.root().st().ssst, 103);
  // The number in ssst alone does not prove that a game opened: the label stays on the grid and
  // the address stays empty.
  EXPECT_EQ(h.root().currentLabel(), "gameselection");
  EXPECT_EQ(h.root().grid().urlstr(), "");
  ASSERT_TRUE(h.tap("prevBtn"));
  EXPECT_EQ(h.root().grid().Fframe(), 13);
  EXPECT_TRUE(shown("nextBtn"));
}

// The click is dispatched on the container itself, with the container as its target, because a
// pointer tap at its centre could land on a tile. ssst must keep its starting 0.
TEST_F(Screens, ATapOnTheGridOutsideTheTilesOpensNothing) {
  Event e(events::kClick, true);
  e.target = h.find("TotalLevel");
  h.find("TotalLevel")->dispatchEvent(e);
  EXPECT_EQ(h.root().currentLabel(), "gameselection");
  EXPECT_EQ(h.root().st().ssst, 0);
}

// The border lies between 3 and 4: tile 3 gives a file path under packages.dir, tile 4 an address
// built on remote.base. Tile 101 checks that the number goes into the name without padding.
TEST_F(Screens, TileAddressesAreShippedUpToThreeAndRemoteAfter) {
  EXPECT_EQ(h.root().grid().packageAddress(3), (fixturePackagesDir() / "Game3.vrpk").string());
  EXPECT_EQ(h.root().grid().packageAddress(4), "http://127.0.0.1:9/Vorarevir/assets/Game4.vrpk");
  EXPECT_EQ(h.root().grid().packageAddress(101), "http://127.0.0.1:9/Vorarevir/assets/Game101.vrpk");
}

TEST_F(Screens, ThePlayPanelRunsOrIsSkippedBackToThePageLastShown) {
  ASSERT_TRUE(h.tap("nextBtn"));
  ASSERT_TRUE(h.tap("nextBtn"));
  // The press lands inside the button and the release far away from it, so the panel must open on
  // the press; a handler waiting for a full click would fail here. The skip button below is
  // checked the same way.
  h.runtime.stage().pointerDown({h.find("playbtn")->getBounds().x + 5, h.find("playbtn")->getBounds().y + 5});
  h.runtime.stage().pointerUp({0, 0});
  EXPECT_EQ(h.root().currentFrame(), 6);
  MovieClip* panel = h.clip("playpanel");
  EXPECT_TRUE(panel->isPlaying());
  h.frames(300);
  // 302 after 300 frames fits a panel that stands on frame 2 when the counting starts and moves
  // one frame at a time.
  EXPECT_EQ(panel->currentFrame(), 302);
  h.runtime.stage().pointerDown({h.find("skipbtn")->getBounds().x + 5, h.find("skipbtn")->getBounds().y + 5});
  h.runtime.stage().pointerUp({0, 0});
  EXPECT_EQ(h.root().currentLabel(), "gameselection");
  // Two taps on the arrow had left the grid on page 3, and skipping must restore that page and not
  // page 1.
  EXPECT_EQ(h.clip("TotalLevel")->currentFrame(), 3);
  // Run to its end: frame 2178 leads back too.
  h.root().playfun();
  // 2180 frames reach just past frame 2178, so the panel leaves by itself without skipfun.
  h.frames(2180);
  EXPECT_EQ(h.root().currentLabel(), "gameselection");
}

// Go by the values and not by the name of the flag: the tap that puts the button on frame 2 stores
// false, and the next tap stores true. fileObject reads the file on disk, so the setting must be
// written by the tap itself.
TEST_F(Screens, TheSoundButtonShowsAndStoresTheSetting) {
  EXPECT_EQ(h.clip("btnMute")->currentFrame(), 1);
  ASSERT_TRUE(h.tap("btnMute"));
  EXPECT_EQ(h.clip("btnMute")->currentFrame(), 2);
  EXPECT_FALSE(h.root().st().effectsoundoff);
  EXPECT_EQ(h.fileObject().get("effectsoundoff"), Value(false));
  // Every entry shows the stored state.
  ASSERT_TRUE(h.openGame(1));
  h.root().MainMenu();
  EXPECT_EQ(h.clip("btnMute")->currentFrame(), 2);
  ASSERT_TRUE(h.tap("btnMute"));
  EXPECT_EQ(h.fileObject().get("effectsoundoff"), Value(true));
}

// The promotion moves on with each showing, not with each key press: hiding the panel leaves it
// alone. Four showings give frames 1, 2, 3 and 1 again.
TEST_F(Screens, TheBackKeyShowsAndHidesTheExitPanelAndRotatesItsPromotion) {
  std::vector<int> frames;
  for (int showing = 0; showing < 4; ++showing) {
    backKey();
    ASSERT_TRUE(shown("exit_panel"));
    frames.push_back(h.clip("exit_panel")->currentFrame());
    backKey();
    ASSERT_FALSE(shown("exit_panel"));
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ(h.root().currentLabel(), "gameselection");
  EXPECT_FALSE(h.exitRequested);
  // Stay closes it; the frame-2 install button sends its event and opens a store page.
  backKey();
  // This is the fifth showing, on frame 2. The rotation goes on from there however the panel was
  // closed: the sixth shows 3, the seventh 1, and the eighth 2 again, where the install button is
  // tapped.
  ASSERT_TRUE(h.tap("exit_panel.enter_inside"));
  EXPECT_FALSE(shown("exit_panel"));
  backKey();
  EXPECT_EQ(h.clip("exit_panel")->currentFrame(), 3);
  backKey();
  backKey();
  ASSERT_EQ(h.clip("exit_panel")->currentFrame(), 1);
  backKey();
  backKey();
  ASSERT_EQ(h.clip("exit_panel")->currentFrame(), 2);
  ASSERT_TRUE(h.tap("exit_panel.install_breakof"));
  // Installing must leave the panel open, since the exit button is tapped on this same showing
  // below.
  EXPECT_TRUE(shown("exit_panel"));
  EXPECT_EQ(h.services.analytics.events.back().action, "Exit-Corvanth=====0");
  // A size of 1 also proves that none of the earlier showings or taps opened a page.
  ASSERT_EQ(h.browser.opened().size(), 1u);
  EXPECT_EQ(h.browser.opened()[0],
            "https://play.google.com/store/apps/details?id=" + h.settings.text("store.hollisfen.id") + "&hl=en");
  ASSERT_TRUE(h.tap("exit_panel.exit_btn"));
  // The harness hands the shell an exit callback that sets this flag, so the test process goes on
  // running.
  EXPECT_TRUE(h.exitRequested);
}

// The panel is laid over the game and does not replace it: the engine clip stays displayed while
// the panel is up.
TEST_F(Screens, TheBackKeyWorksOverAHostedGame) {
  ASSERT_TRUE(h.openGame(1));
  backKey();
  EXPECT_TRUE(shown("exit_panel"));
  EXPECT_TRUE(h.gameOnScreen());
  backKey();
  EXPECT_FALSE(shown("exit_panel"));
}

// Two runs share one folder. The first picks tile 12 but never taps the continue button, so the
// choice is stored while the first-run step is still open. The first harness must be gone before
// the second starts, which its scope ensures.
TEST_F(Screens, TheFirstRunScreenShowsAStoredUnconfirmedChoice) {
  ScratchDir dir;
  {
    ShellHarness first(dir.path());
    first.start();
    first.frames(180);
    ASSERT_TRUE(first.tap("title_btn"));
    ASSERT_TRUE(first.tap("StartLanguagePanelMc.l12"));
  }
  ShellHarness second(dir.path());
  second.start();
  second.frames(180);
  ASSERT_TRUE(second.tap("title_btn"));
  EXPECT_EQ(second.root().currentLabel(), "lang");
  EXPECT_EQ(second.clip("StartLanguagePanelMc.l12")->currentFrame(), 2);
  EXPECT_EQ(second.clip("StartLanguagePanelMc.l1")->currentFrame(), 1);
  // Both buttons still stand on frame 1 at entry although tile 12 is already marked as chosen.
  EXPECT_EQ(second.clip("Titlecontinue")->currentFrame(), 1);
  EXPECT_EQ(second.clip("lang_btn")->currentFrame(), 1);
  EXPECT_EQ(second.root().st().languge, "portuguese");  // entry 12 of LanguageArray
  // Tapping the chosen tile again stores and sends again; closing the tiles keeps
  // the continue button.
  int writes = second.writes();
  // Writes are compared with the count taken just before, because starting the app may write too.
  // The event count can be an absolute 1, as the second harness has its own recorder and does not
  // see the first run's events.
  ASSERT_TRUE(second.tap("StartLanguagePanelMc.l12"));
  EXPECT_EQ(second.writes(), writes + 1);
  EXPECT_EQ(second.services.analytics.count("Vorarevir-LangageSelected"), 1);
  ASSERT_TRUE(second.tap("StartLanguagePanelMc.mcClose"));
  EXPECT_FALSE(second.find("StartLanguagePanelMc")->visible());
  ASSERT_TRUE(second.tap("Titlecontinue"));
  EXPECT_EQ(second.root().currentLabel(), "gameselection");
  // The stored language takes effect on the grid once the choice is confirmed.
  EXPECT_EQ(second.clip("earnbtn")->currentFrameLabel(), "portuguese");
}

// A reward that arrives while the panel is open must reach both balance texts, the panel's and the
// grid's: each goes from 0 to 10.
TEST_F(Screens, TheEarnCoinsPanelOpensAndClosesWithTheBalance) {
  EXPECT_FALSE(shown("mcEarnCoins"));
  auto* coins = dynamic_cast<TextField*>(h.find("coinTxt"));
  EXPECT_EQ(coins->text(), "0");
  Rect b = h.find("earnbtn")->getBounds();
  h.runtime.stage().pointerDown({b.x + 5, b.y + 5});
  h.runtime.stage().pointerUp({b.x + 5, b.y + 5});
  EXPECT_TRUE(shown("mcEarnCoins"));
  EXPECT_EQ(dynamic_cast<TextField*>(h.find("mcEarnCoins.txtCoins"))->text(), "0");
  ASSERT_EQ(h.services.script("ads", "rewarded"), "");
  EXPECT_EQ(dynamic_cast<TextField*>(h.find("mcEarnCoins.txtCoins"))->text(), "10");
  EXPECT_EQ(coins->text(), "10");
  ASSERT_TRUE(h.tap("mcEarnCoins.btnClose"));
  EXPECT_FALSE(shown("mcEarnCoins"));
}

// Works on the string table alone, without starting the shell. The size check comes first because
// an empty table would have no missing texts and would pass the rest.
TEST(ShellTexts, EveryTextExistsInAllTwentyLanguages) {
  StringTable table;
  ASSERT_EQ(table.loadJson(shell::shellStringsJson()), "");
  EXPECT_GT(table.size(), 20u);
  for (const StringTable::Missing& m : table.missing()) ADD_FAILURE() << m.key << " lacks " << m.language;
  // No text is left in English where another language is meant, except names that
  // are the same in several languages.
  int same = 0;
  for (const std::string& key : table.keys()) {
    // Starts at 2 because entry 1 is English itself. Each comparison adds 1 when the texts are
    // equal, so one name shared by three other languages counts as 3 towards the limit.
    for (int k = 2; k <= kLanguageCount; ++k) same += table.text(key, LanguageArray[k]) == table.text(key, "english");
  }
  EXPECT_LT(same, 12) << "too many texts are the English ones";
}

}  // namespace
}  // namespace vr::test
