// The life of a hosted game between its hand-over and the main menu: completion with
// the completed map and the promotion overlay `MoreGames` on the end screen, the way
// back to the grid, walkthrough pages, and the pause pop-up `popupMc` when the app goes
// idle or to the background.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/events.h"
#include "shell/root/shell_part.h"

namespace vr::shell {

class HostedGame : ShellPart {
 public:
  explicit HostedGame(ShellRootMc& root) : ShellPart(root) {}
  ~HostedGame();

  // Start-up steps: user-idle after the idle threshold and deactivation pause the app;
  // the pause pop-up hidden, its `quit` and `continu` armed.
  void listenForPause();
  void armPausePopup();

  void shared_object(int n);
  void MainMenu();
  void walkthroughFun(int n);
  void gotoWalkthroughPage();
  void userIdele();
  void deActivate();
  void continueFun();
  void quitFun();

  // Removes the promotion overlay from the engine clip and ends its watches.
  void removeOverlay();
  bool overlayShown() const { return More_ != nullptr; }
  // Stores the engine's save record and writes the file, when a game is loaded.
  void storeHostedGame();

 private:
  std::shared_ptr<MovieClip> More_;  // the promotion overlay while it shows
  std::weak_ptr<MovieClip> overlayOwner_;
  ListenerId overlayFrameWatch_ = 0;
  ListenerId overlayStageWatch_ = 0;
  int walkthorughNum_ = 0;
  std::uint64_t lifecycleIdle_ = 0, lifecycleDeactivate_ = 0;
};

}  // namespace vr::shell
