// The display runtime of one program: the stage, the scheduler that drives its frames,
// timers and tweens from one clock, and the life cycle. Outside code makes one
// Runtime, feeds it input (through stage()) and life-cycle notices (lifecycle()),
// calls update() from its loop and render() when it wants a picture.
//
// Order within one frame tick (see Scheduler): timers due, tweens, per-frame
// callbacks, then the stage's tick (enterFrame events, the advance of playing clips,
// the hover check), then the user-idle check.
#pragma once

#include <memory>

#include "platform/display/lifecycle.h"
#include "platform/display/stage.h"
#include "platform/graphics/geometry.h"
#include "platform/time/scheduler.h"

namespace vr {

class Canvas;

class Runtime {
 public:
  explicit Runtime(Clock& clock);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The most recently made runtime that still exists (scripts reach timers and tweens
  // through it when their object is off the stage), or null.
  static Runtime* current();

  Stage& stage() { return *stage_; }
  const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
  Scheduler& scheduler() { return scheduler_; }
  Lifecycle& lifecycle() { return lifecycle_; }
  Clock& clock() const { return scheduler_.clock(); }

  // Catches up with the clock (frames, timers, tweens). Returns the frame ticks run.
  int update() { return scheduler_.update(); }
  // Virtual clock only: time passes by `ms` / exactly `frames` frame ticks pass.
  int advance(double ms) { return scheduler_.advance(ms); }
  int runFrames(int frames) { return scheduler_.runFrames(frames); }
  Rect render(Canvas& canvas) { return stage_->render(canvas); }

  // Shortcuts to the scheduler.
  std::int64_t getTimer() const { return scheduler_.getTimer(); }
  double wallClockMs() const { return scheduler_.wallClockMs(); }
  TimerId setTimeout(double ms, std::function<void()> fn, Binding binding = {}) {
    return scheduler_.setTimeout(ms, std::move(fn), binding);
  }
  TimerId setInterval(double ms, std::function<void()> fn, Binding binding = {}) {
    return scheduler_.setInterval(ms, std::move(fn), binding);
  }
  bool clearTimeout(TimerId id) { return scheduler_.clearTimeout(id); }
  bool clearInterval(TimerId id) { return scheduler_.clearInterval(id); }

 private:
  Scheduler scheduler_;
  Lifecycle lifecycle_;
  std::shared_ptr<Stage> stage_;
  Runtime* previous_ = nullptr;
};

}  // namespace vr
