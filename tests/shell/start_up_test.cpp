// First launch and the screen flow: splash, title, the first-run language screen and
// the grid, with the settings file each step leaves.
#include <gtest/gtest.h>

#include "tests/shell/shell_harness.h"

namespace vr::test {
namespace {

TEST(StartUp, FirstLaunchLeadsThroughSplashTitleAndLanguageToTheGrid) {
  ShellHarness h;
  h.start();
  // This alias is the harness itself, not the ShellApp that the harness's own app() method
  // returns.
  ShellHarness& app = h;
  // First install: the read finds no file and the gift step writes it once.
  EXPECT_EQ(app.writes(), 1);
  Value file = app.fileObject();
  // fileObject() gives undefined when the file is absent or unreadable, so this assertion stops
  // the test before the key checks below run on a non-object.
  ASSERT_TRUE(file.isObject());
  EXPECT_EQ(file.get("tcoin"), Value(0));
  EXPECT_EQ(file.get("isGiftBoxAvaiable"), Value(true));
  EXPECT_TRUE(file.get("data").isObject());
  // Uses has() because the point is that the keys are missing, not that they hold some default. A
  // missing LangEnter is what later routes the title to the language screen.
  for (const char* absent : {"effectsoundoff", "LangEnter", "languge", "str3"}) EXPECT_FALSE(file.has(absent)) << absent;

  // The splash runs its 177 frames, then the title.
  EXPECT_EQ(app.root().currentFrame(), 1);
  // 170 ticks stop short of the splash's 177, and the next ten pass its end (180). The root stays
  // on frame 1 meanwhile, because the splash plays in a clip of its own.
  app.frames(170);
  EXPECT_EQ(app.root().currentFrame(), 1);
  app.frames(10);
  EXPECT_EQ(app.root().currentLabel(), "title");
  EXPECT_FALSE(app.find("SplashMc"));
  EXPECT_EQ(app.clip("title_btn")->currentFrameLabel(), "english");

  // No language was confirmed: the title leads to "lang", tile 1 chosen.
  ASSERT_TRUE(app.tap("title_btn"));
  EXPECT_EQ(app.root().currentLabel(), "lang");
  // On a language tile, frame 2 marks the chosen one and frame 1 the others, so a change of choice
  // must move two tiles.
  EXPECT_EQ(app.clip("StartLanguagePanelMc.l1")->currentFrame(), 2);
  EXPECT_EQ(app.clip("StartLanguagePanelMc.l18")->currentFrame(), 1);
  EXPECT_EQ(app.clip("Titlecontinue")->currentFrame(), 1);
  EXPECT_EQ(app.root().st().languge, "english");

  // Tile 18: the choice is written before any confirmation.
  int before = app.writes();
  ASSERT_TRUE(app.tap("StartLanguagePanelMc.l18"));
  EXPECT_EQ(app.root().st().languge, "Chinesesimplified");
  EXPECT_EQ(app.root().st().str3, "18");
  EXPECT_EQ(app.clip("Titlecontinue")->currentFrame(), 18);
  EXPECT_EQ(app.clip("lang_btn")->currentFrame(), 18);
  EXPECT_EQ(app.clip("StartLanguagePanelMc.l18")->currentFrame(), 2);
  EXPECT_EQ(app.clip("StartLanguagePanelMc.l1")->currentFrame(), 1);
  // The tap changes both languge and str3 yet costs a single write. Counting from `before` keeps
  // this independent of writes made earlier.
  EXPECT_EQ(app.writes(), before + 1);
  EXPECT_EQ(app.fileObject().get("languge"), Value("Chinesesimplified"));
  // str3 holds the tile number as a string, so a file with the number 18 would not match.
  EXPECT_EQ(app.fileObject().get("str3"), Value("18"));
  EXPECT_FALSE(app.fileObject().has("LangEnter"));
  // Must be an ASSERT: the next two lines call back() on the event list, which is undefined on an
  // empty one.
  ASSERT_EQ(app.services.analytics.count("Vorarevir-LangageSelected"), 1);
  EXPECT_EQ(app.services.analytics.events.back().action, "Chinesesimplified");
  EXPECT_EQ(app.services.analytics.events.back().label, "LevelNumChinesesimplified");

  // Continue confirms it and opens the grid.
  ASSERT_TRUE(app.tap("Titlecontinue"));
  EXPECT_EQ(app.root().currentLabel(), "gameselection");
  // Read again from disk, since `file` above is the object as it stood right after the start.
  Value after = app.fileObject();
  EXPECT_EQ(after.get("LangEnter"), Value(true));
  EXPECT_EQ(after.get("newGift"), Value(true));
  EXPECT_EQ(app.clip("TotalLevel")->currentFrame(), 1);
  // On page 1 there is nothing to go back to, so the previous button is hidden while the next one
  // shows.
  EXPECT_FALSE(app.find("prevBtn")->visible());
  EXPECT_TRUE(app.find("nextBtn")->visible());
  EXPECT_EQ(app.clip("gameselection")->currentFrameLabel(), "Chinesesimplified");
}

TEST(StartUp, AConfirmedLanguageSendsTheTitleStraightToTheGridOnTheNextStart) {
  ScratchDir dir;
  {
    // The inner scope destroys the first app before the second opens the same folder. `dir` is
    // declared outside it, so the folder outlives both.
    ShellHarness h(dir.path());
    h.start();
    h.toGrid(5);
  }
  ShellHarness h(dir.path());
  h.start();
  // A file with tcoin and newGift true: one write, the balance refresh.
  EXPECT_EQ(h.writes(), 1);
  // The saved choice is already back in the state after start(), before a frame has passed.
  EXPECT_EQ(h.root().st().languge, "german");
  h.frames(180);
  ASSERT_TRUE(h.tap("title_btn"));
  // The first run's continue tap saved LangEnter, so one tap on the title skips the "lang" screen.
  EXPECT_EQ(h.root().currentLabel(), "gameselection");
  EXPECT_EQ(h.clip("earnbtn")->currentFrameLabel(), "german");
}

TEST(StartUp, ServicesStartInOrderWithTheirIds) {
  ShellHarness h;
  h.start();
  // Fixes initialise as the first ads call and leaves any later ones open. The id comes from the
  // harness settings, so the check follows a changed configuration.
  EXPECT_EQ(h.services.ads.log.calls().front(), "initialise(" + h.settings.text("ads.app.id") + ")");
  // Compares the whole call list, so an extra rating call or a swapped order fails too.
  EXPECT_EQ(h.services.rating.log.calls(),
            (std::vector<std::string>{"setup(,Rate This App,If you like this app, Please rate it 5 stars!)",
                                      "setAutoPrompt(false)"}));
  EXPECT_EQ(h.services.push.log.calls().size(), 1u);
  EXPECT_EQ(h.services.analytics.screenViews, std::vector<std::string>{"Vorarevir-homes creen"});
  EXPECT_EQ(h.services.gameServices.log.count("signIn()"), 1);
  EXPECT_EQ(h.services.reachability.log.count("setChangeListener()"), 1);
}

TEST(StartUp, UnsupportedServicesAreSkippedAndNothingElseChanges) {
  ShellHarness h;
  // Scripted before start(), because that is when the shell makes its first service calls.
  for (const char* s : {"ads", "analytics", "push", "social", "gameservices", "rating", "reachability"})
    ASSERT_EQ(h.services.script(s, "unsupported"), "");
  h.start();
  EXPECT_TRUE(h.services.ads.log.calls().empty());
  EXPECT_TRUE(h.services.analytics.screenViews.empty());
  EXPECT_TRUE(h.services.gameServices.log.calls().empty());
  h.toGrid();
  // The walk to the grid passes the language choice, which records an analytics event when the
  // service is supported.
  EXPECT_TRUE(h.services.analytics.events.empty());
}

TEST(StartUp, OfflineShowsTheNoticeAndComingBackHidesIt) {
  ShellHarness h;
  // Set before start() so that the app comes up offline, with no change of state to announce it.
  h.services.reachability.setReachable(false);
  h.start();
  EXPECT_TRUE(h.find("internetPopup")->visible());
  ASSERT_TRUE(h.tap("internetPopup.btnClose"));
  // Closing hides the notice although the connection is still down.
  EXPECT_FALSE(h.find("internetPopup")->visible());
  // Going online first makes the following "offline" a fresh loss of connection, which must bring
  // the closed notice back.
  ASSERT_EQ(h.services.script("reachability", "online"), "");
  ASSERT_EQ(h.services.script("reachability", "offline"), "");
  EXPECT_TRUE(h.find("internetPopup")->visible());
  // This time the notice is still open, and it must go without a tap.
  ASSERT_EQ(h.services.script("reachability", "online"), "");
  EXPECT_FALSE(h.find("internetPopup")->visible());
}

}  // namespace
}  // namespace vr::test
