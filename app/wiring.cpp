// Names the host the program runs. Until the shell exists it is the demo stage; the
// shell replaces this one line with its own host.
#include "app/app_host.h"
#include "app/demo_stage.h"

namespace vr::app {

std::unique_ptr<AppHost> makeAppHost() { return std::make_unique<DemoHost>(); }

}  // namespace vr::app
