/*
 * Checks Timers against a clock that moves only when a test passes a time to runDue, so nothing
 * here sleeps and the expected instants are exact. The tests set timers, run one or more passes
 * and compare what the callbacks recorded. The callbacks capture locals by reference, so they can
 * read ids assigned after they were made.
 */
#include "platform/time/timers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace vr {
namespace {

TEST(Timers, FireInDueOrderAndTiesInMakingOrder) {
  Timers t;
  std::string log;
  t.setTimeout(30, [&] { log += "c"; });
  t.setTimeout(10, [&] { log += "a"; });
  t.setTimeout(30, [&] { log += "d"; });
  t.setTimeout(20, [&] { log += "b"; });
  t.runDue(25);
  EXPECT_EQ(log, "ab");
  t.runDue(30);
  EXPECT_EQ(log, "abcd");
  EXPECT_EQ(t.size(), 0u);
}

TEST(Timers, NowIsTheDueInstantWhileACallbackRuns) {
  Timers t;
  std::vector<double> seen;
  t.setTimeout(10, [&] { seen.push_back(t.now()); });
  t.setTimeout(40, [&] { seen.push_back(t.now()); });
  t.runDue(100);
  EXPECT_EQ(seen, (std::vector<double>{10, 40}));
  EXPECT_EQ(t.now(), 100);
}

TEST(Timers, ATimerMadeInACallbackWaitsForTheNextPassEvenWhenDue) {
  Timers t;
  int inner = 0;
  t.setTimeout(5, [&] { t.setTimeout(0, [&] { ++inner; }); });
  t.runDue(50);
  EXPECT_EQ(inner, 0);  // due at 6, but made during the pass
  t.runDue(50);
  EXPECT_EQ(inner, 1);
}

TEST(Timers, ClearedTimersNeverFireAlsoFromTheSamePass) {
  Timers t;
  int fired = 0;
  TimerId second = 0;
  t.setTimeout(10, [&] { t.clear(second); });
  // Both are due at 10 and the clearing one was made first, so it runs first and must stop this
  // one within the same pass.
  second = t.setTimeout(10, [&] { ++fired; });
  TimerId third = t.setTimeout(20, [&] { ++fired; });
  EXPECT_TRUE(t.clearTimeout(third));
  EXPECT_FALSE(t.clearTimeout(third));
  EXPECT_FALSE(t.clear(0));
  t.runDue(100);
  EXPECT_EQ(fired, 0);
}

TEST(Timers, IntervalsRepeatWithoutDriftAndStopWhenCleared) {
  Timers t;
  std::vector<double> at;
  TimerId id = 0;
  id = t.setInterval(1000, [&] {
    at.push_back(t.now());
    if (at.size() == 3) t.clearInterval(id);
  });
  // 2500 falls between two ticks; the next must still come at 3000, not at 2500 + 1000.
  t.runDue(2500);
  EXPECT_EQ(at, (std::vector<double>{1000, 2000}));
  t.runDue(10000);
  EXPECT_EQ(at, (std::vector<double>{1000, 2000, 3000}));
  EXPECT_FALSE(t.has(id));
}

TEST(Timers, ZeroAndBadDelaysBecomeOneMillisecond) {
  Timers t;
  int fired = 0;
  t.setInterval(0, [&] { ++fired; });  // would hold time still if it were 0
  t.setTimeout(std::nan(""), [&] { ++fired; });
  t.runDue(3);
  EXPECT_EQ(fired, 4);  // interval at 1, 2, 3 and the delay at 1
}

TEST(Timers, ABindingThatEndedDropsTheTimer) {
  Timers t;
  auto token = std::make_shared<const int>(0);
  int fired = 0;
  TimerId id = t.setInterval(10, [&] { ++fired; }, Binding::to(token));
  t.runDue(10);
  EXPECT_EQ(fired, 1);
  // This drops the only owner, so the binding must not keep the token alive itself.
  token.reset();
  t.runDue(100);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(t.has(id));
}

TEST(Timers, AnIntervalMayClearAndReplaceItselfFromItsCallback) {
  Timers t;
  std::string log;
  TimerId id = 0;
  id = t.setInterval(10, [&] {
    log += "i";
    // The callback still uses its captures after this, so clearing a running interval must not
    // destroy its closure yet. The replacement is due at 10 + 5 = 15.
    t.clear(id);
    id = t.setTimeout(5, [&] { log += "t"; });
  });
  t.runDue(10);
  t.runDue(100);
  EXPECT_EQ(log, "it");
}

}  // namespace
}  // namespace vr
