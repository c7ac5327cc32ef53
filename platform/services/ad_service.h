// The rewarded-video ad service. The shell starts it once with its initialisation id
// and its three listeners, and asks it for a rewarded video from the earn-coins panel.
#pragma once

#include <functional>
#include <string>

namespace vr::services {

class AdService {
 public:
  struct Listeners {
    std::function<void()> onScreenPresented = {};        // a full-screen ad is showing
    std::function<void()> onScreenDismissed = {};        // it was closed
    std::function<void()> onRewardedVideoRewarded = {};  // the player earned the reward
  };

  virtual ~AdService() = default;

  // Whether this device has the service at all; every other call is made only when true.
  virtual bool isSupported() const = 0;
  virtual void initialise(const std::string& appId) = 0;
  virtual void setListeners(Listeners listeners) = 0;
  // Loads a rewarded video of `adUnitId`; with `showWhenLoaded` it shows as soon as loaded.
  virtual void loadRewardedVideo(const std::string& adUnitId, bool showWhenLoaded) = 0;
};

}  // namespace vr::services
