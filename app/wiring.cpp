// Names the host the program runs: the app shell.
#include "app/app_host.h"
#include "app/shell_host.h"

namespace vr::app {

std::unique_ptr<AppHost> makeAppHost() { return std::make_unique<ShellHost>(); }

}  // namespace vr::app
