// The use-item table of a game: the rows the release handler `upFun` tests, in order,
// when a dragged inventory icon is let go over the scene.
//
// One row (`DropRule`) names the items it takes and the view it works in, and holds one
// or more choices tested as a first-match chain: a plain rule has one choice, a socket
// group or the stroke chain one choice per socket. A choice fires when its flag is
// false, every flag it needs is true, every target state holds and the hit part's
// box overlaps the released slot's.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vr::engine {

// What a clip on the engine clip must show: a frame, or a label in force.
struct TargetState {
  std::string path;   // dot path of instance names from the engine clip: "MAnim.M1"
  int frame = 0;      // > 0: the clip shows this frame
  std::string label;  // else: the label in force at the clip's frame is this one
  bool operator==(const TargetState&) const = default;
};

// What the target does when a choice fires.
struct TargetMove {
  enum class Kind { Play, Stop };
  std::string path;
  Kind kind = Kind::Play;
  int frame = 0;      // > 0: from / at this frame
  std::string label;  // else: from / at this label
  bool operator==(const TargetMove&) const = default;
};

struct DropChoice {
  std::string flag;                   // must be false; set true when the choice fires
  std::vector<std::string> needs;     // must be true
  std::vector<TargetState> states;
  std::string hit;                    // the part whose box must meet the slot's
  TargetMove move;
  bool operator==(const DropChoice&) const = default;
};

// A socket group's completion: once every flag of `all` is true, `flag` is set and,
// `delayMs` later and only while the view is still shown, the board moves.
struct DropSolved {
  std::string flag;
  std::vector<std::string> all;
  int delayMs = 500;
  TargetMove move;
  bool operator==(const DropSolved&) const = default;
};

struct DropRule {
  enum class SlotUse {
    Use,   // the slot is hidden and freed, and the column closes up
    Hold,  // the slot is hidden but stays placed (the item comes back at the target's end)
  };
  std::vector<std::string> items;  // item ids "i7"
  std::string view;
  std::vector<DropChoice> choices;
  SlotUse slot = SlotUse::Use;
  std::optional<DropSolved> solved;
  bool operator==(const DropRule&) const = default;
};

}  // namespace vr::engine
