// The pixel text the settings keep for a fetched picture: Base64 of its raw pixels,
// 4 bytes per pixel in the order alpha, red, green, blue, rows from top to bottom and
// each row from left to right.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/vector_art.h"

namespace vr {

std::string pixelsToBase64(const BitmapData& bitmap);

// A bitmap of the fixed size `width` by `height` filled from the decoded bytes,
// starting at the first byte; bytes beyond width * height * 4 are not used. Nothing,
// with `error` set, when the text is not Base64, the size is not positive or too
// large, or the text decodes to fewer bytes than the size needs.
std::optional<BitmapData> pixelsFromBase64(std::string_view text, int width, int height,
                                           std::string* error = nullptr);

}  // namespace vr
