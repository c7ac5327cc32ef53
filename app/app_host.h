// The seam between the program and what it runs. The program (command line, window,
// frame loop, script driver) is the same for everything; an AppHost supplies the
// content: its build-setting tables, its root on the stage, its settings object for
// the driver's `settings` command and the outside services that scripts can answer
// for. makeAppHost() (wiring.cpp) names the one host the program runs.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/config/build_settings.h"
#include "platform/headless/service_registry.h"
#include "platform/value/value.h"

namespace vr {
class DisplayObject;
class Runtime;
namespace net {
class WebLoader;
}
namespace sound {
class SoundPlayer;
}
}  // namespace vr

namespace vr::app {

// What the program gives the host when it starts.
struct AppContext {
  const config::BuildSettings& settings;
  Runtime& runtime;  // stage, scheduler (timers, tweens), life cycle
  sound::SoundPlayer& sound;
  net::WebLoader& web;  // polled by the frame loop
  std::filesystem::path dataDir;  // the app's private storage folder (exists)
  bool headless = false;
  // Says a line on the program's error output (a fault the player must not miss).
  std::function<void(const std::string&)> reportError;
};

class AppHost {
 public:
  virtual ~AppHost() = default;

  // Build-setting tables of the host, merged with the platform's before `--set` is
  // read. They must outlive the host (static tables).
  virtual std::vector<config::Table> settingsTables() const { return {}; }

  // Registers the host's classes, builds its root and puts it on the stage. Returns
  // an error text when the app cannot start (the program then exits with it).
  virtual std::string start(AppContext& context) = 0;

  // The root that the driver's paths start from ("." names it); null before start.
  virtual DisplayObject* root() = 0;

  // The settings object, printed as JSON by the driver's `settings` command.
  virtual Value settingsObject() { return Value::newObject(); }

  // Handlers of the outside services that scripts answer for (`service NAME EVENT`).
  virtual void registerServices(headless::ServiceRegistry& registry) { (void)registry; }

  // The program is about to end (the window closed, a script's quit, an exit request).
  virtual void stop() {}
};

// The host the program runs (wiring.cpp).
std::unique_ptr<AppHost> makeAppHost();

}  // namespace vr::app
