/*
 * Turns a fetched picture file into text for the settings and that text back into a bitmap, with
 * the caller naming the expected size both ways.
 */
#include "shell/promotion/promo_picture.h"

#include "platform/codec/image_decode.h"
#include "platform/codec/pixel_text.h"

namespace vr::shell {

std::optional<std::string> promoPictureText(std::span<const std::uint8_t> file, PromoPictureSize size,
                                            std::string* error) {
  // The limits stop a file that claims a huge size before any pixel is decoded.
  ImageLimits limits;
  limits.maxWidth = 4096;
  limits.maxHeight = 4096;
  limits.maxPixels = std::size_t{4096} * 4096;
  std::optional<BitmapData> bitmap = decodeImage(file, limits, error);
  if (!bitmap) return std::nullopt;
  // The match is exact: a 144 by 145 picture is refused for kOutNowIcon, not cropped.
  if (bitmap->width != size.width || bitmap->height != size.height) {
    if (error) {
      *error = "the picture is " + std::to_string(bitmap->width) + " by " + std::to_string(bitmap->height) +
               ", not " + std::to_string(size.width) + " by " + std::to_string(size.height);
    }
    return std::nullopt;
  }
  return pixelsToBase64(*bitmap);
}

std::shared_ptr<const BitmapData> promoPictureFromText(std::string_view text, PromoPictureSize size,
                                                       std::string* error) {
  // The size must be the one the text was made with: 622 by 478 and 478 by 622 both hold 297316
  // pixels, so length alone cannot reveal a swap.
  std::optional<BitmapData> bitmap = pixelsFromBase64(text, size.width, size.height, error);
  if (!bitmap) return nullptr;
  return std::make_shared<const BitmapData>(std::move(*bitmap));
}

}  // namespace vr::shell
