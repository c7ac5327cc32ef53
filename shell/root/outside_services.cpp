// The shell's use of the outside services: every call is guarded by the service's
// "supported" test and skipped where it fails; results and failures are ignored, except
// for the two notices (the sign-in pop-up and the offline notice).
#include <string>

#include "platform/browser/browser.h"
#include "platform/config/build_settings.h"
#include "shell/config/addresses.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

using services::supported;

namespace {

std::string setting(const config::BuildSettings* settings, std::string_view key) {
  return settings != nullptr ? settings->text(key) : std::string();
}

}  // namespace

// ---- ads (rewarded videos only) ----

void ShellRootMc::a_startFun() {
  services::AdService* ads = context_.services.ads;
  if (!supported(ads)) return;
  ads->initialise(setting(context_.settings, "ads.app.id"));
  ads->setListeners({[this] { onScreenPresented(); }, [this] { onScreenDismissed(); },
                     [this] { onRewardedVideoRewarded(); }});
}

void ShellRootMc::displayIncentivizedAd() {
  services::AdService* ads = context_.services.ads;
  if (!supported(ads)) return;
  try {
    ads->loadRewardedVideo(setting(context_.settings, "ads.rewarded.unit"), true);
  } catch (...) {
    // A service that throws changes nothing: no video, no pause, no coins.
  }
}

void ShellRootMc::onScreenPresented() { deActivate(); }
void ShellRootMc::onScreenDismissed() { continueFun(); }
void ShellRootMc::onRewardedVideoRewarded() { doWatchVideoAction(); }

// ---- analytics ----

void ShellRootMc::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                            std::int64_t value) {
  services::Analytics* analytics = context_.services.analytics;
  if (!supported(analytics)) return;
  analytics->event(category, action, label, value);
}

void ShellRootMc::levelLoadingEvent(int n) {
  sendEvent("Vorarevir-Levelloading", "Level" + std::to_string(n), "LevelNum" + std::to_string(n), n);
}

void ShellRootMc::levelCompleteEvent(int n) {
  sendEvent("Vorarevir-LevelComplete", "Level" + std::to_string(n), "LevelNum" + std::to_string(n), n);
}

void ShellRootMc::languageSelectedEvent() {
  sendEvent("Vorarevir-LangageSelected", state_.languge, "LevelNum" + state_.languge, 1);
}

void ShellRootMc::WalkthroughClicked(int n) {
  sendEvent("Vorarevir-WalkthroughClicked", "Level" + std::to_string(n), "walkthroudh", 75);
}

void ShellRootMc::dailygiftOpen(int n) { sendEvent("Vorarevir-dailygiftOpen", "Gift" + std::to_string(n), "Gift", 1); }

void ShellRootMc::LeaderboadClicked() {
  sendEvent("Vorarevir-LeaderboadClicked", "lEVEL" + std::to_string(state_.ssst), "LeaderboadClicked", 1);
}

void ShellRootMc::MoreGamesClicked(int n, const std::string& source) {
  sendEvent("Vorarevir-MoreGamesClicked", source + "=====" + std::to_string(n), "MoreGamesClicked", 1);
}

void ShellRootMc::startAnalytics() {
  services::Analytics* analytics = context_.services.analytics;
  if (!supported(analytics)) return;
  analytics->start(setting(context_.settings, "analytics.tracking.id"));
  analytics->screenView("Vorarevir-homes creen");
}

// ---- push ----

void ShellRootMc::registerPush() {
  services::PushService* push = context_.services.push;
  if (!supported(push) || !push->notificationsAvailable()) return;
  push->registerDevice(setting(context_.settings, "push.app.id"), setting(context_.settings, "push.project.number"),
                       true);
}

// ---- the social service (log-in and share: the share reward comes with the coins) ----

void ShellRootMc::start_facebook() {
  if (!supported(context_.services.social)) return;
  createfacefook();
}

void ShellRootMc::createfacefook() {
  services::SocialService* social = context_.services.social;
  if (!supported(social)) return;
  social->initialise(setting(context_.settings, "facebook.app.id"), "");
  // Logged in, logged out, cancelled and failed are all left alone.
  social->setListeners({});
}

// ---- game services with one leaderboard ----

void ShellRootMc::setUpGameServices() {
  services::GameServices* games = context_.services.gameServices;
  if (!supported(games)) return;
  services::GameServices::Listeners listeners;
  listeners.onSignedIn = [this] { onSignedIn(); };
  games->setListeners(std::move(listeners));
  login_bgn();
}

void ShellRootMc::login_bgn() {
  if (supported(context_.services.gameServices)) signIn();
}

void ShellRootMc::signIn() {
  if (supported(context_.services.gameServices)) context_.services.gameServices->signIn();
}

void ShellRootMc::onSignedIn() {
  if (auto popup = clipNamed("loginpopup")) popup->setVisible(false);
  if (services::GameServices* games = context_.services.gameServices) (void)games->currentPlayerId();
  submitScore();
  loadScores();
}

bool ShellRootMc::checkSignedIn() {
  services::GameServices* games = context_.services.gameServices;
  if (supported(games) && games->isSignedIn()) return true;
  showPopup("loginpopup");
  return false;
}

void ShellRootMc::submitScore() {
  if (!checkSignedIn()) return;
  context_.services.gameServices->submitScore(setting(context_.settings, "leaderboard.id"),
                                              state_.levels_completed_totally);
}

void ShellRootMc::loadScores() {
  if (!checkSignedIn()) return;
  context_.services.gameServices->loadScores(setting(context_.settings, "leaderboard.id"),
                                             services::ScoreSpan::AllTime, false);
}

void ShellRootMc::loadLeaderboards() {
  if (!checkSignedIn()) return;
  context_.services.gameServices->loadLeaderboards();
}

void ShellRootMc::loadleaderboad() {
  if (supported(context_.services.gameServices)) loadLeaderboards();
}

void ShellRootMc::showAllLeaderboards() {
  if (!checkSignedIn()) return;
  context_.services.gameServices->showLeaderboard(setting(context_.settings, "leaderboard.id"));
}

void ShellRootMc::showLeaderBoard() {
  if (!supported(context_.services.gameServices)) return;
  loadleaderboad();
  showAllLeaderboards();
  loadScores();
  LeaderboadClicked();
}

void ShellRootMc::login() {
  if (supported(context_.services.gameServices)) signIn();
}

// ---- the store rating prompt ----

void ShellRootMc::setUpRating() {
  services::RatingService* rating = context_.services.rating;
  if (!supported(rating)) return;
  rating->setup("", "Rate This App", "If you like this app, Please rate it 5 stars!");
  rating->setAutoPrompt(false);
}

void ShellRootMc::checkRFun() {
  services::RatingService* rating = context_.services.rating;
  if (!supported(rating) || rating->ratedThisVersion()) return;
  rating->showPrompt("Rate This App", "Please rate this if you like it!");
}

void ShellRootMc::rFun() { Ratingfun1(); }

void ShellRootMc::Ratingfun1() {
  if (supported(context_.services.rating)) context_.services.rating->openRatingPage();
}

// ---- network reachability ----

void ShellRootMc::setUpReachability() {
  services::Reachability* net = context_.services.reachability;
  if (!supported(net)) return;
  checkNetworkAvailable();
  net->setChangeListener([this](bool reachable) { onNetworkChanged(reachable); });
}

void ShellRootMc::checkNetworkAvailable() {
  services::Reachability* net = context_.services.reachability;
  if (!supported(net) || net->isReachable()) return;
  showPopup("internetPopup");
}

void ShellRootMc::onNetworkChanged(bool reachable) {
  if (!reachable) return showPopup("internetPopup");
  if (auto popup = clipNamed("internetPopup")) popup->setVisible(false);
}

// ---- pages ----

void ShellRootMc::openPage(const std::string& address) {
  // Only http and https addresses built from settings reach the browser.
  if (context_.browser == nullptr || !isWebAddress(address)) return;
  context_.browser->open(address);
}

}  // namespace vr::shell
