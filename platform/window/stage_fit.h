// Exact-fit scaling of the stage into a window: the stage image is stretched to the
// window's whole size in both directions (no letterbox, no crop), so the two axes may
// scale differently. Pointer positions map back through the same scale.
#pragma once

#include "platform/graphics/geometry.h"

namespace vr::window {

struct StageFit {
  double stageWidth = 800;
  double stageHeight = 480;
  int windowWidth = 800;
  int windowHeight = 480;

  double scaleX() const { return windowWidth > 0 ? windowWidth / stageWidth : 1.0; }
  double scaleY() const { return windowHeight > 0 ? windowHeight / stageHeight : 1.0; }

  // A window position (pixels from the top left) in stage coordinates. A window of
  // no size maps everything to the origin rather than dividing by zero.
  Point toStage(double wx, double wy) const {
    if (windowWidth <= 0 || windowHeight <= 0) return {0, 0};
    return {wx * stageWidth / windowWidth, wy * stageHeight / windowHeight};
  }
  // A stage position in window pixels.
  Point toWindow(Point stage) const { return {stage.x * scaleX(), stage.y * scaleY()}; }
};

}  // namespace vr::window
