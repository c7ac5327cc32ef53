/*
 * Checks decodeImage against PNG and JPEG files encoded on the spot from known bitmaps, so the
 * expected pixels and sizes are at hand in each test. Intact files must come back with their size
 * and pixels, exactly for PNG and nearly for JPEG. The bad inputs are mostly intact encodings that
 * were cut short, had a byte flipped or had the size in their header rewritten, and these must
 * give no picture. Where a test passes an error string, its text is checked too, since it tells
 * which step refused the file.
 */
#include "platform/codec/image_decode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/codec/image_fixtures.h"

namespace vr {
namespace {

using ::testing::HasSubstr;

// Copies the first n bytes; n must not exceed the size of the input, or the end iterator runs past
// it.
std::vector<std::uint8_t> head(const std::vector<std::uint8_t>& bytes, std::size_t n) {
  return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n)};
}

// The shift picks the channel: 24 alpha, 16 red, 8 green, 0 blue. For 0xFF2040E0, a shift of 8
// gives 0x40.
int channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

TEST(ImageDecode, PngKeepsEveryPixelAndItsUnpremultipliedAlpha) {
  BitmapData b = test::patternBitmap(31, 17);
  b.argb[0] = 0x80FF0000;  // half-transparent red stays full red
  b.argb[1] = 0x00123456;  // fully transparent keeps no colour promise; alpha stays 0
  std::string error;
  std::optional<BitmapData> out = decodeImage(test::encodePng(b), {}, &error);
  ASSERT_TRUE(out) << error;
  EXPECT_EQ(out->width, 31);
  EXPECT_EQ(out->height, 17);
  EXPECT_EQ(out->argb[0], 0x80FF0000u);
  EXPECT_EQ(channel(out->argb[1], 24), 0);
  // Starts at 2 because pixel 1 is fully transparent and its colour may be lost.
  for (std::size_t i = 2; i < b.argb.size(); ++i) ASSERT_EQ(out->argb[i], b.argb[i]) << i;
}

TEST(ImageDecode, JpegGivesOpaquePixelsCloseToTheOriginal) {
  BitmapData b = test::solidBitmap(40, 24, 0xFF000000);
  for (int y = 0; y < 24; ++y) {
    for (int x = 20; x < 40; ++x) b.argb[static_cast<std::size_t>(y) * 40 + x] = 0xFF2040E0;
  }
  for (bool progressive : {false, true}) {
    std::string error;
    std::optional<BitmapData> out = decodeImage(test::encodeJpeg(b, 95, progressive), {}, &error);
    ASSERT_TRUE(out) << error;
    ASSERT_EQ(out->width, 40);
    ASSERT_EQ(out->height, 24);
    // Both samples lie on row 5, at columns 5 and 35, well inside the flat halves. The colour edge
    // at column 20 is where JPEG compression smears the most.
    std::uint32_t left = out->argb[5 * 40 + 5], right = out->argb[5 * 40 + 35];
    EXPECT_EQ(channel(left, 24), 255);
    EXPECT_LE(channel(left, 16) + channel(left, 8) + channel(left, 0), 12);
    EXPECT_EQ(channel(right, 24), 255);
    EXPECT_NEAR(channel(right, 16), 0x20, 6);
    EXPECT_NEAR(channel(right, 8), 0x40, 6);
    EXPECT_NEAR(channel(right, 0), 0xE0, 6);
  }
}

TEST(ImageDecode, TruncatedFilesFailAtEveryCut) {
  const std::vector<std::uint8_t> png = test::encodePng(test::patternBitmap(64, 48));
  const std::vector<std::uint8_t> jpeg = test::encodeJpeg(test::patternBitmap(64, 48));
  // Cuts inside the signature, the header, the pixel data and just before the end
  // marker (a PNG ends in a 12-byte IEND chunk, a JPEG in the 2-byte EOI marker).
  for (std::size_t cut : {std::size_t{4}, std::size_t{8}, std::size_t{20}, std::size_t{40}, png.size() / 2,
                          png.size() - 13}) {
    // A new string for each cut, so a message left by an earlier cut cannot satisfy the check
    // below.
    std::string error;
    // The last cut removes the whole IEND chunk and one more byte, the end of the checksum before
    // it.
    EXPECT_FALSE(decodeImage(head(png, cut), {}, &error)) << "png cut at " << cut;
    EXPECT_FALSE(error.empty());
  }
  // At the last cut the coded picture data is complete and just the end marker is gone, which must
  // still count as truncated.
  for (std::size_t cut : {std::size_t{2}, std::size_t{3}, std::size_t{20}, std::size_t{200}, jpeg.size() / 2,
                          jpeg.size() - 2}) {
    std::string error;
    EXPECT_FALSE(decodeImage(head(jpeg, cut), {}, &error)) << "jpeg cut at " << cut;
    EXPECT_FALSE(error.empty());
  }
}

TEST(ImageDecode, CorruptAndForeignFilesFail) {
  std::vector<std::uint8_t> png = test::encodePng(test::patternBitmap(16, 16));
  png[png.size() / 2] ^= 0x5A;  // the checksum of the pixel data no longer matches
  std::vector<std::uint8_t> jpegNoSize = test::withJpegSize(test::encodeJpeg(test::patternBitmap(16, 16)), 0, 16);
  const std::string html = "<html><body>Not found</body></html>";
  // The last row has four of the eight PNG signature bytes, too few to be taken for a damaged PNG.
  struct Case {
    std::vector<std::uint8_t> bytes;
    const char* error;
  } cases[] = {
      {png, "PNG picture is truncated or corrupt"},
      {jpegNoSize, "JPEG picture is truncated or corrupt"},
      {{html.begin(), html.end()}, "not a PNG or JPEG"},
      {{}, "not a PNG or JPEG"},
      {{0x89, 'P', 'N', 'G'}, "not a PNG or JPEG"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(decodeImage(c.bytes, {}, &error)) << c.error;
    EXPECT_THAT(error, HasSubstr(c.error));
  }
}

TEST(ImageDecode, TheSizeLimitIsCheckedFromTheHeaderBeforeAnyPixel) {
  // Headers that claim huge pictures of a 16 by 16 file: the refusal names the size,
  // not missing data, so it came before any attempt to decode.
  const std::vector<std::uint8_t> png = test::encodePng(test::patternBitmap(16, 16));
  // 5000 by 1 is few pixels, so it must fail on its width alone. The two square sizes have pixel
  // counts beyond a signed 32-bit int.
  struct Case {
    std::vector<std::uint8_t> bytes;
    const char* what;
  } cases[] = {
      {test::withPngSize(png, 60000, 60000), "60000 by 60000"},
      {test::withPngSize(png, 5000, 1), "5000 by 1"},
      {test::withJpegSize(test::encodeJpeg(test::patternBitmap(16, 16)), 65000, 65000), "65000 by 65000"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(decodeImage(c.bytes, {}, &error)) << c.what;
    EXPECT_THAT(error, HasSubstr(c.what));
    EXPECT_THAT(error, HasSubstr("more than the limit"));
  }
  // Limits of the caller's own: the pixel count, then each side.
  std::vector<std::uint8_t> banner = test::encodePng(test::solidBitmap(622, 478, 0xFFFFFFFF));
  // Limits are inclusive: a picture of exactly 622 by 478, or 297316 pixels, passes. The next line
  // allows one pixel less and refuses it although both sides fit.
  EXPECT_TRUE(decodeImage(banner, {622, 478, 622 * 478}));
  EXPECT_FALSE(decodeImage(banner, {4096, 4096, 622 * 478 - 1}));
  EXPECT_FALSE(decodeImage(banner, {621, 4096, 1u << 24}));
  EXPECT_FALSE(decodeImage(test::encodeJpeg(test::solidBitmap(622, 478, 0xFFFFFFFF)), {622, 477, 1u << 24}));
}

}  // namespace
}  // namespace vr
