// The analytics events the shell sends, each named with the app's name as prefix; all
// are skipped where analytics is not supported.
#pragma once

#include <cstdint>
#include <string>

#include "shell/root/shell_part.h"

namespace vr::shell {

class AnalyticsEvents : ShellPart {
 public:
  explicit AnalyticsEvents(ShellRootMc& root) : ShellPart(root) {}

  // The start-up step: analytics started, the home screen view sent.
  void startAnalytics();

  void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                 std::int64_t value);
  void levelLoadingEvent(int n);
  void levelCompleteEvent(int n);
  void languageSelectedEvent();
  void WalkthroughClicked(int n);
  void dailygiftOpen(int n);
  void LeaderboadClicked();
  void MoreGamesClicked(int n = 0, const std::string& source = "");
};

}  // namespace vr::shell
