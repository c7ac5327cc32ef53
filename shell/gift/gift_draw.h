// The draw of a gift's amount: a whole number r from 1 to 100 with equal chances;
// 1-80 gives 50 coins, 81-95 gives 75, 96-100 gives 100 (80, 15 and 5 in 100). The
// frame of the amount display `coinNo` is 1, 2 or 3 for them (`GetId`).
#pragma once

#include <cstdint>
#include <random>

namespace vr::shell {

struct GiftDraw {
  int roll = 0;   // 1..100
  int coins = 0;  // 50, 75 or 100
  int frame = 0;  // 1, 2 or 3
  bool operator==(const GiftDraw&) const = default;
};

// The gift for a roll of 1..100 (a roll outside counts as the nearest end).
GiftDraw giftForRoll(int roll);

// Where rolls come from. The app uses a generator seeded from the system; tests and
// headless runs seed it with a fixed number so that every run draws the same gifts.
class GiftRandom {
 public:
  // `seed` 0: seeded from the system's random device.
  explicit GiftRandom(std::uint64_t seed = 0);
  virtual ~GiftRandom() = default;
  // A whole number from 1 to 100, each equally likely.
  virtual int roll();

 private:
  std::mt19937 engine_;
};

GiftDraw drawGift(GiftRandom& random);

}  // namespace vr::shell
