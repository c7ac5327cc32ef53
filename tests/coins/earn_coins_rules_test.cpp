// The earn-coins panel's dispatch: every named part and nothing else.
#include <gtest/gtest.h>

#include "shell/coins/earn_coins_rules.h"

namespace vr::shell {
namespace {

TEST(EarnCoinsRules, PressesByInstanceName) {
  using P = EarnCoinsPress;
  EXPECT_EQ(earnCoinsPressFor("mcGiftBox"), P::GiftBox);
  EXPECT_EQ(earnCoinsPressFor("btnFBShare"), P::FacebookShare);
  EXPECT_EQ(earnCoinsPressFor("btnTwitterShare"), P::TwitterShare);
  EXPECT_EQ(earnCoinsPressFor("btnGoogleShare"), P::GoogleShare);
  EXPECT_EQ(earnCoinsPressFor("mcWatchVideo"), P::WatchVideo);
  EXPECT_EQ(earnCoinsPressFor("btnGetPromoCode"), P::PromoCode);
  EXPECT_EQ(earnCoinsPressFor("btnClose"), P::Close);
  // A tile's frame around its button, the panel's texts and art do nothing.
  for (const char* none : {"mcFBShare", "mcTwitterShare", "GiftTimer", "txtCoins", "dtxt", "", "mcEarnCoins"})
    EXPECT_FALSE(earnCoinsPressFor(none)) << none;
}

TEST(EarnCoinsRules, OfferTilesInTheirOrder) {
  ASSERT_EQ(offerTiles().size(), 4u);
  EXPECT_EQ(offerTiles()[0].tile, "mcGiftBox");
  EXPECT_EQ(offerTiles()[2].tile, "mcFBShare");
  EXPECT_EQ(offerTiles()[2].flag, Offer::Facebook);
}

}  // namespace
}  // namespace vr::shell
