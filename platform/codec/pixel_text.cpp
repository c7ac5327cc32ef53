/*
 * Turns bitmaps into Base64 text and back, one 32-bit pixel to four bytes. Reading goes from cheap
 * to costly: the size is checked, then the text length, and only then is the text decoded and its
 * true byte count compared. The bitmap is allocated after all of these pass.
 */
#include "platform/codec/pixel_text.h"

#include <cstdint>
#include <vector>

#include "platform/codec/base64.h"
#include "platform/codec/image_decode.h"

namespace vr {
namespace {

std::optional<BitmapData> fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return std::nullopt;
}

}  // namespace

std::string pixelsToBase64(const BitmapData& bitmap) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(bitmap.argb.size() * 4);
  // Shifting the bytes out, rather than copying memory, keeps the text the same whatever the
  // machine's byte order; the reading loop below mirrors it.
  for (std::uint32_t p : bitmap.argb) {
    bytes.push_back(static_cast<std::uint8_t>(p >> 24));
    bytes.push_back(static_cast<std::uint8_t>(p >> 16));
    bytes.push_back(static_cast<std::uint8_t>(p >> 8));
    bytes.push_back(static_cast<std::uint8_t>(p));
  }
  return base64Encode(bytes);
}

std::optional<BitmapData> pixelsFromBase64(std::string_view text, int width, int height,
                                           std::string* error) {
  // The default limits apply; callers cannot widen them.
  const ImageLimits limits;
  if (width <= 0 || height <= 0 || width > limits.maxWidth || height > limits.maxHeight ||
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > limits.maxPixels) {
    return fail(error, "The picture size " + std::to_string(width) + " by " + std::to_string(height) +
                           " is not allowed.");
  }
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // Refuse a text too short for the size before decoding it.
  if (text.size() / 4 * 3 < pixels * 4) {
    return fail(error, "The picture text is too short for " + std::to_string(width) + " by " +
                           std::to_string(height) + " pixels.");
  }
  // The test above ignores padding, so it can let a short text through: 2 pixels need 8 bytes, and
  // 12 characters count as 9 there, yet with "==" at the end they decode to 7. The exact count is
  // therefore compared again after decoding.
  std::optional<std::vector<std::uint8_t>> bytes = base64Decode(text);
  if (!bytes) return fail(error, "The picture text is not valid Base64.");
  if (bytes->size() < pixels * 4) {
    return fail(error, "The picture text is too short for " + std::to_string(width) + " by " +
                           std::to_string(height) + " pixels.");
  }
  BitmapData bitmap;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.argb.resize(pixels);
  const std::uint8_t* b = bytes->data();
  // Counts pixels, not bytes, so surplus bytes at the end are left unread.
  for (std::size_t i = 0; i < pixels; ++i, b += 4) {
    bitmap.argb[i] = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
  }
  return bitmap;
}

}  // namespace vr
