// The converted-bitmap cache is used again only for the very same pixels.
#include "platform/graphics/bitmap_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "platform/graphics/canvas.h"

namespace vr {
namespace {

// The width is widened before the multiplication, so the pixel count is computed as std::size_t
// and not as int.
BitmapData filledBitmap(int w, int h, std::uint32_t argb) {
  return BitmapData{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, argb)};
}

TEST(BitmapCache, PremultipliesWithExactRounding) {
  for (std::uint32_t a = 0; a < 256; ++a)
    for (std::uint32_t c = 0; c < 256; ++c) {
      // Adding 127 before dividing by 255 rounds to the nearest value: colour 3 at alpha 128 gives
      // 384 / 255, about 1.51, and (384 + 127) / 255 is 2.
      std::uint32_t expected = (c * a + 127) / 255;
      // Green carries 255 - c while red and blue carry c, so a green channel mixed up with another
      // is noticed.
      std::uint32_t p = premultiply((a << 24) | (c << 16) | ((255 - c) << 8) | c);
      ASSERT_EQ(p >> 24, a);
      ASSERT_EQ((p >> 16) & 0xFF, expected) << a << " " << c;
      ASSERT_EQ((p >> 8) & 0xFF, ((255 - c) * a + 127) / 255) << a << " " << c;
      ASSERT_EQ(p & 0xFF, expected) << a << " " << c;
    }
}

TEST(BitmapCache, ConvertsOnceForUnchangedPixels) {
  BitmapCache cache;
  BitmapData b = filledBitmap(8, 8, 0xFF112233);
  cairo_surface_t* first = cache.surface(b);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(cache.surface(b), first);
  EXPECT_EQ(cache.conversions(), 1u);
  BitmapData copy = b;  // another object with the same pixels has its own entry
  cache.surface(copy);
  EXPECT_EQ(cache.entries(), 2u);
}

TEST(BitmapCache, ABitmapChangedInPlaceOrReplacedAtTheSameAddressIsNeverShownStale) {
  Canvas canvas(20, 10);
  BitmapData b = filledBitmap(10, 10, 0xFFFF0000);
  canvas.drawBitmap(b, Matrix{}, 1);
  EXPECT_EQ(canvas.pixel(5, 5), 0xFFFF0000u);
  // The address, size and buffer stay as they were and one pixel differs, so the cache has to look
  // at the contents to notice.
  b.argb[5 * 10 + 5] = 0xFF00FF00;
  canvas.drawBitmap(b, Matrix{}, 1);
  EXPECT_EQ(canvas.pixel(5, 5), 0xFF00FF00u);
  EXPECT_EQ(canvas.pixel(4, 4), 0xFFFF0000u);

  // Same address, same pixel count, other shape and colour.
  alignas(BitmapData) unsigned char storage[sizeof(BitmapData)];
  // Placement new puts both bitmaps at one address, which also means that the destructor must be
  // called by hand before the storage is used again.
  auto* placed = new (storage) BitmapData(filledBitmap(10, 10, 0xFF0000FF));
  canvas.drawBitmap(*placed, Matrix{}, 1);
  EXPECT_EQ(canvas.pixel(2, 2), 0xFF0000FFu);
  placed->~BitmapData();
  // 20 x 5 has the same 100 pixels as 10 x 10, and the probe at x = 15 lies outside the older
  // shape.
  placed = new (storage) BitmapData(filledBitmap(20, 5, 0xFFFFFF00));
  canvas.drawBitmap(*placed, Matrix{}, 1);
  EXPECT_EQ(canvas.pixel(15, 2), 0xFFFFFF00u);
  placed->~BitmapData();
}

TEST(BitmapCache, StaysWithinItsByteLimit) {
  // That is 131072 bytes, or 32768 for each bitmap, so a pixel counts as 8 bytes.
  const std::size_t limit = 4 * 64 * 64 * 8;  // room for four 64 x 64 bitmaps
  BitmapCache cache(limit);
  std::vector<BitmapData> bitmaps;
  for (int i = 0; i < 10; ++i) bitmaps.push_back(filledBitmap(64, 64, 0xFF000000u + i));
  // Caching starts once the vector is full, because growth would move the bitmaps and entries
  // belong to single objects.
  for (const BitmapData& b : bitmaps) ASSERT_NE(cache.surface(b), nullptr);
  EXPECT_EQ(cache.entries(), 4u);
  EXPECT_LE(cache.bytes(), limit);
  cache.surface(bitmaps[9]);
  EXPECT_EQ(cache.conversions(), 10u) << "the most recent is still there";
  cache.surface(bitmaps[0]);
  EXPECT_EQ(cache.conversions(), 11u) << "the oldest went first";

  // At 4 bytes a pixel this is already 160000 bytes, over the limit, yet the caller must still get
  // a surface.
  BitmapData huge = filledBitmap(200, 200, 0xFF00FF00);  // larger than the whole cache
  EXPECT_NE(cache.surface(huge), nullptr);
  EXPECT_LE(cache.bytes(), limit);
  EXPECT_EQ(cache.surface(BitmapData{40000, 1, std::vector<std::uint32_t>(40000)}), nullptr)
      << "wider than cairo allows";
}

}  // namespace
}  // namespace vr
