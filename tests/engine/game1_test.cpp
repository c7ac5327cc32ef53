// Game 1 as built from games/game1, beyond its way out: the holders' hint, which goes
// once the stick has stood in each of the five holders (the stick is in one holder at
// a time, so no moment has all five holding it).
#include "game1_walkthrough.h"
#include "shipped_game_case.h"

namespace vr::engine::testing {
namespace {

constexpr int kGame1 = 1;

class Game1Test : public ShippedGameCase {
 protected:
  Game1Test() : ShippedGameCase(kGame1) {}
};

// The view's hints are read as it is shown: after four holders the hint is still
// there, after the fifth it is gone, and it stays gone with the stick taken back.
TEST_F(Game1Test, TheHoldersHintGoesOnceTheStickHasStoodInEveryHolder) {
  start("main1");
  playUpTo("stand the metal stick in each of the five holders");
  auto showAgain = [&] {
    ASSERT_TRUE(g.tap("downbtn"));
    g.wait(50);
    ASSERT_TRUE(walkTo(g, "zoom31"));
  };
  ASSERT_TRUE(walkTo(g, "zoom31"));
  EXPECT_TRUE(shown("*.hint17"));
  for (int n = 1; n <= 5; ++n) {
    std::string holder = "BAnim.i" + std::to_string(n);
    ASSERT_TRUE(use(g, "zoom31", 23, holder, 2200)) << holder;
    ASSERT_TRUE(take(g, "zoom31", holder + ".oc")) << holder;
    if (n >= 4) {
      showAgain();
      EXPECT_EQ(shown("*.hint17"), n < 5) << "after holder " << n;
    }
  }
}

}  // namespace
}  // namespace vr::engine::testing
