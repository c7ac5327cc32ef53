// The program's SDL window: shows the stage image stretched to the window's size
// (exact fit), turns SDL events into stage-space input and life-cycle notices, and
// sets the hand or arrow cursor. SDL stays inside this module's sources.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics/geometry.h"
#include "platform/window/input_sink.h"
#include "platform/window/stage_fit.h"

namespace vr {
class Canvas;
}

namespace vr::window {

struct WindowOptions {
  std::string title = "Vorarevir";
  int width = 800;
  int height = 480;
  int stageWidth = 800;
  int stageHeight = 480;
};

class SdlWindow {
 public:
  // Opens the window; on failure returns null and says why in `error`.
  static std::unique_ptr<SdlWindow> open(const WindowOptions& options, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Waits up to `timeoutMs` for the first event (0: does not wait), then hands every
  // pending event to `sink`. Returns whether any event arrived.
  bool pumpEvents(int timeoutMs, InputSink& sink);

  // Copies the part `dirty` of the stage image (stage pixels; the whole image when
  // empty) into the window's texture and shows it scaled to the window.
  void present(const Canvas& stage, const Rect& dirty = {});
  // True when the window must be shown again although the stage did not change
  // (resized, uncovered); present() clears it.
  bool needsPresent() const;

  void setHandCursor(bool hand);
  bool handCursor() const;
  // Text input (and, on phones, the screen keyboard) while an input field has the
  // keyboard focus.
  void setTextInput(bool on);
  bool textInput() const;
  StageFit fit() const;

 private:
  struct Impl;
  explicit SdlWindow(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace vr::window
