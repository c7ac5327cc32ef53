// The desktop stand-ins as a person uses them: their dialogs are tapped through the
// stage's pointer input, on a virtual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/browser/recording_browser.h"
#include "platform/display/runtime.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/services/desktop/desktop_services.h"
#include "platform/services/desktop/service_dialog.h"
#include "platform/time/clock.h"

namespace vr::services {
namespace {

class DesktopServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("vr-desktop-services-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again, so a folder left by a run that never reached TearDown is
    // emptied first. Otherwise an old rating or log could be read as this test's own.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  DesktopOptions options() {
    DesktopOptions o;
    o.dataDir = dir_;
    o.browser = &browser;
    o.ratingPage = "https://play.google.com/store/apps/details?id=air.com.own";
    // Short enough that the tests can step through the whole countdown: "2 s left", "1 s left",
    // then the reward.
    o.videoSeconds = 2;
    // The probe reads the member at each call, so a test switches the network off or on just by
    // assigning online.
    o.probe = [this] { return online; };
    return o;
  }

  // The raw pointer does not keep the dialog alive. Use it at once, and look the dialog up again
  // after a tap that may close it.
  DisplayObject* dialog(std::string_view name) { return runtime.stage().child(name).get(); }
  std::string body(std::string_view name) {
    auto d = runtime.stage().childAs<ServiceDialog>(name);
    // A missing dialog gives an empty text, so a find() on it fails the check instead of crashing
    // the test.
    return d ? d->body() : std::string();
  }
  // Presses and releases at the centre of dialog `dialogName`'s button `button`.
  bool tap(std::string_view dialogName, std::string_view button) {
    auto d = runtime.stage().childContainer(dialogName);
    // True means only that the press was delivered to the stage. False means the dialog or the
    // button is not there, which ASSERT_TRUE turns into a stop.
    if (!d) return false;
    auto b = d->child(button);
    if (!b) return false;
    Rect r = b->getBounds();
    Point p{r.x + r.w / 2, r.y + r.h / 2};
    runtime.stage().pointerDown(p);
    runtime.stage().pointerUp(p);
    return true;
  }

  std::filesystem::path dir_;
  VirtualClock clock;
  // Must stay below clock: members are built in the order they are declared, and the runtime is
  // given the clock.
  Runtime runtime{clock};
  RecordingBrowser browser;
  bool online = true;
};

TEST_F(DesktopServicesTest, AVideoWatchedToItsEndRewardsOnce) {
  DesktopServices s(runtime, options());
  std::vector<std::string> heard;
  // The listeners are matched by position: presented, dismissed, rewarded.
  s.ads.setListeners({[&] { heard.push_back("presented"); }, [&] { heard.push_back("dismissed"); },
                      [&] { heard.push_back("rewarded"); }});
  s.ads.loadRewardedVideo("unit", true);
  s.ads.loadRewardedVideo("unit", true);  // while loading: ignored
  EXPECT_FALSE(dialog("desktopAdVideo"));
  // One millisecond past the loading time, so the video has opened but its countdown has hardly
  // begun and still reads 2 s.
  runtime.advance(DesktopAds::kLoadMs + 1);
  ASSERT_TRUE(dialog("desktopAdVideo"));
  EXPECT_EQ(heard, (std::vector<std::string>{"presented"}));
  EXPECT_NE(body("desktopAdVideo").find("2 s left"), std::string::npos);
  runtime.advance(1000);
  EXPECT_NE(body("desktopAdVideo").find("1 s left"), std::string::npos);
  // Now 1 + 1000 + 1100 = 2101 ms past the loading time, beyond the 2 s video, so the reward has
  // come without the dialog being closed.
  runtime.advance(1100);
  EXPECT_EQ(heard, (std::vector<std::string>{"presented", "rewarded"}));
  runtime.advance(5000);  // the finished video waits to be closed
  EXPECT_EQ(heard.size(), 2u);
  ASSERT_TRUE(tap("desktopAdVideo", "closeVideo"));
  EXPECT_EQ(heard, (std::vector<std::string>{"presented", "rewarded", "dismissed"}));
  EXPECT_FALSE(dialog("desktopAdVideo"));
  EXPECT_FALSE(s.ads.showing());
}

TEST_F(DesktopServicesTest, AVideoClosedEarlyGivesNoReward) {
  DesktopServices s(runtime, options());
  int rewarded = 0, dismissed = 0;
  s.ads.setListeners({{}, [&] { ++dismissed; }, [&] { ++rewarded; }});
  s.ads.loadRewardedVideo("unit", true);
  // One second past the loading time is about half of the 2 s video, so closing it now counts as
  // early.
  runtime.advance(DesktopAds::kLoadMs + 1000);
  // The backdrop takes presses anywhere else: nothing happens.
  runtime.stage().pointerDown({10, 10});
  runtime.stage().pointerUp({10, 10});
  EXPECT_TRUE(dialog("desktopAdVideo"));
  ASSERT_TRUE(tap("desktopAdVideo", "closeVideo"));
  // Long enough for a countdown that was still running to reach its end. The reward count staying
  // at 0 shows that closing stopped it.
  runtime.advance(10000);
  EXPECT_EQ(rewarded, 0);
  EXPECT_EQ(dismissed, 1);
  // Loaded without "show when loaded": nothing shows.
  s.ads.loadRewardedVideo("unit", false);
  runtime.advance(2000);
  EXPECT_FALSE(dialog("desktopAdVideo"));
}

TEST_F(DesktopServicesTest, LogInAndShareFinishOrCancel) {
  DesktopServices s(runtime, options());
  std::vector<std::string> heard;
  s.social.setListeners({[&] { heard.push_back("in"); }, {}, [&] { heard.push_back("cancelled"); }, {}});
  s.social.logIn({"public_profile"});
  ASSERT_TRUE(dialog("desktopLogIn"));
  EXPECT_NE(body("desktopLogIn").find("public_profile"), std::string::npos);
  ASSERT_TRUE(tap("desktopLogIn", "cancel"));
  EXPECT_FALSE(s.social.isLoggedIn());
  s.social.logIn({"public_profile"});
  ASSERT_TRUE(tap("desktopLogIn", "logIn"));
  EXPECT_TRUE(s.social.isLoggedIn());
  EXPECT_EQ(heard, (std::vector<std::string>{"cancelled", "in"}));

  std::vector<ShareResult> results;
  ShareContent content{"Vorarevir", "I Like this Game", "https://store/app", "https://storage/1.jpg"};
  s.social.shareDialog(content, [&](ShareResult r) { results.push_back(r); });
  ASSERT_TRUE(dialog("desktopShare"));
  EXPECT_NE(body("desktopShare").find("I Like this Game"), std::string::npos);
  // A second share while one is open fails, the open one stays.
  s.social.shareDialog(content, [&](ShareResult r) { results.push_back(r); });
  // Time moves on before the first dialog is answered, so a refusal of the second share that is
  // delivered later still comes ahead of that answer.
  runtime.advance(5);
  ASSERT_TRUE(tap("desktopShare", "cancel"));
  s.social.shareDialog(content, [&](ShareResult r) { results.push_back(r); });
  ASSERT_TRUE(tap("desktopShare", "share"));
  // Results stand in the order the answers came, not the order the shares were opened: the second
  // share fails while the first still waits, then the first is cancelled, and the third is posted.
  EXPECT_EQ(results, (std::vector<ShareResult>{ShareResult::Failed, ShareResult::Cancelled, ShareResult::Finished}));
  EXPECT_FALSE(s.social.dialogOpen());
}

TEST_F(DesktopServicesTest, TheLocalLeaderboardShowsTheBestSubmittedCount) {
  DesktopServices s(runtime, options());
  int signedIn = 0, dismissed = 0;
  GameServices::Listeners l;
  l.onSignedIn = [&] { ++signedIn; };
  l.onLeaderboardViewDismissed = [&] { ++dismissed; };
  s.gameServices.setListeners(l);
  s.gameServices.showLeaderboard("board");  // signed out: no view
  EXPECT_FALSE(dialog("desktopLeaderboard"));
  s.gameServices.submitScore("board", 3);    // signed out: not kept
  s.gameServices.signIn();
  // Signing in is not immediate: the answer comes only after kSignInMs on the virtual clock.
  EXPECT_FALSE(s.gameServices.isSignedIn());
  runtime.advance(DesktopGameServices::kSignInMs + 1);
  EXPECT_TRUE(s.gameServices.isSignedIn());
  EXPECT_EQ(signedIn, 1);
  // -1 stands for no score yet. It also shows that the 3 offered while signed out was dropped, not
  // held back until the sign-in.
  EXPECT_EQ(s.gameServices.bestScore(), -1);
  s.gameServices.submitScore("board", 4);
  // A lower count after a higher one must not replace it, so the view below still shows 4.
  s.gameServices.submitScore("board", 2);
  s.gameServices.showLeaderboard("board");
  ASSERT_TRUE(dialog("desktopLeaderboard"));
  EXPECT_NE(body("desktopLeaderboard").find(": 4"), std::string::npos);
  ASSERT_TRUE(tap("desktopLeaderboard", "closeLeaderboard"));
  EXPECT_EQ(dismissed, 1);
}

TEST_F(DesktopServicesTest, RatingNowOpensTheStorePageAndIsRemembered) {
  {
    DesktopServices s(runtime, options());
    EXPECT_FALSE(s.rating.ratedThisVersion());
    s.rating.showPrompt("Rate This App", "Please rate this if you like it!");
    ASSERT_TRUE(dialog("desktopRating"));
    ASSERT_TRUE(tap("desktopRating", "later"));
    // Choosing "later" leaves the version unrated, which is why the next showPrompt() opens the
    // dialog again.
    EXPECT_FALSE(s.rating.ratedThisVersion());
    EXPECT_TRUE(browser.opened().empty());
    s.rating.showPrompt("Rate This App", "Please rate this if you like it!");
    ASSERT_TRUE(tap("desktopRating", "rateNow"));
    EXPECT_TRUE(s.rating.ratedThisVersion());
    EXPECT_EQ(browser.opened(), (std::vector<std::string>{"https://play.google.com/store/apps/details?id=air.com.own"}));
    s.rating.showPrompt("Rate This App", "again");  // rated: no prompt
    EXPECT_FALSE(dialog("desktopRating"));
  }
  // The first services object ended with its scope, so this one can know of the rating only from
  // what was saved in the shared folder.
  DesktopServices again(runtime, options());
  EXPECT_TRUE(again.rating.ratedThisVersion());
}

TEST_F(DesktopServicesTest, AnalyticsAndPushRecordWhatTheyWereGiven) {
  {
    DesktopServices s(runtime, options());
    s.analytics.start("UA-1");
    s.analytics.screenView("Vorarevir-homes creen");
    s.analytics.event("Vorarevir-LevelComplete", "Level5", "LevelNum5", 5);
    // The line break inside the label is kept out of the log: it is written as a space, so one
    // event stays one line.
    s.analytics.event("cat", "two\nlines", "l", 1);
    s.push.registerDevice("app", "123", true);
    ASSERT_EQ(s.analytics.events().size(), 2u);
    EXPECT_EQ(s.analytics.events()[0], (DesktopAnalytics::Event{"Vorarevir-LevelComplete", "Level5", "LevelNum5", 5}));
    EXPECT_EQ(s.analytics.screenViews(), (std::vector<std::string>{"Vorarevir-homes creen"}));
    EXPECT_EQ(s.push.registrations(), 1);
  }
  // Read after the services are gone, so nothing is still being written. Lines stand in the order
  // of the calls.
  std::ifstream in(dir_ / "analytics.log");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"start UA-1", "screen Vorarevir-homes creen",
                                             "event Vorarevir-LevelComplete | Level5 | LevelNum5 | 5",
                                             "event cat | two lines | l | 1"}));
  std::ifstream push(dir_ / "push.log");
  std::string p;
  std::getline(push, p);
  EXPECT_EQ(p, "register app 123 true");
}

TEST(ServiceLog, StaysSmall) {
  auto path = std::filesystem::temp_directory_path() / ("vr-service-log-" + std::to_string(::getpid()));
  std::filesystem::remove(path);
  std::filesystem::path old = path;
  // += appends to the file name itself, giving the name the log's older part is kept under. The /
  // operator would make a path inside it.
  old += ".1";
  std::filesystem::remove(old);
  ServiceLog log(path, 100);
  // Fifty entries of ten characters need at least 500 bytes, five times the limit, so the log has
  // to turn over to the older file several times.
  for (int i = 0; i < 50; ++i) log.add("0123456789");
  EXPECT_LE(std::filesystem::file_size(path), 100u);
  // file_size() throws when the file is missing, so this line also proves that the older file was
  // made.
  EXPECT_LE(std::filesystem::file_size(old), 100u);
  // Counts the entries added, not those still on disk: two files of 100 bytes hold at most twenty
  // of them.
  EXPECT_EQ(log.lines(), 50);
  std::filesystem::remove(path);
  std::filesystem::remove(old);
}

TEST_F(DesktopServicesTest, ReachabilityTellsEveryChange) {
  DesktopServices s(runtime, options());
  std::vector<bool> changes;
  s.reachability.setChangeListener([&](bool r) { changes.push_back(r); });
  EXPECT_TRUE(s.reachability.isReachable());
  runtime.advance(3000);
  EXPECT_TRUE(changes.empty());
  online = false;
  // Changing online tells nobody by itself. The change is noticed at the next poll, so one whole
  // interval must pass.
  runtime.advance(SystemReachability::kPollMs);
  EXPECT_FALSE(s.reachability.isReachable());
  // Further polls that find the same state add nothing, so the list ends with exactly one entry
  // for each change.
  runtime.advance(5000);
  online = true;
  runtime.advance(SystemReachability::kPollMs);
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace vr::services
