#include "shell/gift/gift_draw.h"

#include <algorithm>

namespace vr::shell {

GiftDraw giftForRoll(int roll) {
  roll = std::clamp(roll, 1, 100);
  if (roll <= 80) return {roll, 50, 1};
  if (roll <= 95) return {roll, 75, 2};
  return {roll, 100, 3};
}

namespace {

std::mt19937 seeded(std::uint64_t seed) {
  if (seed != 0) {
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    return std::mt19937(seq);
  }
  std::random_device device;
  std::seed_seq seq{device(), device(), device(), device()};
  return std::mt19937(seq);
}

}  // namespace

GiftRandom::GiftRandom(std::uint64_t seed) : engine_(seeded(seed)) {}

int GiftRandom::roll() {
  // Rejection keeps the 100 outcomes exactly equal (2^32 is not a multiple of 100),
  // and the arithmetic is ours, so a seed draws the same rolls everywhere.
  constexpr std::uint32_t kLimit = 4294967200u;  // the largest multiple of 100 below 2^32
  std::uint32_t x = 0;
  do {
    x = static_cast<std::uint32_t>(engine_());
  } while (x >= kLimit);
  return static_cast<int>(x % 100) + 1;
}

GiftDraw drawGift(GiftRandom& random) { return giftForRoll(random.roll()); }

}  // namespace vr::shell
