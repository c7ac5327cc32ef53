// The shell as the program starts it: registers the shell's own classes, loads its
// texts and symbols (built into the program), makes the root `ShellRootMc` and puts
// it on the stage.
#pragma once

#include <memory>
#include <string>

#include "platform/display/class_registry.h"
#include "platform/text/string_table.h"
#include "platform/value/value.h"
#include "shell/root/shell_context.h"

namespace vr {
class Runtime;
class SymbolLibrary;
}  // namespace vr

namespace vr::shell {

class ShellRootMc;

// Registers the classes that the shell's symbol library names.
void registerShellClasses(ClassRegistry& registry, const ShellContext& context);

class ShellApp {
 public:
  explicit ShellApp(ShellContext context);
  ~ShellApp();
  ShellApp(const ShellApp&) = delete;
  ShellApp& operator=(const ShellApp&) = delete;

  // Builds the shell and puts its root on `runtime`'s stage; the root's start-up runs
  // then. Returns an error text when the shell's own data is not sound.
  std::string start(Runtime& runtime);
  // Takes the root off the stage.
  void stop();

  ShellRootMc* root() const { return root_.get(); }
  // The settings object (what the settings file holds).
  Value settingsObject() const;
  // The current language (`languge`): the language the stage's texts are laid out in,
  // so that the two Chinese scripts, Japanese and Korean get their own glyph forms.
  std::string language() const;
  const StringTable& strings() const { return strings_; }
  const std::shared_ptr<SymbolLibrary>& library() const { return library_; }

 private:
  ShellContext context_;
  StringTable strings_;
  ClassRegistry classes_;
  std::shared_ptr<SymbolLibrary> library_;
  std::shared_ptr<ShellRootMc> root_;
};

}  // namespace vr::shell
