// The two pictures of the new-game alert: fetched as PNG or JPEG files, decoded, and
// kept in the settings as the pixel text of their ARGB pixels (`encoded1` the icon,
// `encoded2` the banner); rebuilt from that text on the title and the grid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/graphics/vector_art.h"

namespace vr::shell {

struct PromoPictureSize {
  int width, height;
};
inline constexpr PromoPictureSize kOutNowIcon{144, 144};
inline constexpr PromoPictureSize kNewGameBanner{622, 478};

// A picture file larger than this is refused by the loader.
inline constexpr std::size_t kPromoPictureMaxBytes = 4u << 20;

// The pixel text of a fetched picture file, or nothing (with `error` set) when it is
// not a PNG or JPEG picture, is truncated or corrupt, or is not exactly `size`: such
// a picture would be shown cut or smeared, so none is kept.
std::optional<std::string> promoPictureText(std::span<const std::uint8_t> file, PromoPictureSize size,
                                            std::string* error = nullptr);

// The picture rebuilt from a stored pixel text: a bitmap of the fixed size filled from
// the decoded bytes. Nothing when the text is not Base64 or too short.
std::shared_ptr<const BitmapData> promoPictureFromText(std::string_view text, PromoPictureSize size,
                                                       std::string* error = nullptr);

}  // namespace vr::shell
