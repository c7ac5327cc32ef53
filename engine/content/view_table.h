// The views of a game: rooms, close-ups and inner views, each one labelled frame of the
// engine clip, with its back target, its hints and what its entry records.
#pragma once

#include <string>
#include <vector>

#include "engine/content/flag_condition.h"

namespace vr::engine {

enum class ViewKind { Room, CloseUp, Inner };

// What the entry of a view records: everything (`currentlabel`, `labelname`, `saved`,
// `backFrame`), its label only, its back target only, or nothing. By default a room or
// close-up records everything, the profile's first room its label only and an inner
// view nothing.
enum class ViewRecords { ByKind, All, Label, Back, None };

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
  std::vector<std::string> entryFlags;  // flags set on every entry
  ViewRecords records = ViewRecords::ByKind;
  bool operator==(const ViewEntry&) const = default;
};

}  // namespace vr::engine
