// The desktop's message bus, as the window system's libraries look for it.
#pragma once

namespace vr::window {

// Where the process has no session bus (no DBUS_SESSION_BUS_ADDRESS and no socket at
// $XDG_RUNTIME_DIR/bus), marks the bus as absent so that no library autolaunches one.
// Autolaunching forks the process to run dbus-launch; once other threads run, the
// forked child can deadlock on a lock one of them held, and the parent then waits
// for it forever at start-up. Without a session bus there is nothing on it to reach
// (no input method, no screen-saver service), so nothing is lost. Call it first in
// main(), before any thread starts.
void markMissingSessionBus();

}  // namespace vr::window
