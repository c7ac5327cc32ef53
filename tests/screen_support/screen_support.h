// Helpers of the end-to-end tests of coins, the gift, the outside services, promotion,
// the exit panel and the layout of the shell's screens, on top of the shell harness.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/text_field.h"
#include "platform/graphics/vector_art.h"
#include "tests/shell/shell_harness.h"

namespace vr::test {

// Renders the stage into "shots/NAME.png" (in the test's working folder) for a person
// to look at; returns how many distinct colours the picture has.
int shoot(ShellHarness& h, const std::string& name);

// Pictures of several screens side by side at half size, each with its name, for a
// person to look at.
class ContactSheet {
 public:
  static constexpr int kColumns = 4;
  // The stage as it is now, named `name`.
  void add(ShellHarness& h, const std::string& name);
  // Writes "shots/NAME.png" (in the test's working folder).
  bool save(const std::string& name) const;

 private:
  std::vector<std::pair<std::string, BitmapData>> pictures_;
};

// The text of the text field at `path` ("" when there is none).
std::string textAt(ShellHarness& h, std::string_view path);

// Whether the instance at `path` is on the display (it and its parents visible).
bool shown(ShellHarness& h, std::string_view path);

// Presses and releases the back key.
void backKey(ShellHarness& h);

// Closes the new-game panel when it shows (every entry to game selection after the
// first of an install shows it until it was closed three times).
void closeNewGamePanel(ShellHarness& h);

// Opens the earn-coins panel with a press on its button, as a player does.
bool openEarnCoins(ShellHarness& h);

}  // namespace vr::test
