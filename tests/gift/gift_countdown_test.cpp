// The gift countdown: seconds left on the wall clock and the three texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shell/gift/gift_countdown.h"

namespace vr::shell {
namespace {

TEST(GiftCountdown, TextsOfTheTimer) {
  struct Case {
    double seconds;
    GiftTimerTexts texts;
  };
  const Case cases[] = {
      {86401, {"24 :", "00", "01"}},
      {86400, {"24 :", "00", "00"}},
      {3725, {"01 :", "02 :", "05"}},
      {3600, {"01 :", "00", "00"}},  // minutes at zero: "00" without " :"
      {7205, {"02 :", "00", "05"}},
      {3599, {"00", "59 :", "59"}},
      {600, {"00", "10 :", "00"}},
      {61, {"00", "01 :", "01"}},
      {9, {"00", "00", "09"}},
      {0, {"00", "00", "00"}},
  };
  for (const Case& c : cases) EXPECT_EQ(giftTimerTexts(c.seconds), c.texts) << c.seconds;
}

TEST(GiftCountdown, SecondsLeftFollowTheWallClock) {
  const double start = 1'700'000'000'000.0;
  EXPECT_EQ(giftSecondsLeft(start, start), 86401);
  EXPECT_EQ(giftSecondsLeft(start + 999, start), 86401);   // whole seconds only
  EXPECT_EQ(giftSecondsLeft(start + 1000, start), 86400);
  EXPECT_EQ(giftSecondsLeft(start + 3600e3, start), 82801);
  EXPECT_EQ(giftSecondsLeft(start + 86401e3, start), 0);
  EXPECT_LT(giftSecondsLeft(start + 90000e3, start), 0);  // clock set forward: over
  // A clock set back before the start counts no time: the whole wait, never more.
  EXPECT_EQ(giftSecondsLeft(start - 5e6, start), 86401);
}

TEST(GiftCountdown, TimeIsUpAtZeroAndBelowOnly) {
  EXPECT_FALSE(giftTimeIsUp(86401));
  EXPECT_FALSE(giftTimeIsUp(1));
  EXPECT_TRUE(giftTimeIsUp(0));
  EXPECT_TRUE(giftTimeIsUp(-3));
  EXPECT_TRUE(giftTimeIsUp(std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
}  // namespace vr::shell
