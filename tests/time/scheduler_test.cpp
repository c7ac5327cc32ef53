/*
 * Drives the Scheduler mostly with a VirtualClock, so that frames, timers, tweens and callbacks
 * run at exact instants without waiting. advance and runFrames move the clock and process what
 * falls due, while update only catches up with a clock that the test has moved itself.
 */
#include "platform/time/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/time/clock.h"

namespace vr {
namespace {

TEST(Scheduler, FramesTickAt24ASecondOnTheVirtualClock) {
  VirtualClock clock;
  Scheduler s(clock);
  int frames = 0;
  s.setFrameHandler([&] { ++frames; });
  EXPECT_EQ(s.advance(1000), 24);
  EXPECT_EQ(frames, 24);
  EXPECT_EQ(s.getTimer(), 1000);
  EXPECT_EQ(s.runFrames(5), 5);
  EXPECT_EQ(s.framesRun(), 29);
  EXPECT_EQ(s.getTimer(), 1208);  // 29 * 1000 / 24 = 1208.3
}

TEST(Scheduler, OrderWithinATickTimersThenTweensThenCallbacksThenFrame) {
  VirtualClock clock;
  Scheduler s(clock);
  std::string log;
  double v = 0;
  TweenProperty p;
  p.get = [&] { return v; };
  p.set = [&](double x) {
    v = x;
    log += "w";
  };
  p.to = 1;
  TweenOptions o;
  o.durationMs = 10;
  s.tween({p}, o);
  s.addFrameCallback([&] { log += "c"; });
  s.setFrameHandler([&] { log += "f"; });
  s.setTimeout(1000.0 / 24, [&] { log += "t"; });  // rounds to 42 ms, just after frame 1
  s.setTimeout(41, [&] { log += "T"; });           // before frame 1 (41.67 ms)
  s.runFrames(2);
  // Frame 1 gives "Twcf": the 41 ms timer, the tween, the callback, the frame handler. The 42 ms
  // timer then adds "t", and frame 2 adds only "cf", because the 10 ms tween ended with its single
  // write in frame 1.
  EXPECT_EQ(log, "Twcftcf");
}

TEST(Scheduler, GetTimerAndWallClockFollowTheInstantBeingProcessed) {
  VirtualClock clock(1'000'000);
  Scheduler s(clock);
  std::vector<std::int64_t> timers;
  std::vector<double> walls;
  s.setInterval(1000, [&] {
    timers.push_back(s.getTimer());
    walls.push_back(s.wallClockMs());
  });
  s.advance(3500);
  EXPECT_EQ(timers, (std::vector<std::int64_t>{1000, 2000, 3000}));
  EXPECT_EQ(walls, (std::vector<double>{1'001'000, 1'002'000, 1'003'000}));
  clock.moveWall(-86401);
  // moveWall takes seconds, so -86401 takes 86,401,000 ms off the 1,003,500 reached after the
  // advance.
  EXPECT_DOUBLE_EQ(s.wallClockMs(), 1'003'500 - 86'401'000.0);
  EXPECT_EQ(s.getTimer(), 3500);  // moving the wall clock leaves getTimer alone
}

TEST(Scheduler, ALongJumpRunsEveryTickAndTimerInOrder) {
  VirtualClock clock;
  Scheduler s(clock);
  std::int64_t frames = 0, seconds = 0;
  s.setFrameHandler([&] { ++frames; });
  s.setInterval(1000, [&] { ++seconds; });
  // One second more than a day, in a single call: 2,073,624 frames, none merged or skipped.
  s.advance(86401.0 * 1000);
  EXPECT_EQ(seconds, 86401);
  EXPECT_EQ(frames, 86401 * 24);
}

TEST(Scheduler, CappedFramesSkipTicksButTimersStillFire) {
  VirtualClock clock;
  Scheduler s(clock);
  s.setMaxFramesPerUpdate(2);
  int frames = 0, ticks = 0;
  s.setFrameHandler([&] { ++frames; });
  s.setInterval(100, [&] { ++ticks; });
  clock.advance(1000);
  // 24 ticks fall due but only 2 may run. The other 22 are dropped and not owed later, so the next
  // tick's worth of time runs one frame.
  EXPECT_EQ(s.update(), 2);
  EXPECT_EQ(ticks, 10);
  clock.advance(1000.0 / 24);
  EXPECT_EQ(s.update(), 1);  // back on the beat, nothing left behind
}

TEST(Scheduler, FrameCallbacksAreRemovedAndDroppedWithTheirBinding) {
  VirtualClock clock;
  Scheduler s(clock);
  int a = 0, b = 0;
  auto token = std::make_shared<const int>(0);
  FrameCallbackId id = s.addFrameCallback([&] { ++a; });
  s.addFrameCallback([&] { ++b; }, Binding::to(token));
  s.runFrames(1);
  EXPECT_TRUE(s.removeFrameCallback(id));
  // Letting go of the token ends the bound callback without a call to removeFrameCallback.
  token.reset();
  s.runFrames(3);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
}

TEST(Scheduler, AdvanceIsRefusedWithARealClockAndFromInsideACallback) {
  RealClock real;
  Scheduler r(real);
  EXPECT_EQ(r.advance(1000), 0);
  VirtualClock clock;
  Scheduler s(clock);
  // Starting at -1 shows that the callback really ran and that the inner advance returned 0.
  int nested = -1;
  s.setTimeout(10, [&] { nested = s.advance(1000); });
  s.advance(20);
  EXPECT_EQ(nested, 0);
  EXPECT_EQ(s.getTimer(), 20);
}

}  // namespace
}  // namespace vr
