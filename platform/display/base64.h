// Strict Base64 (RFC 4648, standard alphabet, padding optional, blanks skipped) for
// the bitmaps of symbol libraries. Internal to the display module.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vr {

// False for a character outside the alphabet or a malformed end.
bool decodeBase64(std::string_view text, std::vector<std::uint8_t>& out);

}  // namespace vr
