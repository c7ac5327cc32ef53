#include "platform/window/session_bus.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace vr::window {

void markMissingSessionBus() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") != nullptr) return;
  // libdbus looks for the per-user bus here before it autolaunches.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime != '\0') {
    std::error_code ec;
    if (std::filesystem::exists(std::string(runtime) + "/bus", ec)) return;
  }
  // "disabled:" is libdbus's own address for "there is no bus": connecting fails at
  // once, without a fork.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

}  // namespace vr::window
