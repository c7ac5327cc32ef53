// PNG through libpng's simplified reading interface: it keeps libpng's error jumps
// inside libpng and reports a failure as a message, so no jump crosses our frames.
#include <png.h>

#include <cstring>
#include <vector>

#include "platform/codec/image_decode.h"

namespace vr {
namespace {

struct ImageGuard {
  png_image* image;
  ~ImageGuard() { png_image_free(image); }
};

std::optional<BitmapData> fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return std::nullopt;
}

std::string pngMessage(const png_image& image) {
  std::string detail(image.message, strnlen(image.message, sizeof image.message));
  return detail.empty() ? "The PNG picture is truncated or corrupt."
                        : "The PNG picture is truncated or corrupt (" + detail + ").";
}

}  // namespace

std::optional<BitmapData> decodePng(std::span<const std::uint8_t> bytes, const ImageLimits& limits,
                                    std::string* error) {
  if (sniffImageFormat(bytes) != ImageFormat::Png) return fail(error, "The file is not a PNG picture.");
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  ImageGuard guard{&image};
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return fail(error, pngMessage(image));
  // The header is read; the size is known before a single pixel is decoded.
  if (!checkImageSize(image.width, image.height, limits, error)) return std::nullopt;
  image.format = PNG_FORMAT_ARGB;  // 8 bits per channel, sRGB, alpha not premultiplied
  const std::size_t pixels = std::size_t{image.width} * image.height;
  std::vector<std::uint8_t> buffer(pixels * 4);
  if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) return fail(error, pngMessage(image));
  BitmapData bitmap;
  bitmap.width = static_cast<int>(image.width);
  bitmap.height = static_cast<int>(image.height);
  bitmap.argb.resize(pixels);
  const std::uint8_t* b = buffer.data();
  for (std::size_t i = 0; i < pixels; ++i, b += 4) {
    bitmap.argb[i] = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
  }
  return bitmap;
}

}  // namespace vr
