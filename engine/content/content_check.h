// Checks of a game's content on its own: every name that one table gives another
// exists (flags, views, items), labels and frames are unique, every item is named in
// all 20 languages. The package build runs these with the checks of the symbols
// (engine/package/package_check.h); a package that fails them is never written.
#pragma once

#include <string>
#include <vector>

#include "engine/content/game_content.h"

namespace vr::engine {

std::vector<std::string> checkContent(const GameContent& content);

}  // namespace vr::engine
