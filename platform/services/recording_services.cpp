#include "platform/services/recording_services.h"

#include <functional>
#include <string>

namespace vr::services {

namespace {

std::string boolText(bool b) { return b ? "true" : "false"; }

// Listeners may be left empty, and calling an empty std::function throws. Those that take an error
// text are tested where they are called.
template <class F>
void fire(const F& f) {
  if (f) f();
}

}  // namespace

// Ending the prefix with "(" picks out one method: "loadScores(" counts just those calls, while
// "load" counts loadLeaderboards() as well. An empty prefix counts them all.
int CallLog::count(std::string_view prefix) const {
  int n = 0;
  for (const std::string& c : calls_) {
    if (std::string_view(c).starts_with(prefix)) ++n;
  }
  return n;
}

// Ads

void RecordingAds::initialise(const std::string& appId) { log.add("initialise(" + appId + ")"); }

void RecordingAds::setListeners(Listeners l) {
  log.add("setListeners()");
  // The whole set is replaced, so a callback left empty in the new one is gone.
  listeners = std::move(l);
}

void RecordingAds::loadRewardedVideo(const std::string& adUnitId, bool showWhenLoaded) {
  // showWhenLoaded is just recorded: no video appears until present() is called.
  log.add("loadRewardedVideo(" + adUnitId + "," + boolText(showWhenLoaded) + ")");
}

// These three are independent and keep no state, so the caller chooses the order and can play a
// reward without a presentation.
void RecordingAds::present() { fire(listeners.onScreenPresented); }
void RecordingAds::dismiss() { fire(listeners.onScreenDismissed); }
void RecordingAds::reward() { fire(listeners.onRewardedVideoRewarded); }

// Analytics

void RecordingAnalytics::start(const std::string& trackingId) { log.add("start(" + trackingId + ")"); }

void RecordingAnalytics::screenView(const std::string& name) {
  log.add("screenView(" + name + ")");
  screenViews.push_back(name);
}

void RecordingAnalytics::event(const std::string& category, const std::string& action, const std::string& label,
                               std::int64_t value) {
  // The text alone can be ambiguous, since a label "a,b" logs as two fields. The entry in events
  // keeps the fields apart.
  log.add("event(" + category + "," + action + "," + label + "," + std::to_string(value) + ")");
  events.push_back({category, action, label, value});
}

// Matches the whole category, unlike CallLog::count(), which matches a prefix.
int RecordingAnalytics::count(std::string_view category) const {
  int n = 0;
  for (const Event& e : events) {
    if (e.category == category) ++n;
  }
  return n;
}

// Push

void RecordingPush::registerDevice(const std::string& appId, const std::string& projectNumber, bool autoRegister) {
  log.add("registerDevice(" + appId + "," + projectNumber + "," + boolText(autoRegister) + ")");
}

// Social

void RecordingSocial::initialise(const std::string& appId, const std::string& urlSchemeSuffix) {
  log.add("initialise(" + appId + "," + urlSchemeSuffix + ")");
}

void RecordingSocial::setListeners(Listeners l) {
  log.add("setListeners()");
  listeners = std::move(l);
}

void RecordingSocial::logIn(const std::vector<std::string>& permissions) {
  std::string list;
  // {"email", "friends"} logs as "logIn(email,friends)" and an empty list as "logIn()".
  for (const std::string& p : permissions) list += (list.empty() ? "" : ",") + p;
  log.add("logIn(" + list + ")");
}

void RecordingSocial::shareDialog(const ShareContent& content, std::function<void(ShareResult)> done) {
  log.add("shareDialog(" + content.title + "," + content.caption + "," + content.link + "," + content.imageUrl + ")");
  // One share is held at a time: a further call before answerShare() replaces the callback. An
  // empty done leaves shareOpen() false.
  pendingShare_ = std::move(done);
}

void RecordingSocial::logInSucceeds() {
  // The flag changes before the listener runs, so isLoggedIn() already gives the new state inside
  // it; logOut() keeps the same order.
  loggedIn = true;
  fire(listeners.onLoggedIn);
}

void RecordingSocial::logInCancelled() { fire(listeners.onLogInCancelled); }

// Leaves loggedIn as it was, so a failure played after a success does not log out.
void RecordingSocial::logInFails(const std::string& error) {
  if (listeners.onLogInFailed) listeners.onLogInFailed(error);
}

void RecordingSocial::logOut() {
  loggedIn = false;
  fire(listeners.onLoggedOut);
}

void RecordingSocial::answerShare(ShareResult result) {
  if (!pendingShare_) return;
  // The dialog is over before its outcome is told, so the callback may open another.
  auto done = std::move(pendingShare_);
  // A moved-from std::function has no specified content, so it is emptied explicitly; shareOpen()
  // depends on that.
  pendingShare_ = nullptr;
  done(result);
}

// Game services

void RecordingGameServices::setListeners(Listeners l) {
  log.add("setListeners()");
  listeners = std::move(l);
}

void RecordingGameServices::signIn() { log.add("signIn()"); }

void RecordingGameServices::submitScore(const std::string& leaderboardId, std::int64_t score) {
  log.add("submitScore(" + leaderboardId + "," + std::to_string(score) + ")");
  // Keeps the bare number in call order; the leaderboard id is found in the log alone.
  submittedScores.push_back(score);
}

void RecordingGameServices::loadScores(const std::string& leaderboardId, ScoreSpan span, bool playerCentered) {
  const char* spanText = span == ScoreSpan::AllTime ? "allTime" : span == ScoreSpan::Weekly ? "weekly" : "daily";
  log.add("loadScores(" + leaderboardId + "," + spanText + "," + boolText(playerCentered) + ")");
}

void RecordingGameServices::loadLeaderboards() { log.add("loadLeaderboards()"); }

void RecordingGameServices::showLeaderboard(const std::string& leaderboardId) {
  log.add("showLeaderboard(" + leaderboardId + ")");
}

void RecordingGameServices::signInSucceeds() {
  // currentPlayerId() depends on this flag, so the listener can already read the id. In signOut()
  // the flag falls first, and the id is empty by the time onSignedOut runs.
  signedIn = true;
  fire(listeners.onSignedIn);
}

void RecordingGameServices::signInFails(const std::string& error) {
  if (listeners.onSignInFailed) listeners.onSignInFailed(error);
}

void RecordingGameServices::signOut() {
  signedIn = false;
  fire(listeners.onSignedOut);
}

// Rating

void RecordingRating::setup(const std::string& appId, const std::string& title, const std::string& message) {
  log.add("setup(" + appId + "," + title + "," + message + ")");
}

void RecordingRating::setAutoPrompt(bool on) { log.add("setAutoPrompt(" + boolText(on) + ")"); }

void RecordingRating::showPrompt(const std::string& title, const std::string& message) {
  log.add("showPrompt(" + title + "," + message + ")");
}

void RecordingRating::openRatingPage() { log.add("openRatingPage()"); }

// Reachability

void RecordingReachability::setChangeListener(std::function<void(bool)> onChange) {
  log.add("setChangeListener()");
  // The current state is not reported to a new listener; it hears of the next change.
  onChange_ = std::move(onChange);
}

void RecordingReachability::setReachable(bool reachable) {
  // Compared before the old state is overwritten. The state starts as true, so a first
  // setReachable(true) tells nobody, while setReachable(false) does.
  bool changed = reachable != reachable_;
  reachable_ = reachable;
  if (changed && onChange_) onChange_(reachable);
}

// The bundle

Services RecordingServices::services() {
  // Made from the addresses of this object's members, so the bundle has to outlive the users of
  // the result.
  return {&ads, &analytics, &push, &social, &gameServices, &rating, &reachability};
}

// The order matters: script() uses a name's position here as its index into supportFlags.
std::vector<std::string> RecordingServices::serviceNames() {
  return {"ads", "analytics", "push", "social", "gameservices", "rating", "reachability"};
}

// Checks in turn the service name, the support switch, an open share for share answers, and last
// the event table. The first that applies decides the returned text.
std::string RecordingServices::script(std::string_view service, std::string_view event,
                                      std::span<const std::string> args) {
  // Just the first argument is used, as the error text of login-failed and signin-failed; without
  // one the error is "test".
  const std::string arg = args.empty() ? std::string("test") : args.front();
  using Action = std::function<void()>;
  struct Row {
    std::string_view service, event;
    Action action;
  };
  // The table is built anew on each call, and its actions refer to this object and to arg by
  // reference. Building it runs none of them; a new event needs just a row here.
  const Row rows[] = {
      {"ads", "presented", [&] { ads.present(); }},
      {"ads", "dismissed", [&] { ads.dismiss(); }},
      {"ads", "rewarded", [&] { ads.reward(); }},
      {"push", "notifications-on", [&] { push.notifications = true; }},
      {"push", "notifications-off", [&] { push.notifications = false; }},
      {"social", "login", [&] { social.logInSucceeds(); }},
      {"social", "login-cancelled", [&] { social.logInCancelled(); }},
      {"social", "login-failed", [&] { social.logInFails(arg); }},
      {"social", "logout", [&] { social.logOut(); }},
      {"social", "share-finished", [&] { social.answerShare(ShareResult::Finished); }},
      {"social", "share-cancelled", [&] { social.answerShare(ShareResult::Cancelled); }},
      {"social", "share-failed", [&] { social.answerShare(ShareResult::Failed); }},
      {"gameservices", "signin", [&] { gameServices.signInSucceeds(); }},
      {"gameservices", "signin-failed", [&] { gameServices.signInFails(arg); }},
      {"gameservices", "signout", [&] { gameServices.signOut(); }},
      {"rating", "rated", [&] { rating.rated = true; }},
      {"reachability", "online", [&] { reachability.setReachable(true); }},
      {"reachability", "offline", [&] { reachability.setReachable(false); }},
  };
  // Has to keep the order of serviceNames(): "push" is at index 2 in both. A new service needs an
  // entry in each.
  bool* supportFlags[] = {&ads.supported,          &analytics.supported, &push.supported,
                          &social.supported,       &gameServices.supported, &rating.supported,
                          &reachability.supported};

  const std::vector<std::string> names = serviceNames();
  std::size_t index = 0;
  while (index < names.size() && names[index] != service) ++index;
  if (index == names.size()) {
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    return "unknown service '" + std::string(service) + "' (known: " + list + ")";
  }
  // Handled ahead of the table, so the two events work for all services without rows of their own.
  if (event == "supported" || event == "unsupported") {
    *supportFlags[index] = event == "supported";
    return "";
  }
  // answerShare() silently does nothing without a pending share, so this test is what lets a
  // script learn of it. It goes by the prefix, so a misspelt "share-done" also gets this answer
  // while no share is open.
  if (service == "social" && event.starts_with("share-") && !social.shareOpen()) return "no share dialog is open";
  for (const Row& row : rows) {
    // Both names have to match: "login" belongs to social, so asking ads for it ends in the
    // unknown event text.
    if (row.service == service && row.event == event) {
      row.action();
      return "";
    }
  }
  // Analytics has no rows, so whatever it is asked beyond the support switch ends here.
  return "unknown event '" + std::string(event) + "' of service '" + std::string(service) + "'";
}

}  // namespace vr::services
