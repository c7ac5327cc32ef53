/*
 * Builds the app shell with its browser and services, and takes them down again. start picks one
 * of two sets by context.headless, the recording one or the desktop's; afterwards a non-null
 * desktop_ tells registerServices which is in use. Browser and sound are also published as raw
 * pointers in the shared EngineServices, so stop clears them there. The shell is handed pointers
 * into this host and the context, and what they point to must outlive it.
 */
#include "app/shell_host.h"

#include <filesystem>
#include <system_error>

#include "engine/families/families.h"
#include "engine/game/engine_services.h"
#include "platform/browser/desktop_browser.h"
#include "platform/browser/recording_browser.h"
#include "platform/display/runtime.h"
#include "platform/services/desktop/desktop_services.h"
#include "platform/services/scripted/scripted_services.h"
#include "shell/promotion/store_pages.h"
#include "shell/config/shell_settings.h"
#include "shell/root/shell_app.h"
#include "shell/root/shell_root.h"

namespace vr::app {

namespace {

// The folder the program lies in (the shipped packages are found beside it).
std::filesystem::path programFolder() {
  // The error code overloads keep a failed lookup from throwing; the current folder is then used
  // instead.
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

}  // namespace

ShellHost::ShellHost() = default;
// The destructor runs stop whether or not it ran before, so stop has to cope with a second call
// and with a host that never started.
ShellHost::~ShellHost() { stop(); }

std::vector<config::Table> ShellHost::settingsTables() const { return {shell::shellSettings()}; }

std::string ShellHost::start(AppContext& context) {
  if (context.headless) {
    auto recording = std::make_unique<RecordingBrowser>();
    // browser_ owns the object but shows only the Browser interface; registerServices needs the
    // recording type, hence this second, non-owning pointer.
    recordingBrowser_ = recording.get();
    browser_ = std::move(recording);
  } else {
    browser_ = std::make_unique<DesktopBrowser>();
    services::DesktopOptions options;
    options.dataDir = context.dataDir;
    options.browser = browser_.get();
    options.ratingPage = shell::ownStorePage(context.settings);
    options.videoSeconds = static_cast<double>(context.settings.integer("ads.desktop.video.seconds"));
    desktop_ = std::make_unique<services::DesktopServices>(context.runtime, std::move(options));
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
  sc.services = desktop_ ? desktop_->services() : services_.services();
  sc.programDir = programFolder();
  sc.packageClasses = &packageClasses_;
  // The closure keeps the runtime's address and not a reference to the context, so only the
  // runtime has to live on for it.
  Runtime* runtime = &context.runtime;
  sc.exitApp = [runtime] { runtime->lifecycle().requestExit(); };
  sc.reportError = context.reportError;
  shell_ = std::make_unique<shell::ShellApp>(std::move(sc));
  return shell_->start(context.runtime);
}

DisplayObject* ShellHost::root() { return shell_ ? shell_->root() : nullptr; }

Value ShellHost::settingsObject() { return shell_ ? shell_->settingsObject() : Value::newObject(); }

void ShellHost::registerServices(headless::ServiceRegistry& registry) {
  // A script answers for the recording stand-ins; the window's services answer for
  // themselves.
  if (!desktop_) services::registerScriptedServices(registry, services_, recordingBrowser_);
}

void ShellHost::stop() {
  // The shell goes first, since it was given the services and the browser that the rest of this
  // object holds.
  if (shell_) shell_->stop();
  shell_.reset();
  // The desktop services live on the runtime's stage and clock: they go before it.
  desktop_.reset();
  engine::EngineServices& engine = engine::engineServices();
  // Cleared only while it is still this host's browser, so one that another host has set since
  // stays in place.
  if (engine.browser == browser_.get()) engine.browser = nullptr;
  engine.sound = nullptr;
}

}  // namespace vr::app
