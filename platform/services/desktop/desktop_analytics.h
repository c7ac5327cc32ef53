// Analytics and push of the desktop: nothing is sent anywhere; each records what it was
// given, in memory and in a log file of the app's private folder ("analytics.log",
// "push.log").
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/analytics.h"
#include "platform/services/desktop/service_log.h"
#include "platform/services/push_service.h"

namespace vr::services {

class DesktopAnalytics final : public Analytics {
 public:
  struct Event {
    std::string category, action, label;
    std::int64_t value = 0;
    bool operator==(const Event&) const = default;
  };

  explicit DesktopAnalytics(std::filesystem::path logFile = {});

  bool isSupported() const override { return true; }
  void start(const std::string& trackingId) override;
  void screenView(const std::string& name) override;
  void event(const std::string& category, const std::string& action, const std::string& label,
             std::int64_t value) override;

  const std::vector<Event>& events() const { return events_; }
  const std::vector<std::string>& screenViews() const { return screenViews_; }

 private:
  ServiceLog log_;
  std::vector<Event> events_;
  std::vector<std::string> screenViews_;
};

class DesktopPush final : public PushService {
 public:
  explicit DesktopPush(std::filesystem::path logFile = {});

  bool isSupported() const override { return true; }
  bool notificationsAvailable() const override { return true; }
  void registerDevice(const std::string& appId, const std::string& projectNumber, bool autoRegister) override;

  int registrations() const { return log_.lines(); }

 private:
  ServiceLog log_;
};

}  // namespace vr::services
