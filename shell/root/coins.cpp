// The coin balance and the earn-coins panel of game selection: the balance and its
// displays, the panel's opening and closing, its tiles, the press dispatch, the
// one-time share reward, the rewarded-video reward and the promo-code page. The daily
// gift in the panel is gift.cpp's.
#include <optional>
#include <string>

#include "platform/config/build_settings.h"
#include "platform/display/text_field.h"
#include "shell/clips/popups.h"
#include "shell/coins/earn_coins_rules.h"
#include "shell/promotion/store_pages.h"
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
  // Each entry makes the panel anew: the references follow it.
  auto panel = clipNamed("mcEarnCoins");
  mcEarnCoins_ = panel;
  earnCoinsPress_ = 0;
  txtCoins_EarnCoins_ = panel ? panel->childText("txtCoins") : nullptr;
  GetId = 0;
  CoinFun();
  if (panel) {
    panel->stop();
    panel->setVisible(false);
    for (const char* button : {"btnClose", "mcWatchVideo", "btnGetPromoCode", "mcGiftBox"}) {
      if (auto b = panel->child(button)) b->setButtonMode(true);
    }
    for (const char* path : {"mcFBShare.btnFBShare", "mcTwitterShare.btnTwitterShare", "mcGoogleShare.btnGoogleShare"}) {
      if (auto b = panel->find(path)) b->setButtonMode(true);
    }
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
  addEarnCoinPanel();
  updateCoins();
}

void ShellRootMc::addEarnCoinPanel() {
  auto panel = mcEarnCoins_.lock();
  if (!panel || earnCoinsPress_ != 0) return;
  earnCoinsPress_ = panel->addEventListener(events::kMouseDown, [this](Event& e) { earnCoinsActivity(e); });
}

void ShellRootMc::showCoinsPanel(bool show) {
  auto panel = mcEarnCoins_.lock();
  if (!panel) return;
  panel->setVisible(show);
  auto box = panel->childClip("mcGiftBox");
  auto timer = panel->child("GiftTimer");
  if (show) {
    if (box) box->setVisible(true);
    if (timer) timer->setVisible(false);
    if (!state_.isGiftBoxAvaiable) {
      if (timer) timer->setVisible(true);
      if (box) box->gotoAndStop(2);
      Gifttimer();
    }
    if (box && box->currentFrame() == 1) {
      stopGiftTimer();
      if (timer) timer->setVisible(false);
    }
  } else {
    if (earnCoinsPress_ != 0) panel->removeEventListener(earnCoinsPress_);
    earnCoinsPress_ = 0;
    stopGiftTimer();
  }
}

void ShellRootMc::checkALLOffers() {
  auto panel = mcEarnCoins_.lock();
  if (!panel) return;
  for (const OfferTile& t : offerTiles()) {
    auto tile = panel->childClip(t.tile);
    if (!tile) continue;
    bool on = false;
    switch (t.flag) {
      case Offer::GiftBox: on = state_.isGiftBoxAvaiable; break;
      case Offer::Twitter: on = isTwitterAvaiable; break;
      case Offer::Facebook: on = state_.isFacebookAvaiable; break;
      case Offer::Google: on = isGoogleAvaiable; break;
    }
    if (on) {
      tile->gotoAndStop(1);
      tile->setMouseEnabled(true);
      tile->setMouseChildren(true);
      if (t.flag == Offer::GiftBox) {
        stopGiftTimer();
        if (auto timer = panel->child("GiftTimer")) timer->setVisible(false);
      }
    } else {
      tile->gotoAndStop(2);
      // A waiting gift box still takes a tap itself (it shows the notice); a used
      // share tile takes none.
      tile->setMouseChildren(false);
      if (t.flag != Offer::GiftBox) tile->setMouseEnabled(false);
    }
  }
}

void ShellRootMc::earnCoinsActivity(Event& e) {
  auto panel = mcEarnCoins_.lock();
  if (!panel || e.target == nullptr) return;
  // The first instance with a press of its own, from the one pressed up to the panel.
  std::optional<EarnCoinsPress> press;
  for (DisplayObject* o = e.target; o != nullptr && o != panel.get() && !press; o = o->parent()) {
    press = earnCoinsPressFor(o->name());
    // Only the panel's own close button closes it.
    if (press == EarnCoinsPress::Close && o->parent() != panel.get()) press.reset();
  }
  if (!press) return;
  switch (*press) {
    case EarnCoinsPress::GiftBox: {
      auto box = giftBox();
      if (!box || box->currentFrame() == 3) return;  // opening: ignored
      if (state_.isGiftBoxAvaiable) {
        doGiftBoxAction();
      } else if (auto notice = panel->childClip("mcGiftNotFound")) {
        relabelTexts(notice.get());
        notice->setVisible(true);
      }
      return;
    }
    case EarnCoinsPress::FacebookShare:
      if (state_.isFacebookAvaiable) postFun();
      return;
    case EarnCoinsPress::TwitterShare:
    case EarnCoinsPress::GoogleShare:
      return;
    case EarnCoinsPress::WatchVideo:
      displayIncentivizedAd();
      return;
    case EarnCoinsPress::PromoCode:
      doPromoCodeAction();
      return;
    case EarnCoinsPress::Close:
      stopGiftTimer();
      showCoinsPanel(false);
      checkYouHaveEnoughCoins();
      return;
  }
}

// ---- the share reward ----

void ShellRootMc::postFun() {
  services::SocialService* social = context_.services.social;
  if (!services::supported(social)) return;
  if (!social->isLoggedIn()) {
    // The player taps the tile again once logged in.
    social->logIn({"public_profile"});
    return;
  }
  postFun1();
}

void ShellRootMc::postFun1() {
  services::SocialService* social = context_.services.social;
  if (!services::supported(social) || context_.settings == nullptr) return;
  services::ShareContent content{"Vorarevir", "I Like this Game", _urlStr(), sharePictureAddress(*context_.settings)};
  std::weak_ptr<DisplayObject> self = weak_from_this();
  social->shareDialog(content, [this, self](services::ShareResult result) {
    if (self.expired() || result != services::ShareResult::Finished) return;
    doFacebookAction();
  });
}

void ShellRootMc::doFacebookAction() { FBShareSuccess(); }

void ShellRootMc::FBShareSuccess() {
  // The reward is paid once per installation, however many dialogs report success.
  if (!state_.isFacebookAvaiable) return;
  state_.isFacebookAvaiable = false;
  state_.sharedobj3.set("isFacebookAvaiable", false);
  storeData1();
  checkALLOffers();
  state_.addCoins(FB_SHARE_COINS);
  checkYouHaveEnoughCoins();
}

// ---- the video reward, the promo code, the balance refresh ----

void ShellRootMc::doWatchVideoAction() { WatchVideoSuccess(); }

void ShellRootMc::WatchVideoSuccess() {
  state_.addCoins(WATCH_VIDEO_COINS);
  checkYouHaveEnoughCoins();
}

void ShellRootMc::doPromoCodeAction() {
  if (context_.settings != nullptr) openPage(promoCodePage(*context_.settings));
}

void ShellRootMc::checkYouHaveEnoughCoins() {
  updateCoins();
  if (selectedState == JUST_EARN_COINS) updateCoins();
}

}  // namespace vr::shell
