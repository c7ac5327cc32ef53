// All seven outside services as the desktop has them: real reachability, pages in the
// browser, and small stand-ins of our own for what only phones have (a placeholder
// rewarded video, a log-in and share dialog, a local leaderboard, a rating prompt,
// and analytics and push that record what they were given). Make it after the
// runtime and destroy it before the runtime goes.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/desktop/desktop_ads.h"
#include "platform/services/desktop/desktop_analytics.h"
#include "platform/services/desktop/desktop_game_services.h"
#include "platform/services/desktop/desktop_rating.h"
#include "platform/services/desktop/desktop_social.h"
#include "platform/services/desktop/system_reachability.h"
#include "platform/services/services.h"

namespace vr::services {

struct DesktopOptions {
  // The app's private folder: the logs of analytics and push and the rating mark go
  // there (none: nothing is written).
  std::optional<std::filesystem::path> dataDir;
  Browser* browser = nullptr;      // opens the rating page
  std::string ratingPage;          // the app's store page
  double videoSeconds = 5;         // length of the placeholder video
  SystemReachability::Probe probe = probeNetwork;
};

class DesktopServices {
 public:
  DesktopServices(Runtime& runtime, DesktopOptions options);

  DesktopAds ads;
  DesktopAnalytics analytics;
  DesktopPush push;
  DesktopSocial social;
  DesktopGameServices gameServices;
  DesktopRating rating;
  SystemReachability reachability;

  Services services();
};

}  // namespace vr::services
