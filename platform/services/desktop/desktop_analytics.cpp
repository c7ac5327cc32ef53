/*
 * Records analytics calls and push registrations as lines of text, one line per call. Screen views
 * and events are also kept in memory in the order they came, while start and registerDevice leave
 * only their log line.
 */
#include "platform/services/desktop/desktop_analytics.h"

namespace vr::services {

DesktopAnalytics::DesktopAnalytics(std::filesystem::path logFile) : log_(std::move(logFile)) {}

void DesktopAnalytics::start(const std::string& trackingId) { log_.add("start " + trackingId); }

void DesktopAnalytics::screenView(const std::string& name) {
  screenViews_.push_back(name);
  log_.add("screen " + name);
}

void DesktopAnalytics::event(const std::string& category, const std::string& action, const std::string& label,
                             std::int64_t value) {
  events_.push_back({category, action, label, value});
  log_.add("event " + category + " | " + action + " | " + label + " | " + std::to_string(value));
}

// Registrations are counted by log lines, so anything else logged here would change
// registrations().
DesktopPush::DesktopPush(std::filesystem::path logFile) : log_(std::move(logFile)) {}

void DesktopPush::registerDevice(const std::string& appId, const std::string& projectNumber, bool autoRegister) {
  log_.add("register " + appId + " " + projectNumber + (autoRegister ? " true" : " false"));
}

}  // namespace vr::services
