// The views of a game: rooms, close-ups and inner views, each one labelled frame of the
// engine clip, with its back target, its hints and what its entry records.
#pragma once

#include <string>
#include <vector>

#include "engine/content/flag_condition.h"

namespace vr::engine {

enum class ViewKind { Room, CloseUp, Inner };

// A hint clip of a view and when its entry shows it.
struct HintRule {
  std::string hint;  // instance name on the engine clip: "hint7"
  FlagCondition show;
  bool operator==(const HintRule&) const = default;
};

struct ViewEntry {
  std::string label;
  int frame = 0;  // frame of the engine clip
  ViewKind kind = ViewKind::CloseUp;
  std::string back;  // the label "downbtn" leads to; "" for none
  std::vector<HintRule> hints;
  std::vector<std::string> entryFlags;  // clue flags set on entry (inner views)
  bool operator==(const ViewEntry&) const = default;
};

}  // namespace vr::engine
