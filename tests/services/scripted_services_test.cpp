// The services of a headless script: answers, listings and errors.
#include <gtest/gtest.h>

#include "platform/services/scripted/scripted_services.h"

namespace vr::services {
namespace {

TEST(ScriptedServices, ListsWhatTheServicesReceived) {
  headless::ServiceRegistry registry;
  RecordingServices s;
  RecordingBrowser browser;
  registerScriptedServices(registry, s, &browser);

  // An empty list is spelled out, so a script's output shows that nothing was received.
  EXPECT_EQ(registry.call("analytics", "events", {}).output, "(none)");
  s.analytics.event("Vorarevir-LevelComplete", "Level5", "LevelNum5", 5);
  s.analytics.event("Vorarevir-MoreGamesClicked", "outNow=====0", "MoreGamesClicked", 1);
  s.analytics.screenView("Vorarevir-homes creen");
  // One event a line, fields parted by " | ", with no line break after the last. Screen views are
  // listed separately.
  EXPECT_EQ(registry.call("analytics", "events", {}).output,
            "Vorarevir-LevelComplete | Level5 | LevelNum5 | 5\n"
            "Vorarevir-MoreGamesClicked | outNow=====0 | MoreGamesClicked | 1");
  EXPECT_EQ(registry.call("analytics", "screens", {}).output, "Vorarevir-homes creen");
  s.ads.loadRewardedVideo("unit", true);
  EXPECT_EQ(registry.call("ads", "calls", {}).output, "loadRewardedVideo(unit,true)");
  s.gameServices.submitScore("b", 3);
  EXPECT_EQ(registry.call("gameservices", "scores", {}).output, "3");
  browser.open("https://a.example/x");
  browser.open("file:///etc/passwd");
  EXPECT_EQ(registry.call("browser", "opened", {}).output, "https://a.example/x");
  // A refused address goes to its own list and is absent from the opened one.
  EXPECT_EQ(registry.call("browser", "refused", {}).output, "file:///etc/passwd");
}

TEST(ScriptedServices, AnswersGoToTheStandIns) {
  headless::ServiceRegistry registry;
  RecordingServices s;
  registerScriptedServices(registry, s);
  int rewarded = 0;
  s.ads.setListeners({{}, {}, [&] { ++rewarded; }});
  EXPECT_TRUE(registry.call("ads", "rewarded", {}).ok);
  EXPECT_EQ(rewarded, 1);
  EXPECT_TRUE(registry.call("reachability", "offline", {}).ok);
  EXPECT_FALSE(s.reachability.isReachable());
  // An unknown command is an ordinary reply with ok false and an error naming it.
  headless::ServiceReply bad = registry.call("ads", "explode", {});
  EXPECT_FALSE(bad.ok);
  EXPECT_NE(bad.error.find("explode"), std::string::npos);
  EXPECT_FALSE(registry.call("browser", "opened", {}).ok);  // no browser registered
}

}  // namespace
}  // namespace vr::services
