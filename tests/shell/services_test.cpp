// The recording stand-ins of the outside services: what they record and the events a
// script can play through them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/recording_services.h"

namespace vr::services {
namespace {

// The Services value is taken once, before the flag changes, and still shows each change. Its
// pointers lead to the live recorders, so code holding them needs no new copy.
TEST(RecordingServices, SupportedTestFollowsTheFlagAndNullCountsAsUnsupported) {
  RecordingServices s;
  Services all = s.services();
  EXPECT_TRUE(supported(all.ads));
  EXPECT_EQ(s.script("ads", "unsupported"), "");
  EXPECT_FALSE(supported(all.ads));
  EXPECT_EQ(s.script("ads", "supported"), "");
  EXPECT_TRUE(supported(all.ads));
  EXPECT_FALSE(supported(static_cast<Analytics*>(nullptr)));
}

// The listeners are given as presented, dismissed, rewarded, but played as presented, rewarded,
// dismissed. Two callbacks in the wrong slots would therefore show up in the recorded order.
TEST(RecordingServices, AdEventsReachTheListeners) {
  RecordingServices s;
  std::vector<std::string> heard;
  s.ads.setListeners({[&] { heard.push_back("presented"); }, [&] { heard.push_back("dismissed"); },
                      [&] { heard.push_back("rewarded"); }});
  for (const char* e : {"presented", "rewarded", "dismissed"}) EXPECT_EQ(s.script("ads", e), "");
  EXPECT_EQ(heard, (std::vector<std::string>{"presented", "rewarded", "dismissed"}));
}

// script returns an empty string on success and a message otherwise. The first answer ends the
// dialog, so the cancel after it is refused and its callback count stays 0.
TEST(RecordingServices, ShareAnswersEndTheOpenDialogOnce) {
  RecordingServices s;
  EXPECT_EQ(s.script("social", "share-finished"), "no share dialog is open");
  int finished = 0, cancelled = 0;
  s.social.shareDialog({"Vorarevir", "I Like this Game", "https://store/x", "https://s/1.jpg"},
                       [&](ShareResult r) { (r == ShareResult::Finished ? finished : cancelled)++; });
  // The log keeps a call as one line, its arguments joined by commas without spaces.
  EXPECT_EQ(s.social.log.calls().back(), "shareDialog(Vorarevir,I Like this Game,https://store/x,https://s/1.jpg)");
  EXPECT_EQ(s.script("social", "share-finished"), "");
  EXPECT_EQ(s.script("social", "share-cancelled"), "no share dialog is open");
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(cancelled, 0);
}

// Both parts check the state and the listener together: a scripted event must change what the
// service reports and also tell whoever listens.
TEST(RecordingServices, SignInAndReachabilityChangeState) {
  RecordingServices s;
  int signedIn = 0;
  s.gameServices.setListeners({.onSignedIn = [&] { ++signedIn; }});
  EXPECT_FALSE(s.gameServices.isSignedIn());
  // Signed out, the player id is an empty string.
  EXPECT_EQ(s.gameServices.currentPlayerId(), "");
  EXPECT_EQ(s.script("gameservices", "signin"), "");
  EXPECT_TRUE(s.gameServices.isSignedIn());
  EXPECT_EQ(signedIn, 1);

  std::vector<bool> changes;
  s.reachability.setChangeListener([&](bool up) { changes.push_back(up); });
  EXPECT_EQ(s.script("reachability", "offline"), "");
  EXPECT_EQ(s.script("reachability", "offline"), "");  // no change, no event
  EXPECT_EQ(s.script("reachability", "online"), "");
  // The service starts out reachable, which is why the first offline already counts as a change.
  // Three scripted events give two reports.
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

// The whole message is compared, so a service added to the known list, or a new order of it, needs
// this text changed as well.
TEST(RecordingServices, UnknownServicesAndEventsAreNamed) {
  RecordingServices s;
  EXPECT_EQ(s.script("fax", "send"),
            "unknown service 'fax' (known: ads, analytics, push, social, gameservices, rating, reachability)");
  EXPECT_EQ(s.script("ads", "explode"), "unknown event 'explode' of service 'ads'");
}

// Screen views are kept in a list of their own. The one sent between the two events leaves events
// at size 2, with Level5 at index 1.
TEST(RecordingServices, AnalyticsKeepsEveryEventInOrder) {
  RecordingAnalytics a;
  a.event("Vorarevir-Levelloading", "Level4", "LevelNum4", 4);
  a.screenView("Vorarevir-homes creen");
  a.event("Vorarevir-Levelloading", "Level5", "LevelNum5", 5);
  ASSERT_EQ(a.events.size(), 2u);
  EXPECT_EQ(a.events[1], (RecordingAnalytics::Event{"Vorarevir-Levelloading", "Level5", "LevelNum5", 5}));
  EXPECT_EQ(a.count("Vorarevir-Levelloading"), 2);
  EXPECT_EQ(a.screenViews, std::vector<std::string>{"Vorarevir-homes creen"});
}

}  // namespace
}  // namespace vr::services
