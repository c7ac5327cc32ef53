/*
 * Drives the runtime in two ways: with a window, by passes that sleep on input and then let the
 * scheduler catch up; without one, by stepping the runtime tick by tick. When windowed, runFor and
 * runFrames are loops around pass; headless, they call the runtime directly. Both test stopped()
 * before each round, so a stop or an exit request ends them between passes or ticks. waitForInput
 * and syncWindow use window_ without a null test, so only the windowed part of pass may call them.
 */
#include "app/frame_loop.h"

#include <algorithm>
#include <cmath>

#include "platform/display/runtime.h"
#include "platform/display/stage.h"
#include "platform/graphics/canvas.h"
#include "platform/net/web_loader.h"
#include "platform/window/sdl_window.h"

namespace vr::app {

FrameLoop::FrameLoop(Runtime& runtime, net::WebLoader& web, Canvas& canvas, window::SdlWindow* window,
                     window::InputSink* sink, int netWaitMs)
    : runtime_(runtime), web_(web), canvas_(canvas), window_(window), sink_(sink), netWaitMs_(netWaitMs) {
  if (window_ != nullptr) runtime_.scheduler().setMaxFramesPerUpdate(kMaxCatchUpFrames);
}

bool FrameLoop::stopped() const { return stopped_ || runtime_.lifecycle().exitRequested(); }

void FrameLoop::pollWeb(int waitMs) { web_.poll(web_.pending() > 0 ? waitMs : 0); }

void FrameLoop::waitForInput(int waitMs) {
  if (web_.pending() == 0) {
    window_->pumpEvents(waitMs, *sink_);
    web_.poll(0);
    return;
  }
  // Transfers in flight: look at the window between short waits on the network.
  Scheduler& s = runtime_.scheduler();
  double end = s.clock().monotonicMs() + waitMs;
  do {
    window_->pumpEvents(0, *sink_);
    double left = end - s.clock().monotonicMs();
    // Rounded up so that a rest of 0.3 ms waits 1 ms instead of spinning on zero waits; 50 ms left
    // is cut to 4 ms so the window is looked at again soon.
    web_.poll(std::clamp(static_cast<int>(std::ceil(left)), 0, kNetSliceMs));
  } while (web_.pending() > 0 && s.clock().monotonicMs() < end && !stopped());
  if (web_.pending() == 0) {
    double left = end - s.clock().monotonicMs();
    if (left > 0) window_->pumpEvents(static_cast<int>(std::ceil(left)), *sink_);
  }
}

void FrameLoop::syncWindow() {
  Stage& stage = runtime_.stage();
  window_->setHandCursor(stage.wantsHandCursor());
  window_->setTextInput(stage.wantsTextInput());
}

bool FrameLoop::draw() {
  Stage& stage = runtime_.stage();
  bool redrawn = false;
  Rect dirty;
  if (stage.needsRender()) {
    dirty = runtime_.render(canvas_);
    redrawn = !dirty.empty();
  }
  if (window_ != nullptr && (redrawn || window_->needsPresent())) window_->present(canvas_, redrawn ? dirty : Rect{});
  return redrawn;
}

void FrameLoop::pass(int maxWaitMs) {
  if (headless()) {
    pollWeb(0);
    return;
  }
  Scheduler& s = runtime_.scheduler();
  double now = s.clock().monotonicMs();
  double due = s.nextFrameDue();
  if (auto t = s.timers().nextDue()) due = std::min(due, *t);
  // An overdue tick or timer gives a negative difference, which becomes no wait at all.
  int wait = std::clamp(static_cast<int>(std::ceil(due - now)), 0, std::max(0, maxWaitMs));
  waitForInput(wait);
  runtime_.update();
  syncWindow();
  draw();
  if (passHook_) passHook_();
}

void FrameLoop::runFor(double ms) {
  // Written this way round so that NaN is turned away too.
  if (!(ms > 0)) return;
  Scheduler& s = runtime_.scheduler();
  double end = s.clock().monotonicMs() + ms;
  if (headless()) {
    while (!stopped()) {
      pollWeb(netWaitMs_);
      // A tick due exactly at the end still runs. Asking for 100 ms just after a tick runs those
      // about 41.7 and 83.3 ms later, then advances the last 16.7 ms.
      if (s.nextFrameDue() <= end) {
        runtime_.runFrames(1);
      } else {
        double left = end - s.clock().monotonicMs();
        if (left > 0) runtime_.advance(left);
        pollWeb(0);
        break;
      }
    }
    return;
  }
  while (!stopped()) {
    double left = end - s.clock().monotonicMs();
    if (left <= 0) break;
    pass(std::min(kMaxWaitMs, static_cast<int>(std::ceil(left))));
  }
}

void FrameLoop::runFrames(int frames) {
  if (frames <= 0) return;
  Scheduler& s = runtime_.scheduler();
  if (headless()) {
    for (int i = 0; i < frames && !stopped(); ++i) {
      pollWeb(netWaitMs_);
      runtime_.runFrames(1);
    }
    pollWeb(0);
    return;
  }
  // A pass may run no tick or several, so progress is read from the scheduler's count and not from
  // the number of passes.
  std::int64_t target = s.framesRun() + frames;
  while (!stopped() && s.framesRun() < target) pass();
}

}  // namespace vr::app
