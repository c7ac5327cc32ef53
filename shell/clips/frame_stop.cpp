#include "shell/clips/frame_stop.h"

namespace vr::shell {

void FrameStopMc::init() {
  // Stopped before the first tick can move it; the frame-1 script has nothing to add.
  stop();
}

}  // namespace vr::shell
