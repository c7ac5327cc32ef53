/*
 * Turns what happens in the shell into analytics calls. The named events only compose their texts
 * and pass them to sendEvent, which drops them when the service is not supported. Some take their
 * number from the caller, others read the shared state at the moment of the call, so that state
 * must be up to date first.
 */
#include "shell/root/analytics_events.h"

#include "platform/config/build_settings.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

void AnalyticsEvents::startAnalytics() {
  services::Analytics* analytics = context().services.analytics;
  if (!services::supported(analytics)) return;
  // Without settings the service is still started, with an empty tracking id.
  analytics->start(settings() != nullptr ? settings()->text("analytics.tracking.id") : std::string());
  analytics->screenView("Vorarevir-homes creen");
}

void AnalyticsEvents::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                                std::int64_t value) {
  services::Analytics* analytics = context().services.analytics;
  if (!services::supported(analytics)) return;
  analytics->event(category, action, label, value);
}

// For level 12 this sends the action "Level12", the label "LevelNum12" and the value 12.
void AnalyticsEvents::levelLoadingEvent(int n) {
  sendEvent("Vorarevir-Levelloading", "Level" + std::to_string(n), "LevelNum" + std::to_string(n), n);
}

void AnalyticsEvents::levelCompleteEvent(int n) {
  sendEvent("Vorarevir-LevelComplete", "Level" + std::to_string(n), "LevelNum" + std::to_string(n), n);
}

// Reads the language from the state, so the new choice must be stored before this is called.
void AnalyticsEvents::languageSelectedEvent() {
  sendEvent("Vorarevir-LangageSelected", st().languge, "LevelNum" + st().languge, 1);
}

void AnalyticsEvents::WalkthroughClicked(int n) {
  sendEvent("Vorarevir-WalkthroughClicked", "Level" + std::to_string(n), "walkthroudh", 75);
}

// DailyGift passes the state's ssst here, so the number in the action is not the amount of coins
// won.
void AnalyticsEvents::dailygiftOpen(int n) {
  sendEvent("Vorarevir-dailygiftOpen", "Gift" + std::to_string(n), "Gift", 1);
}

void AnalyticsEvents::LeaderboadClicked() {
  sendEvent("Vorarevir-LeaderboadClicked", "lEVEL" + std::to_string(st().ssst), "LeaderboadClicked", 1);
}

void AnalyticsEvents::MoreGamesClicked(int n, const std::string& source) {
  sendEvent("Vorarevir-MoreGamesClicked", source + "=====" + std::to_string(n), "MoreGamesClicked", 1);
}

}  // namespace vr::shell
