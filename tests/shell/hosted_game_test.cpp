// A hosted game's life: completion with its mark, count and overlay, the main menu,
// walkthrough pages, sound, rating, the in-game language change, and the pause
// pop-up on idle and in the background.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/amf3/amf3.h"

#include "tests/fixtures/shell_fixture_game/fixture_game.h"
#include "tests/shell/shell_harness.h"

namespace vr::test {
namespace {

class HostedGame : public ::testing::Test {
 protected:
  void SetUp() override {
    h.start();
    h.toGrid();
  }
  // Opens game n and starts a new game in it.
  void play(int n) {
    ASSERT_TRUE(h.openGame(n));
    ASSERT_TRUE(h.tap("*.btnPlay"));
    ASSERT_EQ(engine()->currentLabel(), "game");
  }
  FixtureGameMc* engine() {
    auto* root = dynamic_cast<FixtureGameRootMc*>(h.root().packageHost().MainRefMc().get());
    return root != nullptr ? dynamic_cast<FixtureGameMc*>(root->gameMc()) : nullptr;
  }
  FixtureGameRootMc* packageRoot() { return dynamic_cast<FixtureGameRootMc*>(h.root().packageHost().MainRefMc().get()); }

  ShellHarness h;
};

TEST_F(HostedGame, CompletionMarksTheTileRaisesTheCountAndShowsTheOverlay) {
  ASSERT_EQ(h.services.script("gameservices", "signin"), "");
  play(2);
  int writes = h.writes();
  ASSERT_TRUE(h.tap("*.win"));
  EXPECT_EQ(engine()->currentLabel(), "cong");
  // The file holds the mark and the count; the game's own write came first.
  Value file = h.fileObject();
  EXPECT_EQ(file.get("completed").get("Game2"), Value(true));
  EXPECT_EQ(file.get("levels_completed_totally"), Value("1"));
  EXPECT_GE(h.writes(), writes + 2);
  EXPECT_EQ(h.services.analytics.count("Vorarevir-LevelComplete"), 1);
  EXPECT_EQ(h.services.gameServices.submittedScores.back(), 1);
  EXPECT_TRUE(h.find("socialPopUps")->visible());
  // The rating prompt was asked for twice: by the end screen and by the shell.
  EXPECT_EQ(h.services.rating.log.count("showPrompt("), 2);
  // The overlay sits on the engine clip at 45, 300, on top.
  ASSERT_TRUE(h.root().hostedGame().overlayShown());
  DisplayObject* overlay = engine()->getChildAt(engine()->numChildren() - 1).get();
  EXPECT_EQ(overlay->x(), 45);
  EXPECT_EQ(overlay->y(), 300);
  // Play again returns the engine to "start": the overlay goes.
  ASSERT_TRUE(h.tap("*.again"));
  h.frames(1);
  EXPECT_FALSE(h.root().hostedGame().overlayShown());
  EXPECT_EQ(engine()->getChildByName("MoreGames"), nullptr);

  // Back on the grid tile 2 carries the mark; completing it again keeps the count.
  h.root().MainMenu();
  EXPECT_EQ(h.clip("TotalLevel.L2.Mc")->currentFrame(), 2);
  EXPECT_EQ(h.clip("TotalLevel.L3.Mc")->currentFrame(), 1);
  play(2);
  ASSERT_TRUE(h.tap("*.win"));
  EXPECT_EQ(h.root().st().levels_completed_totally, 1);
  // The main menu from the end screen takes the overlay with the package.
  ASSERT_TRUE(h.root().hostedGame().overlayShown());
  ASSERT_TRUE(h.tap("*.menu2"));
  EXPECT_FALSE(h.root().hostedGame().overlayShown());
  EXPECT_EQ(h.root().currentLabel(), "gameselection");
}

TEST(HostedGameAfterADamagedFile, ACompletedMapOfAnotherKindIsReplacedSoCompletionsAreKept) {
  for (Value damaged : {Value(5), Value("Game2"), Value(true), Value::newArray()}) {
    SCOPED_TRACE(damaged.toString());
    ScratchDir dir;
    Value file = Value::newObject();
    file.set("tcoin", Value(10));
    file.set("LangEnter", Value(true));
    file.set("newGift", Value(true));
    file.set("completed", damaged);
    std::vector<std::uint8_t> bytes = amf3::encode(file);
    std::ofstream(dir.path() / "Vorarevir.conf", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    ShellHarness h(dir.path());
    h.start();
    h.toGrid();
    // A later launch shows the new-game panel over the grid.
    if (h.find("newGame_panel")->visible()) {
      ASSERT_TRUE(h.tap("newGame_panel.closebtn"));
    }
    ASSERT_TRUE(h.openGame(2));
    ASSERT_TRUE(h.tap("*.btnPlay"));
    ASSERT_TRUE(h.tap("*.win"));
    Value written = h.fileObject();
    EXPECT_EQ(written.get("completed").get("Game2"), Value(true));
    EXPECT_EQ(written.get("levels_completed_totally"), Value("1"));
    EXPECT_EQ(written.get("tcoin"), Value(10));
    h.root().MainMenu();
    EXPECT_EQ(h.clip("TotalLevel.L2.Mc")->currentFrame(), 2);
  }
}

TEST_F(HostedGame, CompletionWhileSignedOutShowsTheSignInPopUp) {
  play(1);
  ASSERT_TRUE(h.tap("*.win"));
  EXPECT_TRUE(h.find("loginpopup")->visible());
  EXPECT_TRUE(h.services.gameServices.submittedScores.empty());
  // Signing in from the pop-up submits the count of that moment and hides it.
  ASSERT_TRUE(h.tap("loginpopup.loginBtn"));
  EXPECT_EQ(h.services.gameServices.log.count("signIn()"), 2);
  ASSERT_EQ(h.services.script("gameservices", "signin"), "");
  EXPECT_FALSE(h.find("loginpopup")->visible());
  EXPECT_EQ(h.services.gameServices.submittedScores, std::vector<std::int64_t>{1});
}

TEST_F(HostedGame, AMarkFromAnEarlierRunShowsAndTheCountComesBack) {
  ScratchDir dir;
  {
    ShellHarness first(dir.path());
    first.start();
    first.toGrid();
    ASSERT_TRUE(first.openGame(3));
    ASSERT_TRUE(first.tap("*.btnPlay"));
    ASSERT_TRUE(first.tap("*.win"));
  }
  ShellHarness second(dir.path());
  second.start();
  EXPECT_EQ(second.root().st().levels_completed_totally, 1);
  second.toGrid();
  EXPECT_EQ(second.clip("TotalLevel.L3.Mc")->currentFrame(), 2);
  EXPECT_TRUE(second.root().st().sharedobj.data.sameAs(second.root().st().sharedobj3.get("completed")));
}

TEST_F(HostedGame, MainMenuStoresTheRecordAndReturnsToThePageOfTheGame) {
  ASSERT_TRUE(h.tap("nextBtn"));
  h.root().MainMenu();  // nothing loaded: only the screen changes
  ASSERT_TRUE(h.openGame(2));
  h.root().MainMenu();
  ASSERT_TRUE(h.tap("nextBtn"));
  ASSERT_TRUE(h.tap("nextBtn"));
  ASSERT_TRUE(h.tap("TotalLevel.L17"));
  ASSERT_TRUE(h.waitUntil([&] { return h.find("refresBtn")->visible(); }));  // no server: fails
  h.root().gotoAndStop("gameselection");
  ASSERT_TRUE(h.openGame(1));
  ASSERT_TRUE(h.tap("*.btnPlay"));
  ASSERT_TRUE(h.tap("*.take"));
  ASSERT_TRUE(h.tap("*.take"));
  ASSERT_TRUE(h.tap("*.menu"));
  EXPECT_EQ(h.root().currentLabel(), "gameselection");
  EXPECT_EQ(h.clip("MC1"), nullptr);
  EXPECT_GE(h.sound.stopAllCount(), 1);
  Value game1 = h.fileObject().get("Game1");
  EXPECT_EQ(game1.get("saved"), Value("saved"));
  EXPECT_EQ(game1.get("items"), Value(2));
  EXPECT_EQ(h.root().grid().Fframe(), 1);
  // Opening it again offers Continue with the same record.
  ASSERT_TRUE(h.openGame(1));
  EXPECT_TRUE(h.find("*.btnContinue")->visible());
}

TEST_F(HostedGame, IdleInAGamePausesStoresAndContinueResumes) {
  play(1);
  ASSERT_TRUE(h.tap("*.take"));
  h.wait(3000);
  EXPECT_FALSE(h.find("popupMc")->visible());
  // Forty seconds without input: the pop-up, the clock stops, the record is written.
  h.wait(38000);
  EXPECT_TRUE(h.find("popupMc")->visible());
  EXPECT_TRUE(engine()->pausevar());
  Value stored = h.fileObject().get("Game1");
  EXPECT_EQ(stored.get("saved"), Value("saved"));
  std::int64_t clock = stored.get("timeCount").toInt();
  EXPECT_GE(clock, 39);
  h.wait(10000);
  EXPECT_EQ(engine()->saveRecord().get("timeCount").toInt(), clock);
  ASSERT_TRUE(h.tap("popupMc.continu"));
  EXPECT_FALSE(h.find("popupMc")->visible());
  EXPECT_FALSE(engine()->pausevar());
  h.wait(2000);
  EXPECT_GT(engine()->saveRecord().get("timeCount").toInt(), clock);
}

TEST_F(HostedGame, BackgroundOnTheGridOnlyShowsThePopUp) {
  int writes = h.writes();
  h.runtime.lifecycle().deactivate();
  EXPECT_TRUE(h.find("popupMc")->visible());
  EXPECT_EQ(h.writes(), writes);
  EXPECT_EQ(h.clip("popupMc.lanMc")->currentFrameLabel(), "english");
  ASSERT_TRUE(h.tap("popupMc.continu"));
  EXPECT_FALSE(h.find("popupMc")->visible());
  EXPECT_EQ(h.root().currentLabel(), "gameselection");
}

TEST_F(HostedGame, BackgroundInAGameStoresAndQuitWritesThePlaySinceThen) {
  play(2);
  h.runtime.lifecycle().deactivate();
  EXPECT_TRUE(engine()->pausevar());
  EXPECT_FALSE(h.fileObject().get("Game2").has("saved"));
  // Play goes on under the pop-up (the engine keeps its record), then quit.
  engine()->saveRecord().set("saved", "saved");
  engine()->saveRecord().set("items", 7);
  ASSERT_TRUE(h.tap("popupMc.quit"));
  EXPECT_TRUE(h.exitRequested);
  EXPECT_EQ(h.fileObject().get("Game2").get("items"), Value(7));
}

// The system ends the app (on the desktop: the window closed, SIGTERM, SIGINT): on the
// way through the background the game's record reaches the file, in one write, also
// when the app was in the background already and play went on under the pop-up.
TEST_F(HostedGame, TheSystemEndingTheAppStoresTheGameInOneWrite) {
  for (bool alreadyInBackground : {false, true}) {
    SCOPED_TRACE(alreadyInBackground ? "already in the background" : "playing");
    ShellHarness run;
    run.start();
    run.toGrid();
    ASSERT_TRUE(run.openGame(2));
    ASSERT_TRUE(run.tap("*.btnPlay"));
    Lifecycle& life = run.runtime.lifecycle();
    if (alreadyInBackground) life.deactivate();
    auto* root = dynamic_cast<FixtureGameRootMc*>(run.root().packageHost().MainRefMc().get());
    ASSERT_NE(root, nullptr);
    root->gameMc()->saveRecord().set("saved", "saved");
    root->gameMc()->saveRecord().set("items", 3);
    const int writes = run.writes();
    life.terminate();
    EXPECT_EQ(run.writes(), writes + 1);
    EXPECT_TRUE(life.exitRequested());
    EXPECT_TRUE(run.find("popupMc")->visible());
    EXPECT_EQ(run.fileObject().get("Game2").get("items"), Value(3));
    life.terminate();
    EXPECT_EQ(run.writes(), writes + 1);
  }
}

TEST_F(HostedGame, TheInGameLanguageChangeRelabelsAndHandsOverAgain) {
  play(3);
  ASSERT_TRUE(h.tap("*.take"));
  ASSERT_TRUE(h.tap("*.lang"));
  EXPECT_FALSE(engine()->visible());
  EXPECT_TRUE(h.find("languagePanel")->visible());
  EXPECT_TRUE(h.find("Titlecontinue5")->visible());
  EXPECT_EQ(h.clip("languagePanel.l1")->currentFrame(), 2);
  ASSERT_TRUE(h.tap("languagePanel.l5"));
  EXPECT_EQ(h.root().st().languge, "german");
  EXPECT_EQ(h.fileObject().get("languge"), Value("german"));
  EXPECT_EQ(h.fileObject().get("str3"), Value("5"));
  EXPECT_EQ(h.clip("languagePanel.lang_btn")->currentFrameLabel(), "german");
  EXPECT_EQ(h.clip("Titlecontinue5")->currentFrame(), 5);
  EXPECT_EQ(h.root().st().LangEnter, true);  // unchanged by the in-game panel
  // Closing the tile panel leaves the continue button as the way back.
  ASSERT_TRUE(h.tap("languagePanel.mcClose"));
  EXPECT_FALSE(h.find("languagePanel")->visible());
  ASSERT_TRUE(h.tap("Titlecontinue5"));
  EXPECT_TRUE(engine()->visible());
  EXPECT_FALSE(h.find("Titlecontinue5")->visible());
  EXPECT_EQ(packageRoot()->accesses, 2);
  EXPECT_EQ(packageRoot()->languge, "german");
  EXPECT_EQ(h.services.analytics.count("Vorarevir-Levelloading"), 2);
  // The game in play kept its record.
  EXPECT_EQ(engine()->saveRecord().get("items"), Value(1));
  EXPECT_TRUE(engine()->saveRecord().sameAs(h.root().st().game(3)));
  EXPECT_EQ(h.clip("exit_panel.tx")->currentFrameLabel(), "german");
  EXPECT_EQ(h.clip("socialPopUps")->currentFrame(), 2);
  EXPECT_FALSE(h.find("loginpopup")->visible());
}

TEST_F(HostedGame, WalkthroughOpensThePageEachTimeAndWrites) {
  play(3);
  int writes = h.writes();
  ASSERT_TRUE(h.tap("*.walk"));
  ASSERT_TRUE(h.tap("*.walk"));
  EXPECT_EQ(h.writes(), writes + 2);
  ASSERT_EQ(h.browser.opened().size(), 2u);
  EXPECT_EQ(h.browser.opened()[0], h.settings.text("walkthrough.host") + h.settings.text("walkthrough.page.3"));
  EXPECT_EQ(h.fileObject().get("isWalkthroughEnabled_level_id_3"), Value(true));
  EXPECT_EQ(h.services.analytics.count("Vorarevir-WalkthroughClicked"), 2);
  EXPECT_EQ(h.services.analytics.events.back().value, 75);
}

TEST_F(HostedGame, APageThatIsNotAWebAddressNeverReachesTheBrowser) {
  ASSERT_EQ(h.settings.set("walkthrough.page.3", "/x\"onload=alert(1)"), "");
  play(3);
  ASSERT_TRUE(h.tap("*.walk"));
  EXPECT_TRUE(h.browser.opened().empty());
  EXPECT_TRUE(h.browser.refused().empty());
}

TEST_F(HostedGame, MuteFlipsTheSoundSettingAndRatingOpensTheStorePage) {
  play(1);
  ASSERT_TRUE(h.tap("*.mute"));
  EXPECT_FALSE(h.root().effectsoundoff());
  EXPECT_EQ(h.fileObject().get("effectsoundoff"), Value(false));
  ASSERT_TRUE(h.tap("*.mute"));
  EXPECT_EQ(h.fileObject().get("effectsoundoff"), Value(true));
  ASSERT_TRUE(h.tap("*.rate"));
  EXPECT_EQ(h.services.rating.log.count("openRatingPage()"), 1);
  // A rated version is not prompted again.
  ASSERT_EQ(h.services.script("rating", "rated"), "");
  h.root().checkRFun();
  EXPECT_EQ(h.services.rating.log.count("showPrompt("), 0);
}

TEST_F(HostedGame, ARewardedVideoPausesPaysAndResumes) {
  play(1);
  h.root().services().displayIncentivizedAd();
  EXPECT_EQ(h.services.ads.log.count("loadRewardedVideo("), 1);
  ASSERT_EQ(h.services.script("ads", "presented"), "");
  EXPECT_TRUE(engine()->pausevar());
  ASSERT_EQ(h.services.script("ads", "rewarded"), "");
  EXPECT_EQ(h.root().st().totalCoins, 10);
  EXPECT_EQ(h.fileObject().get("tcoin"), Value(10));
  ASSERT_EQ(h.services.script("ads", "dismissed"), "");
  EXPECT_FALSE(engine()->pausevar());
  EXPECT_FALSE(h.find("popupMc")->visible());
}

}  // namespace
}  // namespace vr::test
