// The shell's use of the outside services: the rewarded-video ads, push, the social
// service's start, game services with one leaderboard, the rating prompt, network
// reachability and the browser. Every call is guarded by the service's "supported"
// test and skipped where it fails; results and failures are ignored, except for the
// two notices (the sign-in pop-up `loginpopup` and the offline notice `internetPopup`).
#pragma once

#include <string>

#include "shell/root/shell_part.h"

namespace vr::shell {

class OutsideServices : ShellPart {
 public:
  explicit OutsideServices(ShellRootMc& root) : ShellPart(root) {}
  // The services outlive the root: none of their events may reach it any more.
  ~OutsideServices();

  // ---- ads (rewarded videos only) ----
  void a_startFun();
  void displayIncentivizedAd();
  void onScreenPresented();
  void onScreenDismissed();
  void onRewardedVideoRewarded();

  // ---- push and the social service (start-up steps) ----
  void registerPush();
  void start_facebook();
  void createfacefook();

  // ---- game services ----
  void setUpGameServices();
  void login_bgn();
  void signIn();
  void onSignedIn();
  bool checkSignedIn();
  void submitScore();
  void loadScores();
  void loadLeaderboards();
  void loadleaderboad();
  void showAllLeaderboards();
  void showLeaderBoard();
  // Game selection's entry: `mcgameSelect1` opens the leaderboard.
  void armLeaderboardButton();
  // `loginpopup`'s sign-in button.
  void login();

  // ---- the rating prompt ----
  void setUpRating();
  void checkRFun();
  void rFun();
  void Ratingfun1();

  // ---- reachability ----
  void setUpReachability();
  void checkNetworkAvailable();
  void onNetworkChanged(bool reachable);

  // Opens a web page built from settings; nothing opens for an empty address or one
  // that is not http(s).
  void openPage(const std::string& address);
};

}  // namespace vr::shell
