// The listing of build settings that `--help-settings` prints: one line a setting,
// "KEY (KIND): ABOUT". A family of settings (keys that end in consecutive numbers,
// whose texts differ only in that number) takes one line with its pattern and range:
//   walkthrough.page.N (text, N = 1..101): path of the walkthrough page of game N
#pragma once

#include <string>
#include <vector>

#include "platform/config/build_settings.h"

namespace vr::config {

std::vector<std::string> settingsHelpLines(const std::vector<Table>& tables);

}  // namespace vr::config
