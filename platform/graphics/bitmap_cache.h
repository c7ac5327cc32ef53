// Cairo surfaces of BitmapData for Canvas. Internal to platform/graphics.
//
// A bitmap's pixels are straight-alpha 0xAARRGGBB; cairo wants them premultiplied.
// Converting costs several times what compositing does, so the converted surface is
// kept and used again while the bitmap's pixels are the same: each entry holds a copy
// of the pixels it was made from and is only used after they compare equal byte for
// byte (a tenth of the cost of converting). A bitmap changed in place, or a new one
// at a freed one's address, is therefore never shown stale. The cache is bounded by
// the bytes it holds; the least recently drawn entries go first.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <vector>

#include "platform/graphics/vector_art.h"

namespace vr {

class BitmapCache {
 public:
  static constexpr std::size_t kDefaultLimit = 32u << 20;

  explicit BitmapCache(std::size_t limitBytes = kDefaultLimit) : limit_(limitBytes) {}
  ~BitmapCache();
  BitmapCache(const BitmapCache&) = delete;
  BitmapCache& operator=(const BitmapCache&) = delete;

  // A surface with `bitmap`'s pixels premultiplied, valid until the next call; null when
  // the bitmap is invalid or too large for cairo. The caller does not own it.
  cairo_surface_t* surface(const BitmapData& bitmap);

  std::size_t bytes() const { return bytes_; }
  std::size_t entries() const { return entries_.size(); }
  // How many conversions were made (a test sees whether the cache was used).
  std::size_t conversions() const { return conversions_; }

 private:
  struct Entry {
    const BitmapData* owner = nullptr;
    int width = 0, height = 0;
    std::vector<std::uint32_t> source;
    std::vector<std::uint32_t> premultiplied;
    cairo_surface_t* surface = nullptr;
    std::size_t size() const { return (source.size() + premultiplied.size()) * sizeof(std::uint32_t); }
  };
  void convert(Entry& e, const BitmapData& bitmap);
  void release(Entry& e);

  std::size_t limit_;
  std::size_t bytes_ = 0;
  std::size_t conversions_ = 0;
  std::list<Entry> entries_;  // most recently drawn first
  Entry uncached_;            // a bitmap larger than the whole cache
};

// 0xAARRGGBB straight alpha to cairo's premultiplied ARGB32 (exact rounding).
inline std::uint32_t premultiply(std::uint32_t p) {
  std::uint32_t a = p >> 24;
  if (a == 255) return p;  // most pixels of most pictures
  std::uint32_t rb = (p & 0x00FF00FFu) * a + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
  std::uint32_t g = ((p >> 8) & 0xFFu) * a + 0x80u;
  g = ((g + (g >> 8)) >> 8) & 0xFFu;
  return (a << 24) | rb | (g << 8);
}

}  // namespace vr
