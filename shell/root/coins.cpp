// The coin balance and the earn-coins panel of game selection. The balance, its
// displays, the panel's opening and closing and the rewarded-video reward are here;
// the daily gift's countdown and box and the share reward are filled in later (their
// steps below are marked so).
#include <string>

#include "platform/display/text_field.h"
#include "shell/clips/popups.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

void ShellRootMc::CoinFun() {
  if (currentFrame() != 3) return;
  if (auto text = childText("coinTxt")) text->setText(std::to_string(state_.totalCoins));
}

void ShellRootMc::updateCoins() {
  if (currentFrame() == 3 || currentFrame() == kGameHostFrame) {
    if (auto text = txtCoins_EarnCoins_.lock()) text->setText(std::to_string(state_.totalCoins));
  }
  state_.sharedobj3.set("tcoin", state_.totalCoins);
  storeData1();
  CoinFun();
}

void ShellRootMc::bindEarnCoins() {
  auto panel = clipNamed("mcEarnCoins");
  mcEarnCoins_ = panel;
  txtCoins_EarnCoins_ = panel ? panel->childText("txtCoins") : nullptr;
  CoinFun();
  if (panel) {
    panel->stop();
    panel->setVisible(false);
    armClick(*panel, "btnClose", [this] {
      showCoinsPanel(false);
      checkYouHaveEnoughCoins();
    });
  }
  if (auto earn = clipNamed("earnbtn")) {
    relabel(earn);
    earn->setButtonMode(true);
    earn->removeEventListeners(events::kMouseDown);
    earn->addEventListener(events::kMouseDown, [this](Event&) { earnCoins(JUST_EARN_COINS); });
  }
}

void ShellRootMc::earnCoins(int state) {
  selectedState = state;
  showCoinsPanel(true);
  checkALLOffers();
  updateCoins();
}

void ShellRootMc::showCoinsPanel(bool show) {
  auto panel = mcEarnCoins_.lock();
  if (!panel) return;
  panel->setVisible(show);
  if (show) Gifttimer();
}

void ShellRootMc::checkALLOffers() {
  // The gift box and the share tiles come with the daily gift and the share reward.
}

void ShellRootMc::checkYouHaveEnoughCoins() {
  updateCoins();
  if (selectedState == JUST_EARN_COINS) updateCoins();
}

void ShellRootMc::doWatchVideoAction() { WatchVideoSuccess(); }

void ShellRootMc::WatchVideoSuccess() {
  state_.totalCoins += WATCH_VIDEO_COINS;
  checkYouHaveEnoughCoins();
}

void ShellRootMc::Gifttimer() {
  // The daily gift's countdown: filled in with the gift.
}

}  // namespace vr::shell
