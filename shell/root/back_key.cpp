// The device's back key and the exit panel: the first press shows the panel over
// whatever screen is up, the hosted game included, the second hides it; the panel
// quits, stays, or offers one of three games of the maker, in turn at each showing.
#include "platform/config/build_settings.h"
#include "platform/display/events.h"
#include "shell/clips/popups.h"
#include "shell/exit_panel/exit_panel_rules.h"
#include "shell/promotion/promotion_tables.h"
#include "shell/promotion/store_pages.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

void ShellRootMc::buttonPressed(Event& e) {
  if (e.keyCode != keys::kBack) return;
  auto panel = clipNamed("exit_panel");
  if (!panel) return;
  BackKeyStep step = backKeyPress(Exit_count);
  Exit_count = step.exitCount;
  if (step.show) {
    // Its texts, and its buttons' captions, in the current language.
    showPopup("exit_panel");
  } else if (step.hide) {
    panel->setVisible(false);
  }
  exit_viewfun();
}

void ShellRootMc::exit_viewfun() {
  auto panel = clipNamed("exit_panel");
  if (!panel || !panel->visible()) return;
  int frame = nextExitFrame(rate_count);
  panel->gotoAndStop(1);
  armClick(*panel, "exit_btn", [this] { quitFun1(); });
  armClick(*panel, "enter_inside", [this] { Enter_in(); });
  panel->gotoAndStop(frame);
  armClick(*panel, "install_breakof", [this] { inst_breakoff(); });
}

void ShellRootMc::quitFun1() {
  Exit_count = 0;
  // Play since the last write is not lost: the game's record reaches the file first,
  // as the main menu stores it.
  storeHostedGame();
  exitApp();
}

void ShellRootMc::Enter_in() {
  Exit_count = 0;
  if (auto panel = clipNamed("exit_panel")) panel->setVisible(false);
}

void ShellRootMc::inst_breakoff() {
  auto panel = clipNamed("exit_panel");
  if (!panel || context_.settings == nullptr) return;
  const ExitPromotion* promo = exitPromotion(panel->currentFrame());
  if (promo == nullptr) return;
  MoreGamesClicked(state_.ssst, std::string(promo->source));
  openPage(storePage(*context_.settings, context_.settings->text(storeIdSetting(promo->game)), true));
}

}  // namespace vr::shell
