#include "shell/root/daily_gift.h"

#include <cmath>
#include <string>

#include "platform/config/build_settings.h"
#include "platform/display/runtime.h"
#include "platform/display/text_field.h"
#include "shell/gift/gift_countdown.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

std::shared_ptr<MovieClip> DailyGift::giftBox() const {
  auto panel = root().coins().mcEarnCoins();
  return panel ? panel->childClip("mcGiftBox") : nullptr;
}

void DailyGift::giftBoxPressed() {
  auto box = giftBox();
  if (!box || box->currentFrame() == 3) return;  // opening: ignored
  if (st().isGiftBoxAvaiable) {
    doGiftBoxAction();
    return;
  }
  auto panel = root().coins().mcEarnCoins();
  if (auto notice = panel ? panel->childClip("mcGiftNotFound") : nullptr) {
    root().relabelTexts(notice.get());
    notice->setVisible(true);
  }
}

void DailyGift::panelClosed() {
  stopGiftTimer();
  auto panel = root().coins().mcEarnCoins();
  if (auto notice = panel ? panel->child("mcGiftNotFound") : nullptr) notice->setVisible(false);
}

bool DailyGift::panelShown() const {
  auto panel = root().coins().mcEarnCoins();
  return panel && panel->visible();
}

void DailyGift::stopGiftTimer() {
  if (GidT2T_ == 0) return;
  if (Runtime* rt = root().runtime()) rt->clearInterval(GidT2T_);
  GidT2T_ = 0;
}

void DailyGift::Gifttimer() {
  if (!st().GofferTimeFinish) return;
  Runtime* rt = root().runtime();
  if (rt == nullptr) return;
  const double now = rt->wallClockMs();
  auto startTicking = [this] {
    // At most one countdown runs: a new one replaces the old. A gift credited after
    // the panel was closed during its opening starts no ticks.
    stopGiftTimer();
    if (!panelShown()) return;
    GiftTimerTick();
    // The tick at once may have ended the wait; then nothing is left to count.
    if (st().GofferTimeFinish) GidT2T_ = root().setInterval(1000, [this] { GiftTimerTick(); });
  };
  if (st().GsaveTime <= 0) {
    // The first countdown after a gift: it starts now.
    st().GsaveTime = now;
    st().sharedobj3.set("GsaveTime", now);
    storeData1();
    st().GtaotalRtime = kGiftWaitSeconds;
    startTicking();
    return;
  }
  st().GtaotalRtime = giftSecondsLeft(now, st().GsaveTime);
  if (st().GtaotalRtime > 0) {
    startTicking();
    return;
  }
  // The wait is over: the gift is ready (the panel's offers show it).
  st().isGiftBoxAvaiable = true;
  st().sharedobj3.set("isGiftBoxAvaiable", true);
  storeData1();
  st().GofferTimeFinish = false;
  st().sharedobj3.set("GofferTimeFinish", false);
  storeData1();
}

void DailyGift::GiftTimerTick() {
  if (!st().GofferTimeFinish || st().isGiftBoxAvaiable) return;
  st().GtaotalRtime -= 1;
  st().sharedobj3.set("GtaotalRtime", st().GtaotalRtime);
  auto panel = root().coins().mcEarnCoins();
  auto timer = panel ? panel->childClip("GiftTimer") : nullptr;
  if (timer) {
    timer->setVisible(true);
    GiftTimerTexts texts = giftTimerTexts(st().GtaotalRtime);
    if (auto t = timer->childText("Ttxt1")) t->setText(texts.hours);
    if (auto t = timer->childText("Ttxt2")) t->setText(texts.minutes);
    if (auto t = timer->childText("Ttxt3")) t->setText(texts.seconds);
  }
  if (!giftTimeIsUp(st().GtaotalRtime)) return;
  st().isGiftBoxAvaiable = true;
  st().sharedobj3.set("isGiftBoxAvaiable", true);
  storeData1();
  if (auto box = giftBox()) box->gotoAndStop(1);
  if (timer) timer->setVisible(false);
  st().GofferTimeFinish = false;
  st().sharedobj3.set("GofferTimeFinish", false);
  storeData1();
  stopGiftTimer();
}

void DailyGift::doGiftBoxAction() {
  auto box = giftBox();
  if (box && box->currentFrame() == 1) openGift();
}

void DailyGift::openGift() {
  auto box = giftBox();
  if (!box || box->currentFrame() != 1) return;
  if (!random_) {
    std::int64_t seed = settings() != nullptr ? settings()->integer("gift.seed") : 0;
    random_ = std::make_unique<GiftRandom>(static_cast<std::uint64_t>(seed));
  }
  GiftDraw draw = drawGift(*random_);
  randNo1_ = draw.coins;
  GetId_ = draw.frame;
  // Frame 3 holds the opening animation, which plays from its start.
  box->gotoAndStop(3);
}

void DailyGift::boxcoiFin() {
  auto box = giftBox();
  auto opening = box ? box->childClip("mcGiftBox") : nullptr;
  if (auto coinNo = opening ? opening->childClip("coinNo") : nullptr) coinNo->gotoAndStop(static_cast<int>(GetId_));
}

void DailyGift::FinboxFun() {
  if (auto box = giftBox()) box->gotoAndStop(2);
  getCoinFromGiftBox(randNo1_);
}

void DailyGift::getCoinFromGiftBox(double amount) {
  auto panel = root().coins().mcEarnCoins();
  st().GtaotalRtime = kGiftWaitSeconds;
  if (auto timer = panel ? panel->child("GiftTimer") : nullptr) timer->setVisible(true);
  st().GofferTimeFinish = true;
  st().sharedobj3.set("GofferTimeFinish", true);
  st().GsaveTime = 0;
  // The countdown starts now; its first tick changes nothing while the gift is still
  // marked ready, so the texts come with the tick a second later.
  Gifttimer();
  st().addCoins(static_cast<std::int64_t>(std::llround(amount)));
  st().isGiftBoxAvaiable = false;
  st().sharedobj3.set("isGiftBoxAvaiable", false);
  storeData1();
  root().coins().checkALLOffers();
  root().coins().checkYouHaveEnoughCoins();
  root().analytics().dailygiftOpen(st().ssst);
}

}  // namespace vr::shell
