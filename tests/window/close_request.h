// The close button of a window manager, without one: the WM_DELETE_WINDOW message that
// a window manager sends a window whose close button was pressed.
#pragma once

#include <string>

namespace vr::testing {

// Sends the close request to the X window `window` (its decimal id, as xdotool prints
// it) on `display`, `times` times in a row. Returns "" on success, else why not.
std::string sendCloseRequest(const std::string& display, const std::string& window, int times = 1);

}  // namespace vr::testing
