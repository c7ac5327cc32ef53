/*
 * Covers a running game from completion to the return to the grid. listenForPause routes idle and
 * deactivation events to deActivate, which pauses the engine and stores its record; the buttons
 * armed by armPausePopup then lead to continueFun or quitFun. shared_object records a finished
 * game and hangs the overlay on the engine clip. More_, overlayOwner_ and the two watch ids
 * describe that one overlay and are cleared together in removeOverlay. The engine is reached
 * through the package host, so its record must be stored before the package is taken down.
 */
#include "shell/root/hosted_game.h"

#include <string>

#include "platform/config/build_settings.h"
#include "platform/display/runtime.h"
#include "platform/display/symbol_library.h"
#include "platform/sound/sound_player.h"
#include "shell/config/addresses.h"
#include "shell/grid/grid_rules.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

HostedGame::~HostedGame() {
  // The overlay's watches on the engine clip capture this object, so they must end before it does.
  if (More_) removeOverlay();
  if (Runtime* rt = root().runtime()) {
    rt->lifecycle().off(lifecycleIdle_);
    rt->lifecycle().off(lifecycleDeactivate_);
  }
}

// ---- start-up ----

void HostedGame::listenForPause() {
  Runtime* rt = root().runtime();
  if (rt == nullptr) return;
  // Without settings the threshold is 40. A repeated call sets the threshold again, but a non-zero
  // id keeps the same handler from being registered twice.
  double idle = settings() != nullptr ? static_cast<double>(settings()->integer("idle.seconds")) : 40;
  rt->lifecycle().setIdleThreshold(idle);
  if (lifecycleIdle_ == 0) lifecycleIdle_ = rt->lifecycle().on(Lifecycle::Event::UserIdle, [this] { userIdele(); });
  if (lifecycleDeactivate_ == 0) {
    lifecycleDeactivate_ = rt->lifecycle().on(Lifecycle::Event::Deactivate, [this] { deActivate(); });
  }
}

void HostedGame::armPausePopup() {
  auto popup = clipNamed("popupMc");
  if (!popup) return;
  popup->setVisible(false);
  if (auto quit = popup->child("quit")) {
    quit->setButtonMode(true);
    quit->addEventListener(events::kMouseDown, [this](Event&) { quitFun(); });
  }
  if (auto continu = popup->child("continu")) {
    continu->setButtonMode(true);
    continu->addEventListener(events::kMouseDown, [this](Event&) { continueFun(); });
  }
}

// ---- completion ----

void HostedGame::shared_object(int n) {
  root().analytics().levelCompleteEvent(n);
  root().showPopup("socialPopUps");
  root().services().checkRFun();

  // The promotion overlay on the finished game's engine clip, until the engine shows
  // its start screen again or leaves the stage.
  removeOverlay();
  std::shared_ptr<MovieClip> overlay = root().library() ? root().library()->createClip("MoreGames") : nullptr;
  GameEngineClip* engine = root().packageHost().engineClip();
  if (overlay && engine != nullptr) {
    MovieClip& clip = engine->clip();
    overlay->setPosition(ShellRootMc::kOverlayX, ShellRootMc::kOverlayY);
    clip.addChild(overlay);
    More_ = overlay;
    // Held weakly, so that watching the engine clip does not prolong its life.
    overlayOwner_ = std::static_pointer_cast<MovieClip>(clip.shared());
    overlayFrameWatch_ = clip.addEventListener(events::kEnterFrame, [this, &clip](Event&) {
      if (clip.currentLabel() == "start") removeOverlay();
    });
    overlayStageWatch_ = clip.addEventListener(events::kRemovedFromStage, [this](Event&) { removeOverlay(); });
  }

  // The range test guards the per-game flag alone: n = 0 or kGameCount + 1 sets no key, while the
  // map is still copied and the totals recounted. The flag goes in before the recount, and the
  // total is read after it.
  if (n >= 1 && n <= kGameCount) st().sharedobj.data.set(gameKey(n), true);
  st().sharedobj3.set("completed", st().sharedobj.data);
  root().grid().Calc_total_levels();
  st().sharedobj3.set("levels_completed_totally", std::to_string(st().levels_completed_totally));
  // Tested here because checkSignedIn, reached through submitScore, would show the sign-in pop-up
  // for an unsupported service as well.
  if (services::supported(context().services.gameServices)) root().services().submitScore();
  storeData1();
}

// With no overlay up, the ids are 0 and More_ is null, so a repeated call changes nothing.
void HostedGame::removeOverlay() {
  if (auto owner = overlayOwner_.lock()) {
    if (overlayFrameWatch_ != 0) owner->removeEventListener(overlayFrameWatch_);
    if (overlayStageWatch_ != 0) owner->removeEventListener(overlayStageWatch_);
  }
  overlayFrameWatch_ = overlayStageWatch_ = 0;
  overlayOwner_.reset();
  if (More_) {
    if (DisplayObjectContainer* parent = More_->parent()) parent->removeChild(More_.get());
    More_.reset();
  }
}

// ---- back to the grid ----

void HostedGame::MainMenu() {
  if (context().sound != nullptr) context().sound->stopAll();
  PackageHost& host = root().packageHost();
  if (host.gameLoaded()) {
    // engineClip finds the engine only while the package hangs in MC1, so the record is stored
    // first, the package removed next, and the host's own reference dropped last.
    storeHostedGame();
    host.removePackage();
  }
  removeOverlay();
  host.forgetPackage();
  root().gotoAndStop("gameselection");
}

// ---- walkthrough pages ----

void HostedGame::walkthroughFun(int n) {
  root().analytics().WalkthroughClicked(n);
  walkthorughNum_ = n;
  gotoWalkthroughPage();
}

void HostedGame::gotoWalkthroughPage() {
  int n = walkthorughNum_;
  st().setWalkthroughEnabled(n, true);
  if (n >= 1 && n <= kGameCount) st().sharedobj3.set(walkthroughKey(n), true);
  // The mark is written before the browser opens, since opening a page can send the app to the
  // background.
  storeData1();
  if (settings() != nullptr) root().services().openPage(walkthroughAddress(*settings(), n));
}

// ---- the pause pop-up ----

void HostedGame::userIdele() { deActivate(); }

void HostedGame::deActivate() {
  if (context().sound != nullptr) context().sound->stopAll();
  root().showPopup("popupMc");
  if (GameEngineClip* engine = root().packageHost().engineClip()) {
    engine->setPausevar(true);
    storeHostedGame();
  }
}

// Also runs when a video ad is dismissed, which closes the pop-up that deActivate raised when the
// ad appeared.
void HostedGame::continueFun() {
  if (auto popup = clipNamed("popupMc")) {
    popup->setVisible(false);
    relabel(popup->childClip("lanMc"));
  }
  if (GameEngineClip* engine = root().packageHost().engineClip()) engine->soundreset();
}

void HostedGame::quitFun() {
  // Play since the last write is not lost: the game's record reaches the file first.
  storeHostedGame();
  root().exitApp();
}

void HostedGame::storeHostedGame() {
  if (GameEngineClip* engine = root().packageHost().engineClip()) storeData1(engine->saveRecord());
}

}  // namespace vr::shell
