// The rewarded-video ad service of the desktop: a placeholder video that a person can
// watch to its end (the reward) or close early (no reward). It "loads" for a moment,
// then covers the stage with a dialog whose bar runs for the video's length; the
// presented event comes as it shows, the rewarded event at its end, the dismissed
// event when it is closed.
#pragma once

#include <memory>
#include <string>

#include "platform/services/ad_service.h"

namespace vr {
class DisplayObject;
class Runtime;
}

namespace vr::services {

class ServiceDialog;

class DesktopAds final : public AdService {
 public:
  static constexpr double kLoadMs = 400;

  DesktopAds(Runtime& runtime, double videoSeconds = 5);
  ~DesktopAds() override;

  bool isSupported() const override { return true; }
  void initialise(const std::string& appId) override;
  void setListeners(Listeners listeners) override;
  // While a video loads or shows, another request is ignored.
  void loadRewardedVideo(const std::string& adUnitId, bool showWhenLoaded) override;

  bool showing() const;
  const std::string& appId() const { return appId_; }

 private:
  void show();
  void tick();
  void finish();
  void dismiss();

  Runtime& runtime_;
  double videoMs_;
  std::string appId_;
  Listeners listeners_;
  bool loading_ = false;
  std::shared_ptr<ServiceDialog> dialog_;
  std::shared_ptr<DisplayObject> bar_;
  double playedMs_ = 0;
  bool rewarded_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // ends this service's timers
};

}  // namespace vr::services
