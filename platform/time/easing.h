// Easing curves of tweens: each maps the elapsed fraction t (0..1) of a tween to the
// fraction of the way covered (0 at t = 0, 1 at t = 1).
#pragma once

#include <string_view>

namespace vr {

enum class Ease {
  None,        // linear (the tween engines' "none" is a straight line)
  Linear,      // the same as None
  QuadIn,
  QuadOut,
  QuadInOut,
  ExpoIn,
  ExpoOut,     // exponential ease-out: fast start, slow landing
  ExpoInOut,
};

// The eased fraction; t is clamped to 0..1 and the ends are exact.
double ease(Ease e, double t);

// Ease names as data writes them ("none", "linear", "quadIn", "quadOut", "quadInOut",
// "expoIn", "expoOut", "expoInOut"); false for an unknown name.
bool parseEase(std::string_view name, Ease& out);

}  // namespace vr
