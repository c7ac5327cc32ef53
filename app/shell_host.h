// The host the program runs: the app shell, with the engine's classes for the game
// packages it loads. In a window the outside services are the desktop's (real
// reachability, pages in the system's browser, and stand-ins a person can use for the
// phone services); headless they are the recording stand-ins, which the script
// answers for with `service NAME EVENT` and which list what they received, and pages
// are recorded, not opened.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/app_host.h"
#include "platform/browser/browser.h"
#include "platform/display/class_registry.h"
#include "platform/browser/recording_browser.h"
#include "platform/services/recording_services.h"

namespace vr::services {
class DesktopServices;
}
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
  // The headless run's services (the window's are the desktop ones).
  services::RecordingServices& services() { return services_; }

 private:
  services::RecordingServices services_;
  std::unique_ptr<services::DesktopServices> desktop_;
  std::unique_ptr<Browser> browser_;
  RecordingBrowser* recordingBrowser_ = nullptr;
  ClassRegistry packageClasses_;
  std::unique_ptr<shell::ShellApp> shell_;
};

}  // namespace vr::app
