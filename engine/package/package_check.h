// The checks of a game package body that the build runs before it writes the file, and
// that a test can run on any body: the display runtime's validation of the symbol
// library (with the classes the program registers), the content's reading and checks,
// the engine's symbols (the screens and views on the engine clip's timeline, the 66
// inventory slots, the icons of every item), the parameters of every placed member of
// a room clip family (flags, items, views, hints and frames it names), and the paths
// of the use-item rules (each names instances placed on the rule's view).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vr {
class ClassRegistry;
}

namespace vr::engine {

std::vector<std::string> checkGamePackageBody(std::string_view body, int gameNumber, const ClassRegistry& registry);

}  // namespace vr::engine
