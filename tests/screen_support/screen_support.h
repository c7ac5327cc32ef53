// Helpers of the end-to-end tests of coins, the gift, the outside services, promotion
// and the exit panel, on top of the shell harness.
#pragma once

#include <string>
#include <string_view>

#include "platform/display/text_field.h"
#include "tests/shell/shell_harness.h"

namespace vr::test {

// Renders the stage into "shots/NAME.png" (in the test's working folder) for a person
// to look at; returns how many distinct colours the picture has.
int shoot(ShellHarness& h, const std::string& name);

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
