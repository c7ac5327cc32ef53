// Names the host of the demo program: a small stage that exercises the runtime, the
// window and the script driver without the shell.
#include "app/app_host.h"
#include "app/demo_stage.h"

namespace vr::app {

std::unique_ptr<AppHost> makeAppHost() { return std::make_unique<DemoHost>(); }

}  // namespace vr::app
