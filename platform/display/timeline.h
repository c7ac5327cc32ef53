// A clip's timeline as data: its number of frames, its labels and the instances it
// places on spans of frames. Symbol libraries build these from JSON; code may build
// them directly.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/value.h"

namespace vr {

class DisplayObject;

// Property values that a placed instance takes from a frame on (simple animation).
// With `tween`, the values move linearly from this key to the next key of the same
// property, frame by frame; without it they hold until the next key.
struct PropertyKey {
  int frame = 1;
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
  std::optional<bool> visible;
  bool tween = false;
};

// One instance placed on frames firstFrame..lastFrame (both included). Placements are
// listed bottom first: their order is their depth.
struct Placement {
  std::string symbol;  // linkage name of the symbol in the clip's library
  std::string name;    // instance name ("" for none)
  int firstFrame = 1;
  int lastFrame = 1;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  std::vector<PropertyKey> keys;  // ordered by frame
  // Parameters handed to the instance (an object, or undefined); each instance gets
  // its own copy.
  Value params;
  // Makes the instance without a library (code-built timelines); when empty, the
  // clip's library makes `symbol`.
  std::function<std::shared_ptr<DisplayObject>()> make;
};

struct FrameLabel {
  std::string name;
  int frame = 1;
};

struct Timeline {
  int totalFrames = 1;
  std::vector<FrameLabel> labels;  // ordered by frame
  std::vector<Placement> placements;

  // The frame of a label, 0 when there is none.
  int labelFrame(std::string_view label) const;
  // The label at or before `frame` ("" when none), and the label exactly on it.
  std::string labelAtOrBefore(int frame) const;
  std::string labelOn(int frame) const;
};

}  // namespace vr
