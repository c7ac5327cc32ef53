/*
 * Connects the optional platform services to the shell. The set-up methods initialise a service or
 * give it listeners, and events then travel back: an ad pauses and resumes the hosted game, a
 * reward goes to the coins, and a sign-in submits and loads scores. Score and leaderboard calls
 * pass through checkSignedIn, which either proves the service usable or raises the sign-in pop-up.
 * The listeners capture this object by raw pointer, so the destructor has to detach them.
 */
#include "shell/root/outside_services.h"

#include "platform/browser/browser.h"
#include "platform/config/build_settings.h"
#include "shell/clips/popups.h"
#include "shell/config/addresses.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

using services::supported;

namespace {

// Without settings a service receives an empty string for its id.
std::string setting(const config::BuildSettings* settings, std::string_view key) {
  return settings != nullptr ? settings->text(key) : std::string();
}

}  // namespace

OutsideServices::~OutsideServices() {
  const services::Services& s = context().services;
  // Ads, game services and reachability are the three whose listeners capture this object. The
  // social service was given empty listeners from the start.
  if (supported(s.ads)) s.ads->setListeners({});
  if (supported(s.gameServices)) s.gameServices->setListeners({});
  if (supported(s.reachability)) s.reachability->setChangeListener({});
}

// ---- ads (rewarded videos only) ----

void OutsideServices::a_startFun() {
  services::AdService* ads = context().services.ads;
  if (!supported(ads)) return;
  ads->initialise(setting(settings(), "ads.app.id"));
  // The listeners are matched by position: presented, dismissed, rewarded. Swapping the first two
  // would pause the game when the ad closes.
  ads->setListeners({[this] { onScreenPresented(); }, [this] { onScreenDismissed(); },
                     [this] { onRewardedVideoRewarded(); }});
}

void OutsideServices::displayIncentivizedAd() {
  services::AdService* ads = context().services.ads;
  if (!supported(ads)) return;
  try {
    ads->loadRewardedVideo(setting(settings(), "ads.rewarded.unit"), true);
  } catch (...) {
    // A service that throws changes nothing: no video, no pause, no coins.
  }
}

void OutsideServices::onScreenPresented() { root().hostedGame().deActivate(); }
void OutsideServices::onScreenDismissed() { root().hostedGame().continueFun(); }
void OutsideServices::onRewardedVideoRewarded() { root().coins().doWatchVideoAction(); }

// ---- push ----

void OutsideServices::registerPush() {
  services::PushService* push = context().services.push;
  if (!supported(push) || !push->notificationsAvailable()) return;
  push->registerDevice(setting(settings(), "push.app.id"), setting(settings(), "push.project.number"), true);
}

// ---- the social service (log-in and share: the share reward comes with the coins) ----

void OutsideServices::start_facebook() {
  if (!supported(context().services.social)) return;
  createfacefook();
}

void OutsideServices::createfacefook() {
  services::SocialService* social = context().services.social;
  if (!supported(social)) return;
  social->initialise(setting(settings(), "facebook.app.id"), "");
  // Logged in, logged out, cancelled and failed are all left alone.
  social->setListeners({});
}

// ---- game services with one leaderboard ----

void OutsideServices::setUpGameServices() {
  services::GameServices* games = context().services.gameServices;
  if (!supported(games)) return;
  services::GameServices::Listeners listeners;
  listeners.onSignedIn = [this] { onSignedIn(); };
  // The listener is in place before signing in, so that a sign-in answered at once is not missed.
  games->setListeners(std::move(listeners));
  login_bgn();
}

void OutsideServices::login_bgn() {
  if (supported(context().services.gameServices)) signIn();
}

void OutsideServices::signIn() {
  if (supported(context().services.gameServices)) context().services.gameServices->signIn();
}

// Reached by the service's event, not by a return from signIn. Both score calls ask for the
// sign-in state again.
void OutsideServices::onSignedIn() {
  if (auto popup = clipNamed("loginpopup")) popup->setVisible(false);
  if (services::GameServices* games = context().services.gameServices) (void)games->currentPlayerId();
  submitScore();
  loadScores();
}

// An unsupported service also gives false and raises the pop-up, so callers that should stay quiet
// test supported first, as showLeaderBoard does.
bool OutsideServices::checkSignedIn() {
  services::GameServices* games = context().services.gameServices;
  if (supported(games) && games->isSignedIn()) return true;
  root().showPopup("loginpopup");
  return false;
}

void OutsideServices::submitScore() {
  if (!checkSignedIn()) return;
  // A true checkSignedIn has already shown that the service is supported, so the pointer is used
  // without another test. The other leaderboard calls rely on the same rule.
  context().services.gameServices->submitScore(setting(settings(), "leaderboard.id"), st().levels_completed_totally);
}

void OutsideServices::loadScores() {
  if (!checkSignedIn()) return;
  context().services.gameServices->loadScores(setting(settings(), "leaderboard.id"), services::ScoreSpan::AllTime,
                                              false);
}

void OutsideServices::loadLeaderboards() {
  if (!checkSignedIn()) return;
  context().services.gameServices->loadLeaderboards();
}

void OutsideServices::loadleaderboad() {
  if (supported(context().services.gameServices)) loadLeaderboards();
}

void OutsideServices::showAllLeaderboards() {
  if (!checkSignedIn()) return;
  context().services.gameServices->showLeaderboard(setting(settings(), "leaderboard.id"));
}

void OutsideServices::showLeaderBoard() {
  if (!supported(context().services.gameServices)) return;
  // Each of the three steps checks the sign-in for itself. When signed out they end in the pop-up,
  // and the click is still reported to analytics.
  loadleaderboad();
  showAllLeaderboards();
  loadScores();
  root().analytics().LeaderboadClicked();
}

void OutsideServices::armLeaderboardButton() {
  armClick(root(), "mcgameSelect1", [this] { showLeaderBoard(); });
  if (auto board = clipNamed("mcgameSelect1")) relabel(board);
}

void OutsideServices::login() {
  if (supported(context().services.gameServices)) signIn();
}

// ---- the store rating prompt ----

void OutsideServices::setUpRating() {
  services::RatingService* rating = context().services.rating;
  if (!supported(rating)) return;
  rating->setup("", "Rate This App", "If you like this app, Please rate it 5 stars!");
  // With the automatic prompt off, the timing rests with checkRFun, which runs after a completed
  // game.
  rating->setAutoPrompt(false);
}

void OutsideServices::checkRFun() {
  services::RatingService* rating = context().services.rating;
  // Completions come again and again, so a player who has rated this version is not asked any
  // more.
  if (!supported(rating) || rating->ratedThisVersion()) return;
  rating->showPrompt("Rate This App", "Please rate this if you like it!");
}

void OutsideServices::rFun() { Ratingfun1(); }

void OutsideServices::Ratingfun1() {
  if (supported(context().services.rating)) context().services.rating->openRatingPage();
}

// ---- network reachability ----

void OutsideServices::setUpReachability() {
  services::Reachability* net = context().services.reachability;
  if (!supported(net)) return;
  // The listener reports changes, and an app that starts offline sees none, so the present state
  // is asked for once first.
  checkNetworkAvailable();
  net->setChangeListener([this](bool reachable) { onNetworkChanged(reachable); });
}

void OutsideServices::checkNetworkAvailable() {
  services::Reachability* net = context().services.reachability;
  if (!supported(net) || net->isReachable()) return;
  root().showPopup("internetPopup");
}

void OutsideServices::onNetworkChanged(bool reachable) {
  if (!reachable) return root().showPopup("internetPopup");
  // The notice takes itself down when the connection returns; the player need not close it.
  if (auto popup = clipNamed("internetPopup")) popup->setVisible(false);
}

// ---- pages ----

void OutsideServices::openPage(const std::string& address) {
  // Only http and https addresses built from settings reach the browser.
  if (context().browser == nullptr || !isWebAddress(address)) return;
  context().browser->open(address);
}

}  // namespace vr::shell
