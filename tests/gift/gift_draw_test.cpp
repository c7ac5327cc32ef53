// The draw of a gift's amount: the roll's bands and the shares over many draws.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "shell/gift/gift_draw.h"

namespace vr::shell {
namespace {

// Checks both edges of each band, 80/81 and 95/96, where an off-by-one would show. The fields are
// roll, coins and frame.
TEST(GiftDraw, RollBands) {
  EXPECT_EQ(giftForRoll(1), (GiftDraw{1, 50, 1}));
  EXPECT_EQ(giftForRoll(80), (GiftDraw{80, 50, 1}));
  EXPECT_EQ(giftForRoll(81), (GiftDraw{81, 75, 2}));
  EXPECT_EQ(giftForRoll(95), (GiftDraw{95, 75, 2}));
  EXPECT_EQ(giftForRoll(96), (GiftDraw{96, 100, 3}));
  EXPECT_EQ(giftForRoll(100), (GiftDraw{100, 100, 3}));
}

TEST(GiftDraw, RollsCoverOneToHundredAndSharesApproachTheBands) {
  GiftRandom random(12345);
  std::map<int, int> coins;
  // Indexed directly by roll, so entry 0 stays unused; the range asserts in the loop must come
  // before the increment.
  std::vector<int> seen(101, 0);
  const int n = 200000;
  for (int i = 0; i < n; ++i) {
    GiftDraw d = drawGift(random);
    ASSERT_GE(d.roll, 1);
    ASSERT_LE(d.roll, 100);
    ++seen[d.roll];
    ++coins[d.coins];
  }
  for (int r = 1; r <= 100; ++r) EXPECT_GT(seen[r], 0) << r;
  // With 200000 draws the shares' standard deviation is below 0.001, so these tolerances leave
  // ample room.
  EXPECT_NEAR(coins[50] / double(n), 0.80, 0.01);
  EXPECT_NEAR(coins[75] / double(n), 0.15, 0.01);
  EXPECT_NEAR(coins[100] / double(n), 0.05, 0.005);
  // Reading a missing key would add it, so a size of 3 rules out a fourth amount.
  EXPECT_EQ(coins.size(), 3u);
}

TEST(GiftDraw, ASeedDrawsTheSameRollsEveryTime) {
  GiftRandom a(7), b(7), c(8);
  std::vector<int> ra, rb, rc;
  for (int i = 0; i < 20; ++i) {
    ra.push_back(a.roll());
    rb.push_back(b.roll());
    rc.push_back(c.roll());
  }
  EXPECT_EQ(ra, rb);
  EXPECT_NE(ra, rc);
}

}  // namespace
}  // namespace vr::shell
