// The host the program runs: the app shell, with the engine's classes for the game
// packages it loads. Until desktop versions of the outside services exist, the
// services are the recording stand-ins (a script can answer for them with
// `service NAME EVENT`); pages open in the system's browser, or nowhere headless.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/app_host.h"
#include "platform/browser/browser.h"
#include "platform/display/class_registry.h"
#include "platform/services/recording_services.h"

namespace vr::shell {
class ShellApp;
}

namespace vr::app {

class ShellHost final : public AppHost {
 public:
  ShellHost();
  ~ShellHost() override;

  std::vector<config::Table> settingsTables() const override;
  std::string start(AppContext& context) override;
  DisplayObject* root() override;
  Value settingsObject() override;
  void registerServices(headless::ServiceRegistry& registry) override;
  void stop() override;

  // The classes game packages may name (the engine's are added at start); a test adds
  // its own fixture's here before start.
  ClassRegistry& packageClasses() { return packageClasses_; }
  services::RecordingServices& services() { return services_; }

 private:
  services::RecordingServices services_;
  std::unique_ptr<Browser> browser_;
  ClassRegistry packageClasses_;
  std::unique_ptr<shell::ShellApp> shell_;
};

}  // namespace vr::app
