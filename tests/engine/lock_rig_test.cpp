// Locks that use up their items on their rest frame at every showing, a lock with two
// independent rewards, and a set display that completes itself once its four items are
// held (the lock rig, tests/fixtures/engine_lock_rig).
#include "fixture_test_base.h"
#include "game_walk.h"

namespace vr::engine::testing {
namespace {

constexpr int kLockRig = 15;

const std::string& lockRigBody() {
  static const std::string body = packageBody(VR_LOCK_RIG_PACKAGE, kLockRig);
  return body;
}

class LockRigTest : public FixtureTest {
 protected:
  LockRigTest() : host15(kLockRig), g(host15, lockRigBody()) {}
  void SetUp() override {
    FixtureTest::SetUp();
    newGame(g);
  }
  void takeItems(std::initializer_list<int> items) {
    for (int n : items) ASSERT_TRUE(take(g, "main1", "pick" + std::to_string(n))) << n;
  }
  // Taps wheels N1 and N2 to faces `a` and `b` (from face 1).
  void open(const std::string& lock, int a, int b) {
    ASSERT_TRUE(setWheels(g, lock, {a - 1, b - 1}));
    g.wait(600);
  }
  bool shown(const std::string& path) {
    DisplayObject* o = g.at(path);
    return o != nullptr && o->displayed();
  }

  TestHost host15;
  FixtureGame g;
};

TEST_F(LockRigTest, ALockUsesUpItsItemsOnItsRestFrameNotAtTheSolve) {
  takeItems({1, 2, 3});
  ASSERT_TRUE(walkTo(g, "zoom1"));
  ASSERT_TRUE(setWheels(g, "lockA", {1, 0}));
  // Solved: the flag is stored at once, the items stay until the lock shows open.
  EXPECT_TRUE(g.engine().flag("lockA"));
  EXPECT_EQ(g.held(), (std::vector<int>{1, 2, 3}));
  g.wait(600);
  EXPECT_EQ(clip(g, "*.lockA")->currentFrame(), 6);
  EXPECT_EQ(g.held(), (std::vector<int>{3}));
  EXPECT_EQ(g.engine().saveRecord().get("inven1").array().dense.at(2).toInt(), 3);
}

TEST_F(LockRigTest, EveryShowingOfTheOpenLockRemovesItsItemsAgainAndNothingElse) {
  takeItems({1, 2, 3});
  ASSERT_TRUE(walkTo(g, "zoom1"));
  ASSERT_TRUE(setWheels(g, "lockA", {1, 0}));
  // Left within the wait: the lock never reached its rest frame, so the items stay ...
  ASSERT_TRUE(walkTo(g, "main1"));
  g.wait(600);
  EXPECT_EQ(g.held(), (std::vector<int>{1, 2, 3}));
  // ... until it is shown again, open at once.
  ASSERT_TRUE(walkTo(g, "zoom1"));
  EXPECT_EQ(g.held(), (std::vector<int>{3}));
  // A later showing finds nothing of them held and leaves the inventory as it is.
  ASSERT_TRUE(walkTo(g, "main1"));
  takeItems({4});
  ASSERT_TRUE(walkTo(g, "zoom1"));
  EXPECT_EQ(g.held(), (std::vector<int>{3, 4}));
}

TEST_F(LockRigTest, TheTwoRewardsOfALockAreTakenEachByItself) {
  ASSERT_TRUE(walkTo(g, "zoom2"));
  open("lockB", 1, 2);
  ASSERT_TRUE(shown("*.lockB.oc") && shown("*.lockB.oc1"));
  ASSERT_TRUE(take(g, "zoom2", "lockB.oc1"));
  EXPECT_EQ(g.held(), (std::vector<int>{7}));
  EXPECT_TRUE(shown("*.lockB.oc"));
  EXPECT_FALSE(shown("*.lockB.oc1"));
  // Shown again: only the reward not taken is offered.
  ASSERT_TRUE(walkTo(g, "main1"));
  ASSERT_TRUE(walkTo(g, "zoom2"));
  EXPECT_TRUE(shown("*.lockB.oc"));
  EXPECT_FALSE(shown("*.lockB.oc1"));
  ASSERT_TRUE(take(g, "zoom2", "lockB.oc"));
  EXPECT_EQ(g.held(), (std::vector<int>{7, 6}));
  EXPECT_FALSE(shown("*.lockB.oc"));
}

TEST_F(LockRigTest, ASetDisplayShowsWhatIsHeldAndCompletesWithTheFourth) {
  takeItems({1, 3, 4});
  ASSERT_TRUE(walkTo(g, "zoom3"));
  EXPECT_TRUE(shown("*.set.B1"));
  EXPECT_FALSE(shown("*.set.B2"));
  EXPECT_TRUE(shown("*.set.B3") && shown("*.set.B4"));
  EXPECT_EQ(clip(g, "*.set")->currentFrame(), 1);
  EXPECT_FALSE(g.engine().flag("set_seen"));
  ASSERT_TRUE(walkTo(g, "main1"));
  takeItems({2});
  ASSERT_TRUE(walkTo(g, "zoom3"));
  g.wait(100);
  EXPECT_TRUE(shown("*.set.B2"));
  EXPECT_EQ(clip(g, "*.set")->currentFrame(), 2);
  EXPECT_TRUE(g.engine().flag("set_seen"));
  EXPECT_TRUE(g.engine().saveRecord().get("set_seen").toBoolean());
}

}  // namespace
}  // namespace vr::engine::testing
