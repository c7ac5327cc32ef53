// The build settings of coins, the gift and promotion: the store ids of the maker's
// games, the maker's social pages, the app's version for the update test, and the
// seed of the gift draw.
#pragma once

#include "platform/config/build_settings.h"

namespace vr::shell {

config::Table promotionSettings();

}  // namespace vr::shell
