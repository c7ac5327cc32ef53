// What the window reports to the program, already in stage coordinates.
#pragma once

#include <string>

#include "platform/graphics/geometry.h"

namespace vr::window {

class InputSink {
 public:
  virtual ~InputSink() = default;
  virtual void pointerDown(Point stage) = 0;
  virtual void pointerMove(Point stage) = 0;
  virtual void pointerUp(Point stage) = 0;
  // The pointer left the window.
  virtual void pointerLeave() = 0;
  // Escape and the device's back key.
  virtual void backKey() = 0;
  virtual void enterKey() = 0;
  virtual void backspaceKey() = 0;
  // UTF-8 text typed while text input is on.
  virtual void textInput(const std::string& utf8) = 0;
  // Focus lost, minimised or hidden; and focus gained or restored.
  virtual void deactivate() = 0;
  virtual void activate() = 0;
  // The system ends the app: the window's close button, SIGTERM or SIGINT (which SDL
  // turns into the same quit event), or the system's terminate event.
  virtual void quit() = 0;
};

}  // namespace vr::window
