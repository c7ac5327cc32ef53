// Base64 (RFC 4648, standard alphabet, with "=" padding).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

std::string base64Encode(std::span<const std::uint8_t> bytes);

// The bytes of a Base64 text, or nothing when the text is not canonical Base64: a
// length that is not a multiple of 4, a character outside the alphabet (blanks and
// line breaks included), "=" anywhere but in the last one or two places, or padding
// bits that are not zero. Invalid text is refused, never decoded into other bytes.
std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text);

}  // namespace vr
