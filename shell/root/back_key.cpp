// The device's back key and the exit panel: the first press shows the panel over
// whatever screen is up, the second hides it; the panel quits, stays, or offers one
// of three games of the maker in turn.
#include "platform/config/build_settings.h"
#include "platform/display/events.h"
#include "shell/clips/popups.h"
#include "shell/config/addresses.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

namespace {

struct ExitPromotion {
  const char* storeSetting;
  const char* source;
};
// By the frame the panel shows.
constexpr ExitPromotion kExitPromotions[] = {
    {"store.exit1.id", "Exit-Tessivar2"},
    {"store.promoted.id", "Exit-Corvanth"},
    {"store.exit3.id", "Exit-Gallowmere"},
};

}  // namespace

void ShellRootMc::buttonPressed(Event& e) {
  if (e.keyCode != keys::kBack) return;
  auto panel = clipNamed("exit_panel");
  if (!panel) return;
  ++Exit_count;
  if (Exit_count == 1) {
    // Its texts, and its buttons' captions, in the current language.
    showPopup("exit_panel");
  } else if (Exit_count == 2) {
    Exit_count = 0;
    panel->setVisible(false);
  }
  exit_viewfun();
}

void ShellRootMc::exit_viewfun() {
  auto panel = clipNamed("exit_panel");
  if (!panel || !panel->visible()) return;
  ++rate_count;
  panel->gotoAndStop(1);
  armClick(*panel, "exit_btn", [this] { quitFun1(); });
  armClick(*panel, "enter_inside", [this] { Enter_in(); });
  panel->gotoAndStop(rate_count);
  armClick(*panel, "install_breakof", [this] { inst_breakoff(); });
  if (panel->currentFrame() == 3) rate_count = 0;
}

void ShellRootMc::quitFun1() {
  Exit_count = 0;
  // As with the pause pop-up's quit: the game's record reaches the file first.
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
  int frame = panel->currentFrame();
  if (frame < 1 || frame > 3) return;
  const ExitPromotion& promo = kExitPromotions[frame - 1];
  MoreGamesClicked(state_.ssst, promo.source);
  std::string page = storePageAddress(*context_.settings, context_.settings->text(promo.storeSetting));
  if (!page.empty()) openPage(page + "&hl=en");
}

}  // namespace vr::shell
