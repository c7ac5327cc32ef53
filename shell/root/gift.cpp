// The daily gift of the earn-coins panel: the countdown of 86401 seconds on the wall
// clock from the start time kept in the settings, its one-second ticks and texts, and
// the opening of a ready gift box with the draw of its amount.
#include <cmath>
#include <string>

#include "platform/config/build_settings.h"
#include "platform/display/runtime.h"
#include "platform/display/text_field.h"
#include "shell/gift/gift_countdown.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

std::shared_ptr<MovieClip> ShellRootMc::giftBox() const {
  auto panel = mcEarnCoins_.lock();
  return panel ? panel->childClip("mcGiftBox") : nullptr;
}

void ShellRootMc::stopGiftTimer() {
  if (GidT2T == 0) return;
  if (Runtime* rt = runtime()) rt->clearInterval(GidT2T);
  GidT2T = 0;
}

void ShellRootMc::Gifttimer() {
  if (!state_.GofferTimeFinish) return;
  Runtime* rt = runtime();
  if (rt == nullptr) return;
  const double now = rt->wallClockMs();
  auto startTicking = [this] {
    // At most one countdown runs: a new one replaces the old.
    stopGiftTimer();
    GiftTimerTick();
    // The tick at once may have ended the wait; then nothing is left to count.
    if (state_.GofferTimeFinish) GidT2T = setInterval(1000, [this] { GiftTimerTick(); });
  };
  if (state_.GsaveTime <= 0) {
    // The first countdown after a gift: it starts now.
    state_.GsaveTime = now;
    state_.sharedobj3.set("GsaveTime", now);
    storeData1();
    state_.GtaotalRtime = kGiftWaitSeconds;
    startTicking();
    return;
  }
  state_.GtaotalRtime = giftSecondsLeft(now, state_.GsaveTime);
  if (state_.GtaotalRtime > 0) {
    startTicking();
    return;
  }
  // The wait is over: the gift is ready (the panel's offers show it).
  state_.isGiftBoxAvaiable = true;
  state_.sharedobj3.set("isGiftBoxAvaiable", true);
  storeData1();
  state_.GofferTimeFinish = false;
  state_.sharedobj3.set("GofferTimeFinish", false);
  storeData1();
}

void ShellRootMc::GiftTimerTick() {
  if (!state_.GofferTimeFinish || state_.isGiftBoxAvaiable) return;
  state_.GtaotalRtime -= 1;
  state_.sharedobj3.set("GtaotalRtime", state_.GtaotalRtime);
  auto panel = mcEarnCoins_.lock();
  auto timer = panel ? panel->childClip("GiftTimer") : nullptr;
  if (timer) {
    timer->setVisible(true);
    GiftTimerTexts texts = giftTimerTexts(state_.GtaotalRtime);
    if (auto t = timer->childText("Ttxt1")) t->setText(texts.hours);
    if (auto t = timer->childText("Ttxt2")) t->setText(texts.minutes);
    if (auto t = timer->childText("Ttxt3")) t->setText(texts.seconds);
  }
  if (!giftTimeIsUp(state_.GtaotalRtime)) return;
  state_.isGiftBoxAvaiable = true;
  state_.sharedobj3.set("isGiftBoxAvaiable", true);
  storeData1();
  if (auto box = giftBox()) box->gotoAndStop(1);
  if (timer) timer->setVisible(false);
  state_.GofferTimeFinish = false;
  state_.sharedobj3.set("GofferTimeFinish", false);
  storeData1();
  stopGiftTimer();
}

void ShellRootMc::doGiftBoxAction() {
  auto box = giftBox();
  if (box && box->currentFrame() == 1) openGift();
}

void ShellRootMc::openGift() {
  auto box = giftBox();
  if (!box || box->currentFrame() != 1) return;
  if (!giftRandom_) {
    std::int64_t seed = context_.settings != nullptr ? context_.settings->integer("gift.seed") : 0;
    giftRandom_ = std::make_unique<GiftRandom>(static_cast<std::uint64_t>(seed));
  }
  GiftDraw draw = drawGift(*giftRandom_);
  randNo1 = draw.coins;
  GetId = draw.frame;
  // Frame 3 holds the opening animation, which plays from its start.
  box->gotoAndStop(3);
}

void ShellRootMc::boxcoiFin() {
  auto box = giftBox();
  auto opening = box ? box->childClip("mcGiftBox") : nullptr;
  if (auto coinNo = opening ? opening->childClip("coinNo") : nullptr) coinNo->gotoAndStop(static_cast<int>(GetId));
}

void ShellRootMc::FinboxFun() {
  if (auto box = giftBox()) box->gotoAndStop(2);
  getCoinFromGiftBox(randNo1);
}

void ShellRootMc::getCoinFromGiftBox(double amount) {
  auto panel = mcEarnCoins_.lock();
  state_.GtaotalRtime = kGiftWaitSeconds;
  if (auto timer = panel ? panel->child("GiftTimer") : nullptr) timer->setVisible(true);
  state_.GofferTimeFinish = true;
  state_.sharedobj3.set("GofferTimeFinish", true);
  state_.GsaveTime = 0;
  // The countdown starts now; its first tick changes nothing while the gift is still
  // marked ready, so the texts come with the tick a second later.
  Gifttimer();
  state_.addCoins(static_cast<std::int64_t>(std::llround(amount)));
  state_.isGiftBoxAvaiable = false;
  state_.sharedobj3.set("isGiftBoxAvaiable", false);
  storeData1();
  checkALLOffers();
  checkYouHaveEnoughCoins();
  dailygiftOpen(state_.ssst);
}

}  // namespace vr::shell
