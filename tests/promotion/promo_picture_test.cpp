// The alert's pictures: decoded, kept as pixel text, rebuilt; anything odd is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/codec/base64.h"
#include "shell/promotion/promo_picture.h"
#include "tests/codec/image_fixtures.h"

namespace vr::shell {
namespace {

TEST(PromoPicture, AnIconRoundTripsThroughItsPixelText) {
  BitmapData icon = test::patternBitmap(144, 144);
  std::string error;
  auto text = promoPictureText(test::encodePng(icon), kOutNowIcon, &error);
  ASSERT_TRUE(text) << error;
  EXPECT_EQ(text->size(), 110592u);  // 82944 bytes of ARGB in Base64
  auto back = promoPictureFromText(*text, kOutNowIcon);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 144);
  EXPECT_EQ(back->height, 144);
  EXPECT_EQ(back->argb, icon.argb);
  // The first pixel's bytes lead the text, alpha first.
  auto raw = base64Decode(text->substr(0, 8));
  ASSERT_TRUE(raw);
  EXPECT_EQ((*raw)[0], icon.argb[0] >> 24);
  EXPECT_EQ((*raw)[1], (icon.argb[0] >> 16) & 0xFF);
}

TEST(PromoPicture, TheBannerHasItsFixedSize) {
  auto text = promoPictureText(test::encodeJpeg(test::patternBitmap(622, 478)), kNewGameBanner);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->size(), 1585688u);
}

TEST(PromoPicture, OddFilesGiveNoPicture) {
  std::vector<std::uint8_t> png = test::encodePng(test::patternBitmap(144, 144));
  std::vector<std::uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  const std::vector<std::vector<std::uint8_t>> files = {
      {},
      {'<', 'x', '/', '>'},
      truncated,
      test::encodePng(test::patternBitmap(145, 144)),   // wrong size
      test::encodePng(test::patternBitmap(622, 478)),   // the banner where the icon belongs
  };
  for (const auto& f : files) {
    std::string error;
    EXPECT_FALSE(promoPictureText(f, kOutNowIcon, &error));
    EXPECT_FALSE(error.empty());
  }
}

TEST(PromoPicture, ABadCachedTextGivesNoPicture) {
  std::string good = *promoPictureText(test::encodePng(test::patternBitmap(144, 144)), kOutNowIcon);
  EXPECT_FALSE(promoPictureFromText(good.substr(0, good.size() - 4), kOutNowIcon));  // short
  EXPECT_FALSE(promoPictureFromText("", kOutNowIcon));
  std::string bad = good;
  bad[100] = '*';
  EXPECT_FALSE(promoPictureFromText(bad, kOutNowIcon));
  // The icon's text is too short for the banner.
  EXPECT_FALSE(promoPictureFromText(good, kNewGameBanner));
}

}  // namespace
}  // namespace vr::shell
