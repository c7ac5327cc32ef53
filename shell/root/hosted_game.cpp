// The life of a hosted game between its hand-over and the main menu: completion with
// the completed map and the promotion overlay, the way back to the grid, walkthrough
// pages, the in-game language change and the pause pop-up.
#include <string>

#include "platform/display/symbol_library.h"
#include "platform/sound/sound_player.h"
#include "shell/clips/language_label.h"
#include "shell/clips/language_panel.h"
#include "shell/config/addresses.h"
#include "shell/grid/grid_rules.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

// ---- completion ----

void ShellRootMc::shared_object(int n) {
  levelCompleteEvent(n);
  showPopup("socialPopUps");
  checkRFun();

  // The promotion overlay on the finished game's engine clip, until the engine shows
  // its start screen again or leaves the stage.
  removeOverlay();
  std::shared_ptr<MovieClip> overlay = library() ? library()->createClip("MoreGames") : nullptr;
  GameEngineClip* engine = engineClip();
  if (overlay && engine != nullptr) {
    MovieClip& clip = engine->clip();
    overlay->setPosition(kOverlayX, kOverlayY);
    clip.addChild(overlay);
    More = overlay;
    overlayOwner_ = std::static_pointer_cast<MovieClip>(clip.shared());
    overlayFrameWatch_ = clip.addEventListener(events::kEnterFrame, [this, &clip](Event&) {
      if (clip.currentLabel() == "start") removeOverlay();
    });
    overlayStageWatch_ = clip.addEventListener(events::kRemovedFromStage, [this](Event&) { removeOverlay(); });
  }

  if (n >= 1 && n <= kGameCount) state_.sharedobj.data.set(gameKey(n), true);
  state_.sharedobj3.set("completed", state_.sharedobj.data);
  Calc_total_levels();
  state_.sharedobj3.set("levels_completed_totally", std::to_string(state_.levels_completed_totally));
  if (services::supported(context_.services.gameServices)) submitScore();
  storeData1();
}

void ShellRootMc::removeOverlay() {
  if (auto owner = overlayOwner_.lock()) {
    if (overlayFrameWatch_ != 0) owner->removeEventListener(overlayFrameWatch_);
    if (overlayStageWatch_ != 0) owner->removeEventListener(overlayStageWatch_);
  }
  overlayFrameWatch_ = overlayStageWatch_ = 0;
  overlayOwner_.reset();
  if (More) {
    if (DisplayObjectContainer* parent = More->parent()) parent->removeChild(More.get());
    More.reset();
  }
}

// ---- back to the grid ----

void ShellRootMc::MainMenu() {
  if (context_.sound != nullptr) context_.sound->stopAll();
  if (gameLoaded()) {
    storeHostedGame();
    if (auto holder = clipNamed("MC1")) holder->removeChild(MainRefMc.get());
  }
  removeOverlay();
  MainRefMc.reset();
  gotoAndStop("gameselection");
}

// ---- walkthrough pages ----

void ShellRootMc::walkthroughFun(int n) {
  WalkthroughClicked(n);
  walkthorughNum = n;
  gotoWalkthroughPage();
}

void ShellRootMc::gotoWalkthroughPage() {
  int n = walkthorughNum;
  state_.setWalkthroughEnabled(n, true);
  if (n >= 1 && n <= kGameCount) state_.sharedobj3.set(walkthroughKey(n), true);
  storeData1();
  if (context_.settings != nullptr) openPage(walkthroughAddress(*context_.settings, n));
}

// ---- the in-game language change ----

void ShellRootMc::main_langfun() {
  if (GameEngineClip* engine = engineClip()) engine->clip().setVisible(false);
  if (auto cont = clipNamed("Titlecontinue5")) cont->setVisible(true);
  if (auto panel = clipNamed("languagePanel")) {
    panel->setVisible(true);
    if (auto* p = dynamic_cast<LanguagePanel*>(panel.get())) p->markChosen(state_.str3);
  }
}

void ShellRootMc::Titlecontinuefun15() {
  if (auto cont = clipNamed("Titlecontinue5")) cont->setVisible(false);
  if (auto panel = clipNamed("languagePanel")) panel->setVisible(false);
  if (GameEngineClip* engine = engineClip()) engine->clip().setVisible(true);
  if (GamePackageRoot* root = packageRoot()) root->getAccess(*this, obj, state_.languge);
  // The shell's other texts follow the new language.
  if (auto social = clipNamed("socialPopUps")) {
    social->gotoAndStop(2);
    relabel(social->childClip("txt"));
  }
  if (auto login = clipNamed("loginpopup")) login->gotoAndStop(2);
  if (auto exitPanel = clipNamed("exit_panel")) {
    for (const char* name : {"tx", "exit_btn", "install_breakof"}) relabel(exitPanel->childClip(name));
  }
}

// ---- the pause pop-up ----

void ShellRootMc::userIdele() { deActivate(); }

void ShellRootMc::deActivate() {
  if (context_.sound != nullptr) context_.sound->stopAll();
  showPopup("popupMc");
  if (GameEngineClip* engine = engineClip()) {
    engine->setPausevar(true);
    storeHostedGame();
  }
}

void ShellRootMc::continueFun() {
  if (auto popup = clipNamed("popupMc")) {
    popup->setVisible(false);
    relabel(popup->childClip("lanMc"));
  }
  if (GameEngineClip* engine = engineClip()) engine->soundreset();
}

void ShellRootMc::quitFun() {
  // Play since the last write is not lost: the game's record reaches the file first.
  storeHostedGame();
  exitApp();
}

}  // namespace vr::shell
