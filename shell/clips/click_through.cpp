/*
 * Turns the mouse off in a frame-1 script; only the playing variant is not stopped.
 */
#include "shell/clips/click_through.h"

namespace vr::shell {

void ClickThroughMc::init() {
  if (variant_ != Variant::Playing) stop();
  addFrameScript(1, [this] {
    setMouseEnabled(false);
    if (variant_ == Variant::Closed) setMouseChildren(false);
    if (variant_ != Variant::Playing) stop();
  });
}

}  // namespace vr::shell
