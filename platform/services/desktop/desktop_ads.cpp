/*
 * Plays a rewarded video as a timed dialog. A request waits on a load timer, then show() puts up
 * the dialog and starts its interval; tick() advances the bar and the countdown until finish()
 * grants the reward, and dismiss() ends it at any point. loading_ and dialog_ together mark the
 * service as busy.
 */
#include "platform/services/desktop/desktop_ads.h"

#include <cmath>

#include "platform/display/runtime.h"
#include "platform/services/desktop/service_dialog.h"

namespace vr::services {

namespace {

constexpr double kTickMs = 100;
constexpr double kBarX = ServiceDialog::kPanelX + 40, kBarY = ServiceDialog::kPanelY + 160,
                 kBarW = ServiceDialog::kPanelW - 80, kBarH = 16;

// Rounds up, so 4900 ms left still reads 5 s and 0 appears only when the time is used up.
std::string secondsLeftText(double ms) {
  long long s = static_cast<long long>(std::ceil(ms / 1000));
  return "Your reward comes at the end of this video.\n" + std::to_string(s < 0 ? 0 : s) + " s left";
}

}  // namespace

// A length of zero or less becomes one second, which keeps the divisor in tick() above zero.
DesktopAds::DesktopAds(Runtime& runtime, double videoSeconds)
    : runtime_(runtime), videoMs_(videoSeconds > 0 ? videoSeconds * 1000 : 1000) {}

DesktopAds::~DesktopAds() {
  if (dialog_) dialog_->close();
}

void DesktopAds::initialise(const std::string& appId) { appId_ = appId; }

void DesktopAds::setListeners(Listeners listeners) { listeners_ = std::move(listeners); }

bool DesktopAds::showing() const { return dialog_ != nullptr; }

void DesktopAds::loadRewardedVideo(const std::string& adUnitId, bool showWhenLoaded) {
  (void)adUnitId;
  if (loading_ || dialog_) return;
  loading_ = true;
  runtime_.setTimeout(
      kLoadMs,
      [this, showWhenLoaded] {
        loading_ = false;
        if (showWhenLoaded) show();
      },
      Binding::to(alive_));
}

void DesktopAds::show() {
  playedMs_ = 0;
  rewarded_ = false;
  dialog_ = ServiceDialog::make("desktopAdVideo", "Rewarded video", secondsLeftText(videoMs_),
                                {{"closeVideo", "Close", [this] { dismiss(); }}});
  auto track = std::make_shared<DisplayObjectContainer>();
  VectorArt trackArt;
  Shape t;
  t.kind = Shape::Kind::Rect;
  t.box = {kBarX, kBarY, kBarW, kBarH};
  t.fill.kind = Paint::Kind::Solid;
  t.fill.color = Color::fromRgb(0x10151F);
  trackArt.shapes.push_back(t);
  track->setGraphics(trackArt);
  track->setMouseEnabled(false);
  dialog_->addChild(track);
  auto bar = std::make_shared<DisplayObjectContainer>();
  VectorArt barArt;
  Shape b = t;
  // Drawn from x = 0 and placed by setPosition, so that scaling stretches it from the track's left
  // edge.
  b.box = {0, 0, kBarW, kBarH};
  b.fill.color = Color::fromRgb(0xF2B33D);
  barArt.shapes.push_back(b);
  bar->setGraphics(barArt);
  bar->setName("progress");
  bar->setPosition(kBarX, kBarY);
  bar->setScaleX(0.001);
  bar->setMouseEnabled(false);
  dialog_->addChild(bar);
  bar_ = bar;
  dialog_->show(runtime_.stage());
  dialog_->setInterval(kTickMs, [this] { tick(); });
  if (listeners_.onScreenPresented) listeners_.onScreenPresented();
}

void DesktopAds::tick() {
  // The interval goes on while the thank-you text is up; without the rewarded_ test the reward
  // would be given again.
  if (!dialog_ || rewarded_) return;
  playedMs_ += kTickMs;
  // Time is counted in ticks, not read from a clock: after 10 ticks of a 5 s video the bar stands
  // at 1000 / 5000 = 0.2.
  bar_->setScaleX(std::min(1.0, std::max(0.001, playedMs_ / videoMs_)));
  dialog_->setBody(secondsLeftText(videoMs_ - playedMs_));
  if (playedMs_ >= videoMs_) finish();
}

void DesktopAds::finish() {
  rewarded_ = true;
  dialog_->setTitle("Reward earned");
  dialog_->setBody("Thank you for watching.");
  if (listeners_.onRewardedVideoRewarded) listeners_.onRewardedVideoRewarded();
}

void DesktopAds::dismiss() {
  if (!dialog_) return;
  // Closed: the dialog goes (and its interval with it) before the app hears of it.
  std::shared_ptr<ServiceDialog> d = std::move(dialog_);
  dialog_.reset();
  bar_.reset();
  // The local pointer keeps the dialog alive through close(). As the members are already empty,
  // the dismissed listener may ask for another video at once.
  d->close();
  if (listeners_.onScreenDismissed) listeners_.onScreenDismissed();
}

}  // namespace vr::services
