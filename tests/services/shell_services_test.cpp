// The shell's use of the outside services end to end: every analytics text, the
// leaderboard signed in and out with the sign-in pop-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screen_support/screen_support.h"

namespace vr::test {
namespace {

using Event = services::RecordingAnalytics::Event;

// One session that sends every kind of event once, in this order.
std::vector<Event> playASession(ShellHarness& h) {
  h.start();
  h.toGrid(5);  // german
  EXPECT_TRUE(h.openGame(2));
  EXPECT_TRUE(h.tap("*.btnPlay"));
  EXPECT_TRUE(h.tap("*.walk"));
  EXPECT_TRUE(h.tap("*.win"));
  h.root().MainMenu();
  EXPECT_TRUE(h.tap("mcgameSelect1"));
  EXPECT_TRUE(h.tap("loginpopup.clbtn"));
  EXPECT_TRUE(openEarnCoins(h));
  EXPECT_TRUE(h.tap("mcEarnCoins.mcGiftBox"));
  h.frames(160);
  EXPECT_TRUE(h.tap("mcEarnCoins.btnClose"));
  backKey(h);
  EXPECT_TRUE(h.tap("exit_panel.install_breakof"));
  return h.services.analytics.events;
}

TEST(ShellServices, EveryAnalyticsTextInOneTable) {
  ShellHarness h;
  std::vector<Event> events = playASession(h);
  const std::vector<Event> expected = {
      {"Vorarevir-LangageSelected", "german", "LevelNumgerman", 1},
      {"Vorarevir-Levelloading", "Level2", "LevelNum2", 2},
      {"Vorarevir-WalkthroughClicked", "Level2", "walkthroudh", 75},
      {"Vorarevir-LevelComplete", "Level2", "LevelNum2", 2},
      {"Vorarevir-LeaderboadClicked", "lEVEL2", "LeaderboadClicked", 1},
      {"Vorarevir-dailygiftOpen", "Gift2", "Gift", 1},
      {"Vorarevir-MoreGamesClicked", "Exit-Tessivar2=====2", "MoreGamesClicked", 1},
  };
  EXPECT_EQ(events, expected);
  EXPECT_EQ(h.services.analytics.screenViews, (std::vector<std::string>{"Vorarevir-homes creen"}));
  EXPECT_EQ(h.services.analytics.log.calls().front(), "start(UA-00000000-1)");
}

TEST(ShellServices, WithoutAnalyticsNothingIsSentAndTheRestIsTheSame) {
  ShellHarness h;
  h.services.analytics.supported = false;
  playASession(h);
  EXPECT_TRUE(h.services.analytics.log.calls().empty());
  EXPECT_TRUE(h.services.analytics.screenViews.empty());
  EXPECT_EQ(h.browser.opened().size(), 2u);  // the walkthrough page and the exit panel's game
  EXPECT_GT(h.root().st().totalCoins, 0);
}

TEST(ShellServices, TheLeaderboardSignedOutAndSignedIn) {
  ShellHarness h;
  h.start();
  h.toGrid();
  auto& games = h.services.gameServices;
  EXPECT_EQ(games.log.calls(), (std::vector<std::string>{"setListeners()", "signIn()"}));
  // Signed out: one sign-in pop-up, the event still sent, nothing shown.
  ASSERT_TRUE(h.tap("mcgameSelect1"));
  EXPECT_TRUE(shown(h, "loginpopup"));
  EXPECT_EQ(games.log.count("showLeaderboard"), 0);
  EXPECT_EQ(h.services.analytics.count("Vorarevir-LeaderboadClicked"), 1);
  EXPECT_GT(shoot(h, "sign-in-pop-up"), 10);
  // A failed sign-in leaves the pop-up as it is; the sign-in button asks again.
  ASSERT_EQ(h.services.script("gameservices", "signin-failed"), "");
  EXPECT_TRUE(shown(h, "loginpopup"));
  ASSERT_TRUE(h.tap("loginpopup.loginBtn"));
  EXPECT_EQ(games.log.calls().back(), "signIn()");
  // Signed in: the pop-up goes, the count is submitted and the scores loaded.
  games.log.clear();
  ASSERT_EQ(h.services.script("gameservices", "signin"), "");
  EXPECT_FALSE(shown(h, "loginpopup"));
  EXPECT_EQ(games.log.calls(), (std::vector<std::string>{"submitScore(CgkI0000000000EAIQAQ,0)",
                                                         "loadScores(CgkI0000000000EAIQAQ,allTime,false)"}));
  games.log.clear();
  ASSERT_TRUE(h.tap("mcgameSelect1"));
  EXPECT_EQ(games.log.calls(), (std::vector<std::string>{"loadLeaderboards()", "showLeaderboard(CgkI0000000000EAIQAQ)",
                                                         "loadScores(CgkI0000000000EAIQAQ,allTime,false)"}));
  EXPECT_FALSE(shown(h, "loginpopup"));
  // A completion submits the number of completed games.
  ASSERT_TRUE(h.openGame(1));
  ASSERT_TRUE(h.tap("*.btnPlay"));
  ASSERT_TRUE(h.tap("*.win"));
  EXPECT_EQ(games.submittedScores.back(), 1);
}

}  // namespace
}  // namespace vr::test
