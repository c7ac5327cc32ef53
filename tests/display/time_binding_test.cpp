// Delays, intervals and tweens of display objects on the virtual clock, and their end
// when the object they are bound to leaves the stage.
#include <gtest/gtest.h>

#include "tests/display/fixtures.h"

namespace vr {
namespace {

using testing::button;
using testing::World;

// The stage and the fixture share ownership of the clip, so a test can take it off the stage and
// still read its properties.
struct Bound : ::testing::Test {
  World world;
  std::shared_ptr<DisplayObjectContainer> clip = button("clip", 0, 0, 10, 10);
  void SetUp() override { world.stage.addChild(clip); }
};

TEST_F(Bound, ADelayFiresWhileItsObjectIsShownAndNeverAfterItLeft) {
  int fired = 0;
  clip->setTimeout(300, [&] { ++fired; });
  // One millisecond short of the delay nothing may fire; the next millisecond makes exactly 300,
  // which counts as due.
  world.runtime.advance(299);
  EXPECT_EQ(fired, 0);
  world.runtime.advance(1);
  EXPECT_EQ(fired, 1);

  clip->setTimeout(300, [&] { ++fired; });
  world.runtime.advance(100);
  world.stage.removeChild(clip);
  world.stage.addChild(clip);  // back again: the old delay stays dropped
  world.runtime.advance(1000);
  EXPECT_EQ(fired, 1);
}

TEST_F(Bound, AnIntervalStopsForGoodWhenItsObjectLeaves) {
  int ticks = 0;
  clip->setInterval(1000, [&] { ++ticks; });
  world.runtime.advance(3000);
  EXPECT_EQ(ticks, 3);
  world.stage.removeChild(clip);
  world.runtime.advance(5000);
  EXPECT_EQ(ticks, 3);
  // An empty timer list shows that the interval was removed, not just kept from calling back.
  EXPECT_EQ(world.runtime.scheduler().timers().size(), 0u);
}

TEST_F(Bound, ADelayOfAnObjectOffTheStageEndsAtItsFirstRemovalOrItsEnd) {
  auto loose = button("loose", 0, 0, 5, 5);
  int fired = 0;
  loose->setTimeout(100, [&] { ++fired; });
  world.runtime.advance(200);
  EXPECT_EQ(fired, 1);  // fires while it never was on the stage
  loose->setTimeout(100, [&] { ++fired; });
  // This was the only owner, as the object was never added to the stage, so the delay must not
  // keep it alive.
  loose.reset();  // destroyed
  world.runtime.advance(200);
  EXPECT_EQ(fired, 1);
}

TEST_F(Bound, TweensMoveDisplayPropertiesAndComplete) {
  int done = 0;
  // Twelve frames last 500 ms, so after six the tween is halfway: x is 120 of 240, and alpha has
  // gone from 1 to 0.75 on its way to 0.5.
  tweenTo(*clip, {.x = 240, .alpha = 0.5}, {.seconds = 0.5, .onComplete = [&] { ++done; }});
  world.runtime.runFrames(6);  // 250 ms
  EXPECT_NEAR(clip->x(), 120, 1e-9);
  EXPECT_NEAR(clip->alpha(), 0.75, 1e-9);
  world.runtime.runFrames(6);
  // Compared exactly, because a finished tween must land on its target without rounding left over
  // from the steps.
  EXPECT_EQ(clip->x(), 240);
  EXPECT_EQ(done, 1);
}

TEST_F(Bound, AnEaseOutTweenCoversMostOfTheWayEarly) {
  tweenTo(*clip, {.y = -100}, {.seconds = 0.5, .ease = Ease::ExpoOut});
  world.runtime.runFrames(3);  // 125 ms of 500
  // An even pace would be at -25 after a quarter of the time, so passing -80 proves that the ease
  // is applied.
  EXPECT_LT(clip->y(), -80);
  world.runtime.runFrames(9);
  EXPECT_EQ(clip->y(), -100);
}

TEST_F(Bound, ATweenIsDroppedWithoutCompletingWhenItsObjectLeaves) {
  int done = 0;
  tweenTo(*clip, {.scaleX = 0}, {.seconds = 0.2, .onComplete = [&] { ++done; }});
  world.runtime.runFrames(1);
  world.stage.removeChild(clip);
  world.runtime.runFrames(24);
  EXPECT_EQ(done, 0);
  // The scale stays where the one frame left it; dropping the tween must not jump to the end
  // value.
  EXPECT_GT(clip->scaleX(), 0);
}

TEST_F(Bound, AnUnboundTweenOutlivesTheStageButNotTheObject) {
  int done = 0;
  tweenTo(*clip, {.x = 50}, {.seconds = 0.1, .onComplete = [&] { ++done; }, .bound = false});
  world.stage.removeChild(clip);
  world.runtime.runFrames(5);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(clip->x(), 50);
  tweenTo(*clip, {.x = 0}, {.seconds = 0.1, .onComplete = [&] { ++done; }, .bound = false});
  // With the clip already off the stage this destroys it. A tween that shared ownership would
  // finish and raise done to 2.
  clip.reset();
  world.runtime.runFrames(5);
  EXPECT_EQ(done, 1);
}

TEST_F(Bound, StoppingTweensOfAnObject) {
  tweenTo(*clip, {.x = 100}, {.seconds = 1});
  world.runtime.runFrames(12);
  stopTweens(*clip);
  world.runtime.runFrames(24);
  // Twelve of 24 frames cover half of the way to 100, and the next 24 would have finished the
  // tween had it not been stopped.
  EXPECT_NEAR(clip->x(), 50, 1e-9);
}

TEST_F(Bound, FrameScriptsMaySetDelaysThatActOnlyWhileTheirClipIsShown) {
  // A room clip's delayed step: the view is left before it is due.
  auto room = std::make_shared<MovieClip>();
  int steps = 0;
  // The delay is set on the clip itself, which is what ties it to the clip's time on the stage.
  room->addFrameScript(1, [&] { room->setTimeout(300, [&] { ++steps; }); });
  world.stage.addChild(room);
  EXPECT_EQ(world.runtime.scheduler().timers().size(), 1u);  // the script ran on arrival
  world.runtime.advance(100);
  world.stage.removeChild(room);
  world.runtime.advance(1000);
  EXPECT_EQ(steps, 0);
}

}  // namespace
}  // namespace vr
