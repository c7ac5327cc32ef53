// The whole shell in a test: a virtual clock and display runtime, a fresh private
// folder, the real settings file, loader and web loader, the recording services and
// browser, a silent sound player, and the fixture game's classes for packages. Taps go
// through the stage's pointer input as a player's would.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/browser/recording_browser.h"
#include "platform/config/build_settings.h"
#include "platform/display/class_registry.h"
#include "platform/display/runtime.h"
#include "platform/net/web_loader.h"
#include "platform/services/recording_services.h"
#include "platform/sound/sound_player.h"
#include "platform/time/clock.h"
#include "platform/value/value.h"
#include "shell/root/shell_app.h"
#include "shell/root/shell_root.h"

namespace vr::test {

// A fresh folder, removed with its contents.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The fixture's package folders, made at build time.
std::filesystem::path fixturePackagesDir();
std::filesystem::path fixtureBigPackage();
std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);

class ShellHarness {
 public:
  // `dataDir`: the private folder to use (a fresh one when empty), so that a test can
  // start the app twice on one folder.
  explicit ShellHarness(std::optional<std::filesystem::path> dataDir = std::nullopt);
  ~ShellHarness();

  // Settings to change before start().
  config::BuildSettings settings;
  services::RecordingServices services;
  RecordingBrowser browser;
  ClassRegistry packageClasses;
  VirtualClock clock;
  Runtime runtime{clock};
  sound::SoundPlayer sound{sound::SoundBank::builtIn(), sound::SoundPlayer::Output::Silent};
  net::WebLoader web{[this] { return clock.monotonicMs(); }};
  bool exitRequested = false;
  // The lines the shell said on the error output.
  std::vector<std::string> errorLines;

  void start();
  shell::ShellRootMc& root();
  shell::ShellApp& app() { return *app_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  // The instance at a dot path from the root (see findByPath), or null.
  DisplayObject* find(std::string_view path);
  MovieClip* clip(std::string_view path);
  // Presses and releases at the centre of the instance's stage bounds. Fails the test
  // (returns false) when it is absent or not displayed.
  bool tap(std::string_view path);
  // Exactly n frame ticks, the web loader polled after each.
  void frames(int n);
  // Virtual time passes by ms, frame by frame, polling the web loader (with a short
  // real wait while requests are in flight).
  void wait(double ms);
  // Frames pass until `done` holds, at most `maxVirtualMs` of virtual time and 20
  // seconds of real time. Returns whether it held.
  bool waitUntil(const std::function<bool()>& done, double maxVirtualMs = 120000);

  // From the splash to the grid: title, language screen (tile `tile`), continue.
  void toGrid(int tile = 1);
  // Opens game n from the grid (paging as needed) and waits for its start screen.
  bool openGame(int n);
  bool gameOnScreen();

  // The settings file as it is on disk (undefined when absent or unreadable).
  Value fileObject() const;
  int writes() { return root().settingsFile().writeCount(); }

 private:
  std::unique_ptr<ScratchDir> scratch_;
  std::filesystem::path dataDir_;
  std::unique_ptr<shell::ShellApp> app_;
};

}  // namespace vr::test
