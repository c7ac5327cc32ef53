// The shipped games as built from games/gameN, played in-process from Play to the end
// screen, and left and continued after every step of the way.
#include "fixture_test_base.h"
#include "shipped_games.h"

namespace vr::engine::testing {
namespace {

class ShippedGameTest : public FixtureTest, public ::testing::WithParamInterface<int> {
 protected:
  // The parameters come from shippedGameNumbers, which reads the same table as this lookup, so the
  // pointer is not null here.
  const ShippedGame& game() const { return *shippedGame(GetParam()); }

  void start(FixtureGame& g) {
    g.handOver();
    ASSERT_TRUE(g.tap("playbtn"));
    ASSERT_TRUE(g.tap("backbtn"));
    g.wait(10);
    ASSERT_EQ(g.label(), g.engine().content().profile.startLabel);
  }
  static void leave(FixtureGame& g) {
    // rfind from position 0 can match only at the start, so this tests for a label beginning with
    // "iner".
    if (g.label().rfind("iner", 0) == 0) {
      ASSERT_TRUE(closeInner(g));
    }
    ASSERT_TRUE(g.tap("menuBtn.MainMeneumc"));
  }
  static void resume(FixtureGame& g) {
    g.load();
    g.handOver();
    ASSERT_TRUE(g.at("continuebtn")->visible());
    ASSERT_TRUE(g.tap("continuebtn"));
    g.wait(10);
  }
  // Plays the steps from index `first` to the end and stops at the first that fails. A failed
  // ASSERT leaves only this method, so the tests look at HasFatalFailure before they go on.
  void playFrom(FixtureGame& g, std::size_t first) {
    const auto& steps = game().walkthrough();
    for (std::size_t i = first; i < steps.size(); ++i) {
      bool ran = steps[i].run(g);
      // Collected after the step has run, so the message shows what a failing step left in the
      // inventory.
      std::string held;
      for (int f : g.held()) held += " " + std::to_string(f);
      ASSERT_TRUE(ran) << "step " << i << ": " << steps[i].name << " (in " << g.label() << ", holding" << held << ")";
      ASSERT_TRUE(g.engine().inputEnabled()) << "input is off after: " << steps[i].name;
    }
  }
};

TEST_P(ShippedGameTest, PlayedFromPlayToTheEndScreen) {
  TestHost host(GetParam());
  FixtureGame g(host, game().body());
  start(g);
  playFrom(g, 0);
  if (HasFatalFailure()) return;
  EXPECT_EQ(g.label(), "cong");
  EXPECT_EQ(host.count("shared_object " + std::to_string(GetParam())), 1);
  EXPECT_FALSE(inProgress(host.file.get("Game" + std::to_string(GetParam()))));
  EXPECT_TRUE(g.held().empty());
}

TEST_P(ShippedGameTest, LeftAfterAnyStepItResumesWhereItWasAndCanBeWon) {
  const auto& steps = game().walkthrough();
  const std::string record = "Game" + std::to_string(GetParam());
  // The last step is left out, as the game is over after it: five steps give rounds that leave
  // after steps 0 to 3. Adding on the left keeps an empty list from wrapping the unsigned size.
  for (std::size_t leaveAfter = 0; leaveAfter + 1 < steps.size(); ++leaveAfter) {
    SCOPED_TRACE("left after: " + steps[leaveAfter].name);
    // A host for each round, so no record carries over from the round before.
    TestHost host(GetParam());
    FixtureGame g(host, game().body());
    start(g);
    for (std::size_t i = 0; i <= leaveAfter; ++i) ASSERT_TRUE(steps[i].run(g)) << steps[i].name;
    if (g.label().rfind("iner", 0) == 0) {
      ASSERT_TRUE(closeInner(g));
    }
    // Read once an inner view is closed, because the view outside it is where the game must
    // resume.
    std::string view = g.label();
    std::vector<int> held = g.held();
    // A deep copy, so the flags compared below are those from before the game was left.
    Value saved = deepCopy(g.engine().saveRecord());
    leave(g);
    ASSERT_TRUE(inProgress(host.file.get(record)));

    resume(g);
    EXPECT_EQ(g.label(), view);
    EXPECT_EQ(g.held(), held);
    for (const FlagEntry& f : g.engine().content().flags)
      if (f.saved) {
        EXPECT_EQ(g.engine().flag(f.name), saved.get(f.name).toBoolean()) << f.name;
      }
    playFrom(g, leaveAfter + 1);
    if (HasFatalFailure()) return;
    EXPECT_EQ(g.label(), "cong");
  }
}

INSTANTIATE_TEST_SUITE_P(Games, ShippedGameTest, ::testing::ValuesIn(shippedGameNumbers()),
                         [](const ::testing::TestParamInfo<int>& p) { return "Game" + std::to_string(p.param); });

}  // namespace
}  // namespace vr::engine::testing
