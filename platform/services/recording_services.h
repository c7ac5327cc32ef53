// Stand-ins for the outside services that record every call and let a test (or a
// headless script) play the services' side: a video watched, a sign-in that fails, the
// network going away. Each is supported unless told otherwise.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/services.h"

namespace vr::services {

// The calls a stand-in received, one text each, such as "initialise(ca-app-1)".
class CallLog {
 public:
  void add(std::string call) { calls_.push_back(std::move(call)); }
  const std::vector<std::string>& calls() const { return calls_; }
  // How many calls start with `prefix`.
  int count(std::string_view prefix) const;
  void clear() { calls_.clear(); }

 private:
  std::vector<std::string> calls_;
};

class RecordingAds : public AdService {
 public:
  bool supported = true;
  CallLog log;
  Listeners listeners;

  bool isSupported() const override { return supported; }
  void initialise(const std::string& appId) override;
  void setListeners(Listeners l) override;
  void loadRewardedVideo(const std::string& adUnitId, bool showWhenLoaded) override;

  // The service's side.
  void present();
  void dismiss();
  void reward();
};

class RecordingAnalytics : public Analytics {
 public:
  struct Event {
    std::string category, action, label;
    std::int64_t value = 0;
    bool operator==(const Event&) const = default;
  };

  bool supported = true;
  CallLog log;
  std::vector<Event> events;
  std::vector<std::string> screenViews;

  bool isSupported() const override { return supported; }
  void start(const std::string& trackingId) override;
  void screenView(const std::string& name) override;
  void event(const std::string& category, const std::string& action, const std::string& label,
             std::int64_t value) override;

  // How many events of `category` were sent.
  int count(std::string_view category) const;
};

class RecordingPush : public PushService {
 public:
  bool supported = true;
  bool notifications = true;
  CallLog log;

  bool isSupported() const override { return supported; }
  bool notificationsAvailable() const override { return notifications; }
  void registerDevice(const std::string& appId, const std::string& projectNumber, bool autoRegister) override;
};

class RecordingSocial : public SocialService {
 public:
  bool supported = true;
  bool loggedIn = false;
  CallLog log;
  Listeners listeners;

  bool isSupported() const override { return supported; }
  void initialise(const std::string& appId, const std::string& urlSchemeSuffix) override;
  void setListeners(Listeners l) override;
  bool isLoggedIn() const override { return loggedIn; }
  void logIn(const std::vector<std::string>& permissions) override;
  void shareDialog(const ShareContent& content, std::function<void(ShareResult)> done) override;

  // The service's side. A share answer ends the open dialog; without one it does nothing.
  void logInSucceeds();
  void logInCancelled();
  void logInFails(const std::string& error);
  void logOut();
  bool shareOpen() const { return static_cast<bool>(pendingShare_); }
  void answerShare(ShareResult result);

 private:
  std::function<void(ShareResult)> pendingShare_;
};

class RecordingGameServices : public GameServices {
 public:
  bool supported = true;
  bool signedIn = false;
  std::string playerId = "player-1";
  CallLog log;
  Listeners listeners;
  std::vector<std::int64_t> submittedScores;

  bool isSupported() const override { return supported; }
  void setListeners(Listeners l) override;
  void signIn() override;
  bool isSignedIn() const override { return signedIn; }
  std::string currentPlayerId() const override { return signedIn ? playerId : std::string(); }
  void submitScore(const std::string& leaderboardId, std::int64_t score) override;
  void loadScores(const std::string& leaderboardId, ScoreSpan span, bool playerCentered) override;
  void loadLeaderboards() override;
  void showLeaderboard(const std::string& leaderboardId) override;

  // The service's side: a sign-in asked for earlier (or none) succeeds or fails.
  void signInSucceeds();
  void signInFails(const std::string& error);
  void signOut();
};

class RecordingRating : public RatingService {
 public:
  bool supported = true;
  bool rated = false;
  CallLog log;

  bool isSupported() const override { return supported; }
  void setup(const std::string& appId, const std::string& title, const std::string& message) override;
  void setAutoPrompt(bool on) override;
  bool ratedThisVersion() const override { return rated; }
  void showPrompt(const std::string& title, const std::string& message) override;
  void openRatingPage() override;
};

class RecordingReachability : public Reachability {
 public:
  bool supported = true;
  CallLog log;

  bool isSupported() const override { return supported; }
  bool isReachable() const override { return reachable_; }
  void setChangeListener(std::function<void(bool)> onChange) override;

  // The service's side: the network comes or goes; listeners hear of every change.
  void setReachable(bool reachable);

 private:
  bool reachable_ = true;
  std::function<void(bool)> onChange_;
};

// All seven stand-ins, with the script form of their events.
class RecordingServices {
 public:
  RecordingAds ads;
  RecordingAnalytics analytics;
  RecordingPush push;
  RecordingSocial social;
  RecordingGameServices gameServices;
  RecordingRating rating;
  RecordingReachability reachability;

  // References to all seven, for the shell.
  Services services();

  // Plays one event of a service, as a script line "service NAME EVENT [ARGS]" names
  // it. Returns an empty text on success, else what was wrong. Services and events:
  //   ads presented | dismissed | rewarded
  //   social login | login-cancelled | login-failed | logout | share-finished |
  //          share-cancelled | share-failed
  //   gameservices signin | signin-failed | signout
  //   rating rated
  //   reachability online | offline
  //   push notifications-on | notifications-off
  //   any service: supported | unsupported
  std::string script(std::string_view service, std::string_view event, std::span<const std::string> args = {});

  // The names `script` takes, for help texts.
  static std::vector<std::string> serviceNames();
};

}  // namespace vr::services
