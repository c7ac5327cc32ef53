// Game 1 as shipped, played in-process from Play to the end screen, and left and
// continued after every step of the way.
#include "fixture_test_base.h"
#include "game1_walkthrough.h"

namespace vr::engine::testing {
namespace {

class Game1Test : public FixtureTest {
 protected:
  static void leave(FixtureGame& g) {
    if (g.label().rfind("iner", 0) == 0) {
      ASSERT_TRUE(g.tap("*.closeBtn"));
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
  static void playFrom(FixtureGame& g, std::size_t first) {
    const auto& steps = game1Walkthrough();
    for (std::size_t i = first; i < steps.size(); ++i) {
      bool ran = steps[i].run(g);
      std::string held;
      for (int f : g.held()) held += " " + std::to_string(f);
      ASSERT_TRUE(ran) << "step " << i << ": " << steps[i].name << " (in " << g.label() << ", holding" << held << ")";
      ASSERT_TRUE(g.engine().inputEnabled()) << "input is off after: " << steps[i].name;
    }
  }
};

TEST_F(Game1Test, PlayedFromPlayToTheEndScreen) {
  TestHost host(kGame1);
  FixtureGame g(host, game1Body());
  newGame(g);
  playFrom(g, 0);
  if (HasFatalFailure()) return;
  EXPECT_EQ(g.label(), "cong");
  EXPECT_EQ(host.count("shared_object 1"), 1);
  EXPECT_FALSE(inProgress(host.file.get("Game1")));
  EXPECT_TRUE(g.held().empty());
}

TEST_F(Game1Test, LeftAfterAnyStepItResumesWhereItWasAndCanBeWon) {
  const auto& steps = game1Walkthrough();
  for (std::size_t leaveAfter = 0; leaveAfter + 1 < steps.size(); ++leaveAfter) {
    SCOPED_TRACE("left after: " + steps[leaveAfter].name);
    TestHost host(kGame1);
    FixtureGame g(host, game1Body());
    newGame(g);
    for (std::size_t i = 0; i <= leaveAfter; ++i) ASSERT_TRUE(steps[i].run(g)) << steps[i].name;
    if (g.label().rfind("iner", 0) == 0) {
      ASSERT_TRUE(g.tap("*.closeBtn"));
    }
    std::string view = g.label();
    std::vector<int> held = g.held();
    Value record = deepCopy(g.engine().saveRecord());
    leave(g);
    ASSERT_TRUE(inProgress(host.file.get("Game1")));

    resume(g);
    EXPECT_EQ(g.label(), view);
    EXPECT_EQ(g.held(), held);
    for (const FlagEntry& f : g.engine().content().flags)
      if (f.saved) {
        EXPECT_EQ(g.engine().flag(f.name), record.get(f.name).toBoolean()) << f.name;
      }
    playFrom(g, leaveAfter + 1);
    if (HasFatalFailure()) return;
    EXPECT_EQ(g.label(), "cong");
  }
}

}  // namespace
}  // namespace vr::engine::testing
