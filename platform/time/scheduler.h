// The one clock of the program and everything it drives: frame ticks at 24 a second,
// delays and intervals, per-frame callbacks, tweens, getTimer and the wall clock.
//
// update() catches up with the clock by stepping through the instants that fall due,
// in time order. At each instant:
//   1. the timers due at that instant fire (Timers' rules);
//   2. when the instant is a frame tick: the tweens move to it (and those that end
//      complete), then the per-frame callbacks run in the order they were added, then
//      the frame handler runs (the display runtime: enter-frame events and the advance
//      of playing timelines).
// So a timer due exactly on a frame tick fires before that tick's tweens and frame.
// While a callback runs, getTimer() and now() give the instant being processed.
//
// With a VirtualClock, advance() and runFrames() move the clock and catch up, so a
// test can pass 86401 seconds at once and every frame, tick and timer in between
// happens in order. With a real clock a program that fell far behind (a stalled
// machine) may cap the frames per update; the frames beyond the cap are skipped, while
// timers still fire, each once per period.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/time/binding.h"
#include "platform/time/clock.h"
#include "platform/time/timers.h"
#include "platform/time/tweens.h"

namespace vr {

using FrameCallbackId = std::uint64_t;

class Scheduler {
 public:
  static constexpr double kFrameRate = 24;

  // Time starts at the clock's present reading: getTimer() is 0 there.
  explicit Scheduler(Clock& clock);
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  Clock& clock() const { return clock_; }
  double frameRate() const { return kFrameRate; }

  // Milliseconds since the scheduler started, at the instant being processed (whole
  // milliseconds, as a runtime's getTimer gives them).
  std::int64_t getTimer() const;
  // The instant being processed, in the clock's monotonic milliseconds.
  double now() const { return now_; }
  // Milliseconds since the Unix epoch at the instant being processed.
  double wallClockMs() const;

  TimerId setTimeout(double delayMs, std::function<void()> fn, Binding binding = {});
  TimerId setInterval(double periodMs, std::function<void()> fn, Binding binding = {});
  bool clearTimeout(TimerId id) { return timers_.clear(id); }
  bool clearInterval(TimerId id) { return timers_.clear(id); }
  Timers& timers() { return timers_; }

  // A callback run on every frame tick (after the tweens); dropped when its binding ends.
  FrameCallbackId addFrameCallback(std::function<void()> fn, Binding binding = {});
  bool removeFrameCallback(FrameCallbackId id);

  Tweens& tweens() { return tweens_; }
  // Starts a tween now (Tweens::start at the instant being processed).
  TweenId tween(std::vector<TweenProperty> properties, const TweenOptions& options);

  // The frame work of each tick (set by the display runtime).
  void setFrameHandler(std::function<void()> fn) { frameHandler_ = std::move(fn); }

  // Catches up with the clock. Returns the number of frame ticks run.
  int update();
  // At most this many frame ticks per update (0: no cap, the default).
  void setMaxFramesPerUpdate(int frames) { maxFrames_ = frames < 0 ? 0 : frames; }

  // Virtual clock only (nothing happens with another clock): moves the clock forward by
  // `ms` and catches up; runs exactly `frames` more frame ticks (the clock stops on
  // the last of them). Each returns the number of frame ticks run.
  int advance(double ms);
  int runFrames(int frames);

  // Frame ticks run since the start (skipped ticks not counted).
  std::int64_t framesRun() const { return framesRun_; }
  // The monotonic instant of the next frame tick.
  double nextFrameDue() const;

 private:
  struct FrameCallback {
    FrameCallbackId id = 0;
    std::function<void()> fn;
    Binding binding;
  };
  void runFrame(double at);
  int catchUp(double upTo);

  Clock& clock_;
  double start_ = 0;
  double now_ = 0;
  std::int64_t frameIndex_ = 0;  // ticks scheduled so far (run or skipped)
  std::int64_t framesRun_ = 0;
  int maxFrames_ = 0;
  Timers timers_;
  Tweens tweens_;
  std::vector<FrameCallback> frameCallbacks_;
  FrameCallbackId nextCallbackId_ = 1;
  std::function<void()> frameHandler_;
  bool inUpdate_ = false;
};

}  // namespace vr
