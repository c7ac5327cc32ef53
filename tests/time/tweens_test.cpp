/*
 * Checks the easing curves and then Tweens, whose clock is the time a test passes to start and
 * update. A tween reads and writes a plain double through the functions that prop builds, so a
 * test can compare the variable itself after an update. Completion counters tell a tween that
 * reached its target from one that was cancelled, replaced or dropped.
 */
#include "platform/time/tweens.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/time/easing.h"

namespace vr {
namespace {

// The get and set lambdas hold v by reference, so v must outlive the tween. Only the takeover test
// passes an owner and a name of its own.
TweenProperty prop(double& v, double to, const void* owner = nullptr, std::string name = "v") {
  TweenProperty p;
  p.owner = owner;
  p.name = std::move(name);
  p.get = [&v] { return v; };
  p.set = [&v](double x) { v = x; };
  p.to = to;
  return p;
}

TEST(Easing, EndsAreExactAndCurvesHaveTheirShape) {
  for (Ease e : {Ease::None, Ease::Linear, Ease::QuadIn, Ease::QuadOut, Ease::QuadInOut, Ease::ExpoIn, Ease::ExpoOut,
                 Ease::ExpoInOut}) {
    EXPECT_EQ(ease(e, 0), 0);
    EXPECT_EQ(ease(e, 1), 1);
    EXPECT_EQ(ease(e, -1), 0);
    EXPECT_EQ(ease(e, 2), 1);
    for (double t = 0; t <= 1; t += 0.05) {
      EXPECT_GE(ease(e, t), 0);
      EXPECT_LE(ease(e, t), 1);
    }
  }
  EXPECT_DOUBLE_EQ(ease(Ease::None, 0.3), 0.3);
  EXPECT_DOUBLE_EQ(ease(Ease::QuadOut, 0.5), 0.75);
  EXPECT_GT(ease(Ease::ExpoOut, 0.2), 0.7);  // fast start
  EXPECT_LT(ease(Ease::ExpoIn, 0.5), 0.05);
  Ease parsed;
  EXPECT_TRUE(parseEase("expoOut", parsed));
  EXPECT_EQ(parsed, Ease::ExpoOut);
  EXPECT_FALSE(parseEase("bounce", parsed));
}

TEST(Tweens, MovesAlongTheCurveAndCompletesOnceWithTheExactTarget) {
  Tweens tw;
  double v = 10;
  int done = 0;
  TweenOptions o;
  o.durationMs = 1000;
  o.onComplete = [&] { ++done; };
  TweenId id = tw.start({prop(v, 110)}, o, 0);
  tw.update(250);
  // A quarter of the way: 10 + 100 * 0.25.
  EXPECT_DOUBLE_EQ(v, 35);
  EXPECT_TRUE(tw.active(id));
  // 200 ms past the end: without a stop at the target the line would run on to 130.
  tw.update(1200);
  EXPECT_EQ(v, 110);
  EXPECT_EQ(done, 1);
  tw.update(2000);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(tw.active(id));
}

TEST(Tweens, CancelStopsWhereItIsWithoutCompleting) {
  Tweens tw;
  double v = 0;
  int done = 0;
  TweenOptions o;
  o.durationMs = 100;
  o.onComplete = [&] { ++done; };
  TweenId id = tw.start({prop(v, 100)}, o, 0);
  tw.update(50);
  EXPECT_TRUE(tw.cancel(id));
  tw.update(200);
  EXPECT_DOUBLE_EQ(v, 50);
  EXPECT_EQ(done, 0);
}

TEST(Tweens, ANewTweenOfAPropertyTakesItOverFromAnOlderOne) {
  Tweens tw;
  int owner = 0;
  double y = 0, x = 0;
  int oldDone = 0;
  TweenOptions o;
  o.durationMs = 500;
  o.onComplete = [&] { ++oldDone; };
  tw.start({prop(y, 100, &owner, "y")}, o, 0);
  tw.update(100);
  TweenOptions n;
  n.durationMs = 500;
  // The old tween has brought y to 20 and would end at 500. Naming the same owner and property
  // takes y away from it, so by 600 it must have neither written 100 nor completed.
  tw.start({prop(y, -50, &owner, "y"), prop(x, 10, &owner, "x")}, n, 100);
  tw.update(600);
  EXPECT_EQ(y, -50);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(oldDone, 0);  // dropped, not completed
  EXPECT_EQ(tw.size(), 0u);
}

TEST(Tweens, DelayReadsStartValuesWhenItBeginsAndBindingsDrop) {
  Tweens tw;
  double v = 0;
  TweenOptions o;
  o.durationMs = 100;
  o.delayMs = 100;
  tw.start({prop(v, 10)}, o, 0);
  v = 5;  // changed before the tween begins
  // The delay ends at 100 with v at 5, so 150 is halfway from 5 to 10. A start value read in
  // start() would be 0 and give 5 here.
  tw.update(150);
  EXPECT_DOUBLE_EQ(v, 7.5);

  auto token = std::make_shared<const int>(0);
  double w = 0;
  int done = 0;
  TweenOptions b;
  b.durationMs = 100;
  b.binding = Binding::to(token);
  b.onComplete = [&] { ++done; };
  tw.start({prop(w, 10)}, b, 0);
  token.reset();
  // 200 is past the tween's end at 100, yet once dropped it may neither write its target nor
  // complete.
  tw.update(200);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(done, 0);
}

TEST(Tweens, ACompletionMayStartTheNextTween) {
  Tweens tw;
  double v = 0;
  TweenOptions second;
  second.durationMs = 100;
  TweenOptions first;
  first.durationMs = 100;
  first.onComplete = [&] { tw.start({prop(v, 0)}, second, 100); };
  tw.start({prop(v, 10)}, first, 0);
  tw.update(100);
  EXPECT_EQ(v, 10);  // the new one begins with the next update
  // Started at 100 from 10 towards 0, it is halfway at 150.
  tw.update(150);
  EXPECT_DOUBLE_EQ(v, 5);
}

}  // namespace
}  // namespace vr
