/*
 * Finds a bitmap's entry by address, checks its kept pixels, and converts anew on a miss or a
 * mismatch. A hit moves to the front of the list, so eviction takes from the back. bytes_ counts
 * the listed entries, not uncached_, and must drop by an entry's size before that entry is
 * removed.
 */
#include "platform/graphics/bitmap_cache.h"

#include <algorithm>
#include <cstring>

namespace vr {

BitmapCache::~BitmapCache() {
  for (Entry& e : entries_) release(e);
  release(uncached_);
}

void BitmapCache::release(Entry& e) {
  if (e.surface) cairo_surface_destroy(e.surface);
  e.surface = nullptr;
}

void BitmapCache::convert(Entry& e, const BitmapData& bitmap) {
  // The old surface points into premultiplied, so it goes before the resize can move those pixels.
  release(e);
  e.owner = &bitmap;
  e.width = bitmap.width;
  e.height = bitmap.height;
  e.source = bitmap.argb;
  e.premultiplied.resize(bitmap.argb.size());
  std::transform(bitmap.argb.begin(), bitmap.argb.end(), e.premultiplied.begin(), premultiply);
  ++conversions_;
  e.surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(e.premultiplied.data()),
                                                  CAIRO_FORMAT_ARGB32, e.width, e.height, e.width * 4);
  if (cairo_surface_status(e.surface) != CAIRO_STATUS_SUCCESS) release(e);
}

cairo_surface_t* BitmapCache::surface(const BitmapData& bitmap) {
  if (!bitmap.valid() || bitmap.width > 32767 || bitmap.height > 32767 ||
      cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, bitmap.width) != bitmap.width * 4)
    return nullptr;
  // Twice the pixels, for the source copy and the premultiplied one: 100 by 100 needs 80000 bytes.
  const std::size_t size = bitmap.argb.size() * sizeof(std::uint32_t) * 2;

  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.owner == &bitmap; });
  if (it != entries_.end()) {
    entries_.splice(entries_.begin(), entries_, it);
    Entry& e = entries_.front();
    bool same = e.width == bitmap.width && e.height == bitmap.height && e.surface &&
                std::memcmp(e.source.data(), bitmap.argb.data(), bitmap.argb.size() * sizeof(std::uint32_t)) == 0;
    if (same) return e.surface;
    bytes_ -= e.size();
    release(e);
    entries_.pop_front();
  }
  // Converted on each call and kept out of the list, so it evicts nothing.
  if (size > limit_) {
    convert(uncached_, bitmap);
    return uncached_.surface;
  }
  while (!entries_.empty() && bytes_ + size > limit_) {
    bytes_ -= entries_.back().size();
    release(entries_.back());
    entries_.pop_back();
  }
  entries_.emplace_front();
  convert(entries_.front(), bitmap);
  bytes_ += entries_.front().size();
  return entries_.front().surface;
}

}  // namespace vr
