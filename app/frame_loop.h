// The program's frame loop, on its one thread. Each pass:
//   1. input: the window's events (pointer, keys, text, focus), waiting for them at
//      most until the next frame tick or timer is due, so an idle app sleeps;
//   2. web transfers: the web loader is polled (with transfers in flight the wait of
//      step 1 is shared between the window and the network);
//   3. time: the scheduler catches up with the clock: due timers, tweens, the frame
//      tick at 24 a second (enter-frame, timelines), the user-idle check;
//   4. drawing: the stage redraws what changed, and the window presents only when
//      something was redrawn (or the window itself needs it: resized, uncovered).
//
// Headless runs have no window and a virtual clock: time moves only when a script
// says so. runFor(ms) steps the clock one frame tick at a time; before each step the
// web loader is polled, waiting up to `netWaitMs` real milliseconds while transfers
// are in flight, so a local transfer completes within a few real milliseconds
// instead of virtual time running ahead of it. Headless runs draw only when a picture
// is asked for.
#pragma once

#include <cstdint>
#include <functional>

namespace vr {
class Canvas;
class Runtime;
struct Rect;
namespace net {
class WebLoader;
}
namespace window {
class InputSink;
class SdlWindow;
}  // namespace window
}  // namespace vr

namespace vr::app {

class FrameLoop {
 public:
  // Longest a windowed pass sleeps waiting for input.
  static constexpr int kMaxWaitMs = 100;
  // Longest single wait on the network while window events are pending a check.
  static constexpr int kNetSliceMs = 4;
  // Frame ticks a windowed pass catches up at most after the machine stalled.
  static constexpr int kMaxCatchUpFrames = 4;

  // With `window` null the loop is headless (the runtime must run on a VirtualClock).
  FrameLoop(Runtime& runtime, net::WebLoader& web, Canvas& canvas, window::SdlWindow* window,
            window::InputSink* sink, int netWaitMs);

  bool headless() const { return window_ == nullptr; }

  // One pass (windowed: waits at most `maxWaitMs` for input; headless: polls the web
  // and runs nothing that is not due).
  void pass(int maxWaitMs = kMaxWaitMs);
  // Lets `ms` of program time pass (windowed: real time, headless: virtual time).
  void runFor(double ms);
  // Lets exactly `frames` frame ticks happen.
  void runFrames(int frames);

  // Draws what changed into the canvas (and, windowed, presents it). Returns whether
  // anything was redrawn.
  bool draw();

  // Called at the end of every windowed pass (the driver reads standard input here).
  void setPassHook(std::function<void()> hook) { passHook_ = std::move(hook); }

  void stop() { stopped_ = true; }
  bool stopped() const;

 private:
  void pollWeb(int waitMs);
  void waitForInput(int waitMs);
  void syncWindow();

  Runtime& runtime_;
  net::WebLoader& web_;
  Canvas& canvas_;
  window::SdlWindow* window_;
  window::InputSink* sink_;
  int netWaitMs_;
  bool stopped_ = false;
  std::function<void()> passHook_;
};

}  // namespace vr::app
