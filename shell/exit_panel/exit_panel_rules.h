// The back key and the exit panel: the first press shows the panel, the second hides
// it (`Exit_count` 1 and back to 0); each showing moves the panel on to its next
// promotion frame, 1, 2, 3, 1, ... from the start of each run (`rate_count`).
#pragma once

namespace vr::shell {

// What one back press does to the panel, from `Exit_count` before it.
struct BackKeyStep {
  int exitCount;  // after the press: 1 shown, 0 hidden
  bool show;      // the panel is shown (and relabelled)
  bool hide;      // the panel is hidden
};
BackKeyStep backKeyPress(int exitCount);

// `exit_viewfun` on a shown panel: `rate_count` goes on by one and names the frame
// shown; after frame 3 it starts again. Returns the frame to show (1..3).
int nextExitFrame(int& rate_count);

}  // namespace vr::shell
