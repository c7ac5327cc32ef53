// Game services of the desktop: a local player who is signed in a moment after the
// app asks, and a local leaderboard that keeps the best score submitted and shows it
// in a dialog.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/services/game_services.h"

namespace vr {
class Runtime;
}

namespace vr::services {

class ServiceDialog;

class DesktopGameServices final : public GameServices {
 public:
  static constexpr double kSignInMs = 500;

  explicit DesktopGameServices(Runtime& runtime);
  ~DesktopGameServices() override;

  bool isSupported() const override { return true; }
  void setListeners(Listeners listeners) override;
  void signIn() override;
  bool isSignedIn() const override { return signedIn_; }
  std::string currentPlayerId() const override { return signedIn_ ? "local-player" : std::string(); }
  void submitScore(const std::string& leaderboardId, std::int64_t score) override;
  void loadScores(const std::string& leaderboardId, ScoreSpan span, bool playerCentered) override;
  void loadLeaderboards() override;
  void showLeaderboard(const std::string& leaderboardId) override;

  // The best score submitted in this run (-1: none yet).
  std::int64_t bestScore() const { return best_; }
  bool leaderboardShown() const { return dialog_ != nullptr; }

 private:
  void later(std::function<void()> fn);

  Runtime& runtime_;
  Listeners listeners_;
  bool signedIn_ = false;
  bool signingIn_ = false;
  std::int64_t best_ = -1;
  std::shared_ptr<ServiceDialog> dialog_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace vr::services
