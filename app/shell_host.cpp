#include "app/shell_host.h"

#include <filesystem>
#include <system_error>

#include "engine/families/families.h"
#include "engine/game/engine_services.h"
#include "platform/browser/desktop_browser.h"
#include "platform/browser/recording_browser.h"
#include "platform/display/runtime.h"
#include "shell/config/shell_settings.h"
#include "shell/root/shell_app.h"
#include "shell/root/shell_root.h"

namespace vr::app {

namespace {

// The folder the program lies in (the shipped packages are found beside it).
std::filesystem::path programFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

}  // namespace

ShellHost::ShellHost() = default;
ShellHost::~ShellHost() { stop(); }

std::vector<config::Table> ShellHost::settingsTables() const { return {shell::shellSettings()}; }

std::string ShellHost::start(AppContext& context) {
  if (context.headless) {
    browser_ = std::make_unique<RecordingBrowser>();
  } else {
    browser_ = std::make_unique<DesktopBrowser>();
  }
  engine::registerEngineClasses(packageClasses_);
  engine::EngineServices& engine = engine::engineServices();
  engine.sound = &context.sound;
  engine.browser = browser_.get();
  engine.storeWeb = context.settings.text("store.web");

  shell::ShellContext sc;
  sc.settings = &context.settings;
  sc.storage = storage::PrivateStorage(context.dataDir);
  sc.sound = &context.sound;
  sc.browser = browser_.get();
  sc.web = &context.web;
  sc.services = services_.services();
  sc.programDir = programFolder();
  sc.packageClasses = &packageClasses_;
  Runtime* runtime = &context.runtime;
  sc.exitApp = [runtime] { runtime->lifecycle().requestExit(); };
  shell_ = std::make_unique<shell::ShellApp>(std::move(sc));
  return shell_->start(context.runtime);
}

DisplayObject* ShellHost::root() { return shell_ ? shell_->root() : nullptr; }

Value ShellHost::settingsObject() { return shell_ ? shell_->settingsObject() : Value::newObject(); }

void ShellHost::registerServices(headless::ServiceRegistry& registry) {
  for (const std::string& name : services::RecordingServices::serviceNames()) {
    registry.add(name, [this, name](const std::string& event, const std::vector<std::string>& args) {
      headless::ServiceReply reply;
      reply.error = services_.script(name, event, args);
      reply.ok = reply.error.empty();
      return reply;
    });
  }
}

void ShellHost::stop() {
  if (shell_) shell_->stop();
  shell_.reset();
  engine::EngineServices& engine = engine::engineServices();
  if (engine.browser == browser_.get()) engine.browser = nullptr;
  engine.sound = nullptr;
}

}  // namespace vr::app
