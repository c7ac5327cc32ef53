/*
 * Acts as a game service for one local player. Results reach the listeners through runtime timers,
 * after the call that asked for them has returned. signedIn_ decides between success and failure,
 * and best_ feeds the leaderboard dialog. Leaderboard ids are ignored, so a single best score
 * stands for every board.
 */
#include "platform/services/desktop/desktop_game_services.h"

#include <algorithm>

#include "platform/display/runtime.h"
#include "platform/services/desktop/service_dialog.h"

namespace vr::services {

DesktopGameServices::DesktopGameServices(Runtime& runtime) : runtime_(runtime) {}

DesktopGameServices::~DesktopGameServices() {
  if (dialog_) dialog_->close();
}

// The 1 ms timer lets the caller finish before its listener runs, so a listener is not entered
// from inside the request.
void DesktopGameServices::later(std::function<void()> fn) {
  // Bound to this service's life: nothing fires once it is gone.
  runtime_.setTimeout(1, std::move(fn), Binding::to(alive_));
}

void DesktopGameServices::setListeners(Listeners listeners) { listeners_ = std::move(listeners); }

void DesktopGameServices::signIn() {
  if (signedIn_ || signingIn_) {
    // Already signed in: the listener is told again. While a sign-in is still under way nothing is
    // added, as its own timer will report.
    if (signedIn_) later([this] {
        if (listeners_.onSignedIn) listeners_.onSignedIn();
      });
    return;
  }
  signingIn_ = true;
  runtime_.setTimeout(
      kSignInMs,
      [this] {
        signingIn_ = false;
        signedIn_ = true;
        if (listeners_.onSignedIn) listeners_.onSignedIn();
      },
      Binding::to(alive_));
}

void DesktopGameServices::submitScore(const std::string& leaderboardId, std::int64_t score) {
  (void)leaderboardId;
  // Tested at the time of the call, so a score sent during sign-in fails and is not kept.
  if (!signedIn_) {
    later([this] {
      if (listeners_.onScoreSubmitFailed) listeners_.onScoreSubmitFailed("not signed in");
    });
    return;
  }
  // A lower score leaves the best as it was: 7 and then 5 keeps 7, and both are reported as
  // submitted.
  best_ = std::max(best_, score);
  later([this] {
    if (listeners_.onScoreSubmitted) listeners_.onScoreSubmitted();
  });
}

void DesktopGameServices::loadScores(const std::string& leaderboardId, ScoreSpan span, bool playerCentered) {
  (void)leaderboardId;
  (void)span;
  (void)playerCentered;
  later([this] {
    // Tested when the timer fires, unlike in submitScore, so a load asked for just before sign-in
    // completes can still succeed.
    if (signedIn_) {
      if (listeners_.onScoresLoaded) listeners_.onScoresLoaded();
    } else if (listeners_.onScoresLoadFailed) {
      listeners_.onScoresLoadFailed("not signed in");
    }
  });
}

void DesktopGameServices::loadLeaderboards() {
  later([this] {
    if (signedIn_) {
      if (listeners_.onLeaderboardsLoaded) listeners_.onLeaderboardsLoaded();
    } else if (listeners_.onLeaderboardsLoadFailed) {
      listeners_.onLeaderboardsLoadFailed("not signed in");
    }
  });
}

void DesktopGameServices::showLeaderboard(const std::string& leaderboardId) {
  (void)leaderboardId;
  if (!signedIn_ || dialog_) return;
  // -1 means that no score has come yet; a score of 0 is a real one and is shown.
  std::string body = best_ < 0 ? std::string("No score yet.")
                               : "Games completed\nYou (local player): " + std::to_string(best_);
  dialog_ = ServiceDialog::make("desktopLeaderboard", "Leaderboard", body,
                                {{"closeLeaderboard", "Close", [this] {
                                    // Emptying dialog_ first makes leaderboardShown() false by the
                                    // time the listener runs, while the local pointer keeps the
                                    // dialog alive through close().
                                    std::shared_ptr<ServiceDialog> d = std::move(dialog_);
                                    dialog_.reset();
                                    d->close();
                                    if (listeners_.onLeaderboardViewDismissed) listeners_.onLeaderboardViewDismissed();
                                  }}});
  dialog_->show(runtime_.stage());
}

}  // namespace vr::services
