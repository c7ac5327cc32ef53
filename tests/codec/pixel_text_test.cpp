/*
 * Checks the conversion between bitmaps and Base64 text in both directions. The text holds four
 * bytes per pixel and no size, so the reader must be told the width and height and judges the text
 * against them.
 */
#include "platform/codec/pixel_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/codec/base64.h"
#include "tests/codec/image_fixtures.h"

namespace vr {
namespace {

using ::testing::HasSubstr;

TEST(PixelText, PixelsAreAlphaRedGreenBlueRowByRow) {
  BitmapData b = test::solidBitmap(2, 1, 0);
  b.argb = {0x11223344, 0xFF00FF80};
  EXPECT_EQ(pixelsToBase64(b), base64Encode(std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0x44, 0xFF, 0x00, 0xFF, 0x80}));
}

TEST(PixelText, TheCachedPicturesHaveTheirFixedTextLengths) {
  // 144 * 144 * 4 = 82944 bytes, a multiple of 3, give 82944 / 3 * 4 = 110592 characters. The
  // larger picture has 1189264 bytes, one over a multiple of 3, so its last group is padded.
  EXPECT_EQ(pixelsToBase64(test::solidBitmap(144, 144, 0xFF336699)).size(), 110592u);
  EXPECT_EQ(pixelsToBase64(test::solidBitmap(622, 478, 0x80FFFFFF)).size(), 1585688u);
}

TEST(PixelText, RoundTripsAPicture) {
  BitmapData b = test::patternBitmap(37, 23);
  std::optional<BitmapData> back = pixelsFromBase64(pixelsToBase64(b), 37, 23);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 37);
  EXPECT_EQ(back->height, 23);
  EXPECT_EQ(back->argb, b.argb);
}

TEST(PixelText, ALongerTextFillsTheFixedSizeFromItsFirstBytes) {
  BitmapData b = test::patternBitmap(4, 3);
  // Eight pixels need 32 of the 48 bytes; the third row is ignored.
  std::optional<BitmapData> back = pixelsFromBase64(pixelsToBase64(b), 4, 2);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->argb, std::vector<std::uint32_t>(b.argb.begin(), b.argb.begin() + 8));
}

TEST(PixelText, GivesNoPictureForBadText) {
  const std::string icon = pixelsToBase64(test::solidBitmap(144, 144, 0xFF000000));
  // Cutting four characters removes one whole Base64 group, so that text stays valid and fails on
  // length alone. The 100000 by 100000 row must complain of the size, not of the far too short
  // text, so the size is judged first.
  struct Case {
    std::string text;
    int width, height;
    const char* error;
  } cases[] = {
      {icon.substr(0, icon.size() - 4), 144, 144, "too short"},  // one pixel's bytes short
      {"", 144, 144, "too short"},
      {pixelsToBase64(test::solidBitmap(622, 477, 0)), 622, 478, "too short"},
      {std::string(icon).replace(100, 1, "*"), 144, 144, "not valid Base64"},
      {icon, 0, 144, "not allowed"},
      {icon, 144, -1, "not allowed"},
      {icon, 100000, 100000, "not allowed"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(pixelsFromBase64(c.text, c.width, c.height, &error)) << c.error;
    EXPECT_THAT(error, HasSubstr(c.error));
  }
}

}  // namespace
}  // namespace vr
