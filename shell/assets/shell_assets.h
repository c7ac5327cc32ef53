// The shell's own data, built into the program: its symbol library (made from the
// string table and the art of make_library.py) and its string table.
#pragma once

#include <string_view>

namespace vr::shell {

std::string_view shellLibraryJson();
std::string_view shellStringsJson();

}  // namespace vr::shell
