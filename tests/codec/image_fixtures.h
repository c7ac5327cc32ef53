// Small PNG and JPEG files made in the test, from bitmaps.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/vector_art.h"

namespace vr::test {

BitmapData solidBitmap(int width, int height, std::uint32_t argb);
// Each pixel a different colour and alpha, so any mix-up of order shows.
BitmapData patternBitmap(int width, int height);

std::vector<std::uint8_t> encodePng(const BitmapData& bitmap);
std::vector<std::uint8_t> encodeJpeg(const BitmapData& bitmap, int quality = 95, bool progressive = false);

// `png` with the size in its header replaced (and the header's checksum made valid).
std::vector<std::uint8_t> withPngSize(std::vector<std::uint8_t> png, std::uint32_t width, std::uint32_t height);
// `jpeg` with the size in its frame header replaced.
std::vector<std::uint8_t> withJpegSize(std::vector<std::uint8_t> jpeg, std::uint16_t width, std::uint16_t height);

}  // namespace vr::test
