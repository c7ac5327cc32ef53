// The navigation-name table of a game: the click dispatcher `zoomFun` tests the name of
// the clicked instance against these rows in order and acts on the first match.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vr::engine {

enum class NavAction {
  Back,        // show `backFrame`
  CloseInner,  // close the inner view: slot `lastobj` shown, used-up check, show `lastFrame`
  ReturnLast,  // show `lastFrame`
  Show,        // show `label`, or the clicked name itself when `label` is empty
  Nothing,     // the name is known and does nothing
};

enum class NavSound { None, Before, After };

struct NavRow {
  std::vector<std::string> names;  // exact instance names
  std::string contains;            // or: any name that contains this text
  NavAction action = NavAction::Nothing;
  std::string label;
  NavSound sound = NavSound::None;
  bool operator==(const NavRow&) const = default;
};

// The first row that matches `name`, or nullptr.
const NavRow* findNavRow(const std::vector<NavRow>& table, std::string_view name);

// The label a row leads to for `name` (Show rows only).
std::string navTarget(const NavRow& row, std::string_view name);

}  // namespace vr::engine
