/*
 * Keeps the coin balance on screen and in the settings, and runs the earn-coins panel.
 * bindEarnCoins has to run on each entry to game selection; earnCoins then shows the panel,
 * refreshes its tiles and attaches one press listener, which earnCoinsActivity routes to the gift,
 * the share, the video, the promo page or closing. Rewards raise totalCoins and end in
 * checkYouHaveEnoughCoins, which redraws and stores the balance.
 */
#include "shell/root/earn_coins_panel.h"

#include <optional>
#include <string>

#include "platform/config/build_settings.h"
#include "platform/display/text_field.h"
#include "shell/promotion/store_pages.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

// A key that the file lacks leaves the tile at its default of true, so only a stored value can
// mark it used.
void EarnCoinsPanel::takeBackShareTiles() {
  if (root().settingsFile().readOutcome() != SettingsFile::ReadOutcome::Taken) return;
  if (Value twitter = st().sharedobj3.get("isTwitterAvaiable"); twitter.isPresent()) {
    isTwitterAvaiable_ = twitter.toBoolean();
  }
}

void EarnCoinsPanel::CoinFun() {
  if (root().currentFrame() != 3) return;
  if (auto text = root().childText("coinTxt")) text->setText(std::to_string(st().totalCoins));
}

// Only the drawing depends on the frame: on any other frame the balance is still written to
// `tcoin` and stored, and CoinFun then does its own frame check.
void EarnCoinsPanel::updateCoins() {
  if (root().currentFrame() == 3 || root().currentFrame() == ShellRootMc::kGameHostFrame) {
    if (auto text = txtCoins_EarnCoins_.lock()) text->setText(std::to_string(st().totalCoins));
  }
  st().sharedobj3.set("tcoin", st().totalCoins);
  storeData1();
  CoinFun();
}

void EarnCoinsPanel::bindEarnCoins() {
  // Each entry makes the panel anew: the references follow it.
  auto panel = clipNamed("mcEarnCoins");
  panel_ = panel;
  // The old id belonged to the earlier panel; left non-zero, it would make addEarnCoinPanel return
  // early and the new panel would take no presses.
  press_ = 0;
  txtCoins_EarnCoins_ = panel ? panel->childText("txtCoins") : nullptr;
  root().gift().selectionEntered();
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

void EarnCoinsPanel::earnCoins(int state) {
  selectedState_ = state;
  // Showing comes before the offers check: Gifttimer may find the wait over and mark the gift
  // ready without touching the box, and checkALLOffers then puts the box on frame 1 in the same
  // opening.
  showCoinsPanel(true);
  checkALLOffers();
  addEarnCoinPanel();
  updateCoins();
}

void EarnCoinsPanel::addEarnCoinPanel() {
  auto panel = panel_.lock();
  // A second listener would run earnCoinsActivity twice for one press, for example opening the
  // promo page twice.
  if (!panel || press_ != 0) return;
  press_ = panel->addEventListener(events::kMouseDown, [this](Event& e) { earnCoinsActivity(e); });
}

void EarnCoinsPanel::showCoinsPanel(bool show) {
  auto panel = panel_.lock();
  if (!panel) return;
  DailyGift& gift = root().gift();
  panel->setVisible(show);
  auto box = panel->childClip("mcGiftBox");
  auto timer = panel->child("GiftTimer");
  if (show) {
    if (box) box->setVisible(true);
    if (timer) timer->setVisible(false);
    if (!st().isGiftBoxAvaiable) {
      if (timer) timer->setVisible(true);
      if (box) box->gotoAndStop(2);
      gift.Gifttimer();
    }
    // Frame 1 is the ready box. It can be reached even after the branch above, when Gifttimer's
    // immediate tick ends the wait, so the countdown is stopped and hidden here.
    if (box && box->currentFrame() == 1) {
      gift.stopGiftTimer();
      if (timer) timer->setVisible(false);
    }
  } else {
    if (press_ != 0) panel->removeEventListener(press_);
    press_ = 0;
    gift.panelClosed();
  }
}

void EarnCoinsPanel::checkALLOffers() {
  auto panel = panel_.lock();
  if (!panel) return;
  for (const OfferTile& t : offerTiles()) {
    auto tile = panel->childClip(t.tile);
    if (!tile) continue;
    bool on = false;
    switch (t.flag) {
      case Offer::GiftBox: on = st().isGiftBoxAvaiable; break;
      case Offer::Twitter: on = isTwitterAvaiable_; break;
      case Offer::Facebook: on = st().isFacebookAvaiable; break;
      case Offer::Google: on = isGoogleAvaiable_; break;
    }
    if (on) {
      tile->gotoAndStop(1);
      tile->setMouseEnabled(true);
      tile->setMouseChildren(true);
      if (t.flag == Offer::GiftBox) {
        root().gift().stopGiftTimer();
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

void EarnCoinsPanel::earnCoinsActivity(Event& e) {
  auto panel = panel_.lock();
  if (!panel || e.target == nullptr) return;
  // The first instance with a press of its own, from the one pressed up to the panel.
  std::optional<EarnCoinsPress> press;
  // Names without a press of their own are passed over, so a hit on artwork inside a tile still
  // counts as the tile. A nested instance that maps to Close is reset and the climb goes on to its
  // parents.
  for (DisplayObject* o = e.target; o != nullptr && o != panel.get() && !press; o = o->parent()) {
    press = earnCoinsPressFor(o->name());
    // Only the panel's own close button closes it.
    if (press == EarnCoinsPress::Close && o->parent() != panel.get()) press.reset();
  }
  if (!press) return;
  switch (*press) {
    case EarnCoinsPress::GiftBox:
      root().gift().giftBoxPressed();
      return;
    case EarnCoinsPress::FacebookShare:
      if (st().isFacebookAvaiable) postFun();
      return;
    case EarnCoinsPress::TwitterShare:
    case EarnCoinsPress::GoogleShare:
      return;
    case EarnCoinsPress::WatchVideo:
      root().services().displayIncentivizedAd();
      return;
    case EarnCoinsPress::PromoCode:
      doPromoCodeAction();
      return;
    case EarnCoinsPress::Close:
      root().gift().stopGiftTimer();
      showCoinsPanel(false);
      checkYouHaveEnoughCoins();
      return;
  }
}

// ---- the share reward ----

void EarnCoinsPanel::postFun() {
  services::SocialService* social = context().services.social;
  if (!services::supported(social)) return;
  if (!social->isLoggedIn()) {
    // The player taps the tile again once logged in.
    social->logIn({"public_profile"});
    return;
  }
  postFun1();
}

void EarnCoinsPanel::postFun1() {
  services::SocialService* social = context().services.social;
  if (!services::supported(social) || settings() == nullptr) return;
  services::ShareContent content{"Vorarevir", "I Like this Game", root().promotion()._urlStr(),
                                 sharePictureAddress(*settings())};
  std::weak_ptr<DisplayObject> self = root().weak_from_this();
  // The dialog answers later, perhaps after the root is gone, so the weak reference is tested
  // before `this` is used. Any result but Finished pays nothing.
  social->shareDialog(content, [this, self](services::ShareResult result) {
    if (self.expired() || result != services::ShareResult::Finished) return;
    doFacebookAction();
  });
}

void EarnCoinsPanel::doFacebookAction() { FBShareSuccess(); }

void EarnCoinsPanel::FBShareSuccess() {
  // The reward is paid once per installation, however many dialogs report success.
  if (!st().isFacebookAvaiable) return;
  // The flag is cleared and stored before the coins are added, so a second report stops at the
  // check above; checkALLOffers then reads the cleared flag and turns the tile to frame 2.
  st().isFacebookAvaiable = false;
  st().sharedobj3.set("isFacebookAvaiable", false);
  storeData1();
  checkALLOffers();
  st().addCoins(FB_SHARE_COINS);
  checkYouHaveEnoughCoins();
}

// ---- the video reward, the promo code, the balance refresh ----

void EarnCoinsPanel::doWatchVideoAction() { WatchVideoSuccess(); }

// No flag limits this reward: each call adds WATCH_VIDEO_COINS, and checkYouHaveEnoughCoins shows
// and stores the new balance.
void EarnCoinsPanel::WatchVideoSuccess() {
  st().addCoins(WATCH_VIDEO_COINS);
  checkYouHaveEnoughCoins();
}

void EarnCoinsPanel::doPromoCodeAction() {
  if (settings() != nullptr) root().services().openPage(promoCodePage(*settings()));
}

void EarnCoinsPanel::checkYouHaveEnoughCoins() {
  updateCoins();
  if (selectedState_ == JUST_EARN_COINS) updateCoins();
}

}  // namespace vr::shell
