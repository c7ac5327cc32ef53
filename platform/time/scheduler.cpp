/*
 * Steps time from one due instant to the next, firing timers and running frame ticks until the
 * clock's reading is reached. update(), advance() and runFrames() all end in catchUp, which moves
 * now_ and keeps timers_ in step with it; runFrame then drives tweens, callbacks and the handler.
 */
#include "platform/time/scheduler.h"

#include <cmath>
#include <utility>

namespace vr {

Scheduler::Scheduler(Clock& clock) : clock_(clock) {
  start_ = clock_.monotonicMs();
  now_ = start_;
  timers_.setNow(now_);
}

std::int64_t Scheduler::getTimer() const { return static_cast<std::int64_t>(std::floor(now_ - start_)); }

// The clock may already be ahead of the instant being processed, so that lag is taken off: with
// the clock at 1000 and now_ at 400, the result is 600 ms before the present wall time.
double Scheduler::wallClockMs() const { return clock_.wallMs() - (clock_.monotonicMs() - now_); }

TimerId Scheduler::setTimeout(double delayMs, std::function<void()> fn, Binding binding) {
  return timers_.setTimeout(delayMs, std::move(fn), std::move(binding));
}

TimerId Scheduler::setInterval(double periodMs, std::function<void()> fn, Binding binding) {
  return timers_.setInterval(periodMs, std::move(fn), std::move(binding));
}

FrameCallbackId Scheduler::addFrameCallback(std::function<void()> fn, Binding binding) {
  if (!fn) return 0;
  FrameCallbackId id = nextCallbackId_++;
  frameCallbacks_.push_back({id, std::move(fn), std::move(binding)});
  return id;
}

bool Scheduler::removeFrameCallback(FrameCallbackId id) {
  for (FrameCallback& c : frameCallbacks_) {
    if (c.id == id && c.fn) {
      c.fn = nullptr;  // compacted after the running frame, if any
      return true;
    }
  }
  return false;
}

TweenId Scheduler::tween(std::vector<TweenProperty> properties, const TweenOptions& options) {
  return tweens_.start(std::move(properties), options, now_);
}

double Scheduler::nextFrameDue() const {
  // Computed from the tick number instead of adding up periods, so rounding does not build up:
  // tick 24 falls at start_ + 1000.
  return start_ + static_cast<double>(frameIndex_ + 1) * 1000.0 / kFrameRate;
}

void Scheduler::runFrame(double at) {
  ++framesRun_;
  tweens_.update(at);
  // Callbacks added by a callback start with the next frame.
  const std::size_t n = frameCallbacks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!frameCallbacks_[i].fn) continue;
    if (!frameCallbacks_[i].binding.alive()) {
      frameCallbacks_[i].fn = nullptr;
      continue;
    }
    // Runs a copy, because the callback may remove itself, clearing the stored function, or add
    // another, which can reallocate the vector.
    std::function<void()> fn = frameCallbacks_[i].fn;
    fn();
  }
  std::erase_if(frameCallbacks_, [](const FrameCallback& c) { return !c.fn; });
  if (frameHandler_) frameHandler_();
}

int Scheduler::catchUp(double upTo) {
  if (inUpdate_) return 0;  // called from a callback: the running update goes on
  inUpdate_ = true;
  int frames = 0;
  for (;;) {
    double frameAt = nextFrameDue();
    std::optional<double> timerAt = timers_.nextDue();
    if (timerAt && *timerAt <= upTo && *timerAt <= frameAt) {
      // Timers due on a frame tick fire before it.
      if (*timerAt > now_) now_ = *timerAt;
      timers_.runDue(*timerAt);
      continue;
    }
    if (frameAt > upTo) break;
    if (maxFrames_ > 0 && frames >= maxFrames_) {
      // Fallen behind: skip the ticks up to `upTo` (timers still fire in order).
      std::int64_t last = static_cast<std::int64_t>(std::floor((upTo - start_) * kFrameRate / 1000.0));
      // With start_ 0 and upTo 1000, `last` is 24 and the next tick falls beyond upTo. Skipped
      // ticks advance frameIndex_ but not framesRun_.
      if (last > frameIndex_) frameIndex_ = last;
      while (nextFrameDue() <= upTo) ++frameIndex_;  // rounding
      continue;
    }
    // Counted before the frame runs, so nextFrameDue() called from a callback gives the following
    // tick.
    ++frameIndex_;
    now_ = frameAt;
    timers_.setNow(now_);
    runFrame(frameAt);
    ++frames;
  }
  if (upTo > now_) now_ = upTo;
  timers_.setNow(now_);
  inUpdate_ = false;
  return frames;
}

int Scheduler::update() { return catchUp(clock_.monotonicMs()); }

int Scheduler::advance(double ms) {
  auto* virtualClock = dynamic_cast<VirtualClock*>(&clock_);
  if (!virtualClock || inUpdate_) return 0;
  virtualClock->advance(ms);
  return update();
}

int Scheduler::runFrames(int frames) {
  auto* virtualClock = dynamic_cast<VirtualClock*>(&clock_);
  if (!virtualClock || inUpdate_ || frames <= 0) return 0;
  double target = start_ + static_cast<double>(frameIndex_ + frames) * 1000.0 / kFrameRate;
  virtualClock->advanceTo(target);
  // Uses the target, not the clock's reading, which may already be further ahead. The target has
  // the same formula as nextFrameDue, so the last tick compares equal and still runs.
  return catchUp(target);
}

}  // namespace vr
