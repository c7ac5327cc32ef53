// Decoding of PNG and JPEG files into bitmaps, with a size limit that is checked from
// the file's header before any pixel is decoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/graphics/vector_art.h"

namespace vr {

struct ImageLimits {
  int maxWidth = 4096;
  int maxHeight = 4096;
  std::size_t maxPixels = std::size_t{4096} * 4096;
};

enum class ImageFormat { Unknown, Png, Jpeg };

// The format named by the first bytes of a file.
ImageFormat sniffImageFormat(std::span<const std::uint8_t> bytes);

// The pixels of a PNG or JPEG file (0xAARRGGBB, not premultiplied; a JPEG is opaque).
// Nothing, with `error` set to a clear text, for a file that is neither, is larger
// than `limits`, or is truncated or corrupt.
std::optional<BitmapData> decodeImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {},
                                      std::string* error = nullptr);

std::optional<BitmapData> decodePng(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {},
                                    std::string* error = nullptr);
std::optional<BitmapData> decodeJpeg(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {},
                                     std::string* error = nullptr);

// Whether width by height fits `limits`; sets `error` when it does not.
bool checkImageSize(long long width, long long height, const ImageLimits& limits, std::string* error);

}  // namespace vr
