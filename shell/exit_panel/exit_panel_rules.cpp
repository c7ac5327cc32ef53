#include "shell/exit_panel/exit_panel_rules.h"

namespace vr::shell {

BackKeyStep backKeyPress(int exitCount) {
  int count = exitCount + 1;
  if (count == 1) return {1, true, false};
  if (count == 2) return {0, false, true};
  // A count that was never 0 or 1 (nothing sets one) leaves the panel as it is.
  return {count, false, false};
}

int nextExitFrame(int& rate_count) {
  ++rate_count;
  // Frames are clamped to the panel's three, as a goto clamps them.
  int frame = rate_count < 1 ? 1 : rate_count > 3 ? 3 : rate_count;
  if (frame == 3) rate_count = 0;
  return frame;
}

}  // namespace vr::shell
