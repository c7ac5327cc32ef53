/*
 * Runs the exit panel from the back key. A key press goes through buttonPressed, where
 * backKeyPress turns the stored count into a new count and a decision to show or hide;
 * exit_viewfun then prepares a panel that is showing. The panel's buttons lead to quitting,
 * staying or a store page. Quitting and staying set the count back to 0, so that it agrees with a
 * closed panel.
 */
#include "shell/root/back_key.h"

#include "platform/config/build_settings.h"
#include "platform/display/runtime.h"
#include "platform/display/stage.h"
#include "shell/clips/popups.h"
#include "shell/exit_panel/exit_panel_rules.h"
#include "shell/promotion/promotion_tables.h"
#include "shell/promotion/store_pages.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

// The listener captures this object, so it must leave the stage before the object is gone. A
// listener_ of 0 means none was attached.
BackKey::~BackKey() {
  if (Runtime* rt = root().runtime(); rt != nullptr && listener_ != 0) rt->stage().removeEventListener(listener_);
}

void BackKey::startUp() {
  Exit_count_ = 0;
  if (auto panel = clipNamed("exit_panel")) panel->setVisible(false);
  // The test for 0 keeps a repeated start-up from attaching a second listener, which would handle
  // each press twice.
  if (Runtime* rt = root().runtime(); rt != nullptr && listener_ == 0) {
    listener_ = rt->stage().addEventListener(events::kKeyDown, [this](Event& e) { buttonPressed(e); });
  }
}

void BackKey::buttonPressed(Event& e) {
  if (e.keyCode != keys::kBack) return;
  auto panel = clipNamed("exit_panel");
  if (!panel) return;
  BackKeyStep step = backKeyPress(Exit_count_);
  Exit_count_ = step.exitCount;
  if (step.show) {
    // Its texts, and its buttons' captions, in the current language.
    root().showPopup("exit_panel");
  } else if (step.hide) {
    panel->setVisible(false);
  }
  // Called after a hide as well, where it returns at once because the panel is no longer visible,
  // so no promotion frame is used up.
  exit_viewfun();
}

void BackKey::exit_viewfun() {
  auto panel = clipNamed("exit_panel");
  if (!panel || !panel->visible()) return;
  int frame = nextExitFrame(rate_count_);
  panel->gotoAndStop(1);
  armClick(*panel, "exit_btn", [this] { quitFun1(); });
  armClick(*panel, "enter_inside", [this] { Enter_in(); });
  // The move to the promotion frame comes before install_breakof is armed, and inst_breakoff later
  // reads this same frame to know which game is offered.
  panel->gotoAndStop(frame);
  armClick(*panel, "install_breakof", [this] { inst_breakoff(); });
}

void BackKey::quitFun1() {
  Exit_count_ = 0;
  // Play since the last write is not lost: the game's record reaches the file first,
  // as the main menu stores it.
  root().hostedGame().storeHostedGame();
  root().exitApp();
}

void BackKey::Enter_in() {
  // Without this reset the next back press would count as the second one and hide a panel that is
  // already hidden.
  Exit_count_ = 0;
  if (auto panel = clipNamed("exit_panel")) panel->setVisible(false);
}

void BackKey::inst_breakoff() {
  auto panel = clipNamed("exit_panel");
  if (!panel || settings() == nullptr) return;
  const ExitPromotion* promo = exitPromotion(panel->currentFrame());
  if (promo == nullptr) return;
  root().analytics().MoreGamesClicked(st().ssst, std::string(promo->source));
  // The game's word leads to a settings key, the key to the store id, and the id to the page. On
  // frame 3 that is Gallowmere through store.gallowmere.id.
  root().services().openPage(storePage(*settings(), settings()->text(storeIdSetting(promo->game)), true));
}

}  // namespace vr::shell
