/*
 * Picks a picture decoder by the file's leading bytes and holds the size check that the decoders
 * share. decodeImage only dispatches: the chosen decoder reads the header, applies the limits and
 * sets its own error text.
 */
#include "platform/codec/image_decode.h"

#include <string>

namespace vr {

ImageFormat sniffImageFormat(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The length is tested first, so a short or empty input is never read past its end and comes out
  // as Unknown.
  if (bytes.size() >= 8 && std::equal(kPng, kPng + 8, bytes.begin())) return ImageFormat::Png;
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ImageFormat::Jpeg;
  return ImageFormat::Unknown;
}

bool checkImageSize(long long width, long long height, const ImageLimits& limits, std::string* error) {
  // The sign and side tests come before the product, so the casts see positive values and the
  // multiplication cannot overflow. The limits are inclusive: 4096 by 4096 passes the defaults.
  bool ok = width > 0 && height > 0 && width <= limits.maxWidth && height <= limits.maxHeight &&
            static_cast<unsigned long long>(width) * static_cast<unsigned long long>(height) <= limits.maxPixels;
  if (!ok && error) {
    *error = "The picture is " + std::to_string(width) + " by " + std::to_string(height) +
             " pixels, more than the limit of " + std::to_string(limits.maxWidth) + " by " +
             std::to_string(limits.maxHeight) + " (" + std::to_string(limits.maxPixels) + " pixels).";
    if (width <= 0 || height <= 0) *error = "The picture has no pixels.";
  }
  return ok;
}

std::optional<BitmapData> decodeImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits,
                                      std::string* error) {
  switch (sniffImageFormat(bytes)) {
    case ImageFormat::Png:
      return decodePng(bytes, limits, error);
    case ImageFormat::Jpeg:
      return decodeJpeg(bytes, limits, error);
    case ImageFormat::Unknown:
      break;
  }
  if (error) *error = "The file is not a PNG or JPEG picture.";
  return std::nullopt;
}

}  // namespace vr
