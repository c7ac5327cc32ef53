// Game services with one leaderboard: sign-in, score submission, score and
// leaderboard loads, and the service's own leaderboard view.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vr::services {

enum class ScoreSpan { AllTime, Weekly, Daily };

class GameServices {
 public:
  // Events of the service. Only sign-in success is acted on by the shell; the others
  // may be left empty.
  struct Listeners {
    std::function<void()> onSignedIn = {};
    std::function<void(const std::string& error)> onSignInFailed = {};
    std::function<void()> onSignedOut = {};
    std::function<void()> onScoreSubmitted = {};
    std::function<void(const std::string& error)> onScoreSubmitFailed = {};
    std::function<void()> onLeaderboardViewDismissed = {};
    std::function<void()> onLeaderboardsLoaded = {};
    std::function<void(const std::string& error)> onLeaderboardsLoadFailed = {};
    std::function<void()> onScoresLoaded = {};
    std::function<void(const std::string& error)> onScoresLoadFailed = {};
  };

  virtual ~GameServices() = default;

  virtual bool isSupported() const = 0;
  virtual void setListeners(Listeners listeners) = 0;
  virtual void signIn() = 0;
  virtual bool isSignedIn() const = 0;
  // The signed-in player's id, empty when signed out.
  virtual std::string currentPlayerId() const = 0;
  virtual void submitScore(const std::string& leaderboardId, std::int64_t score) = 0;
  virtual void loadScores(const std::string& leaderboardId, ScoreSpan span, bool playerCentered) = 0;
  virtual void loadLeaderboards() = 0;
  virtual void showLeaderboard(const std::string& leaderboardId) = 0;
};

}  // namespace vr::services
