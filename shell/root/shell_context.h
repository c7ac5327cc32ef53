// What the shell stands on, handed to its root by the program: build settings,
// storage, sound, the browser, the web loader, the outside services, the program's
// folder and the classes game packages may name.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/services/services.h"
#include "platform/storage/private_storage.h"

namespace vr {
class Browser;
class ClassRegistry;
class StringTable;
namespace config {
class BuildSettings;
}
namespace net {
class WebLoader;
}
namespace sound {
class SoundPlayer;
}
}  // namespace vr

namespace vr::shell {

struct ShellContext {
  const config::BuildSettings* settings = nullptr;  // the shell's table merged with the platform's
  storage::PrivateStorage storage{std::filesystem::path()};  // the app's private folder
  sound::SoundPlayer* sound = nullptr;
  Browser* browser = nullptr;
  net::WebLoader* web = nullptr;
  services::Services services;
  // The folder of the program, beside which the shipped packages lie by default.
  std::filesystem::path programDir;
  // The string table of the shell's texts (also handed to packages' translated clips).
  const StringTable* strings = nullptr;
  // The classes that game packages may name (the engine's, or a test's); the global
  // registry when null. The shell's own classes are not among them.
  const ClassRegistry* packageClasses = nullptr;
  // Ends the app (the quit buttons).
  std::function<void()> exitApp;
  // Says a line on the program's error output (none when null).
  std::function<void(const std::string&)> reportError;
};

}  // namespace vr::shell
