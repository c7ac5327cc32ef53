// Tweens of display properties (x, y, scaleX, scaleY, alpha, rotation) on the
// runtime's scheduler: each named property moves from its present value to the target
// over the duration along the easing curve; onComplete runs once at the end.
//
//   tweenTo(*icon, {.x = 470, .y = 120, .scaleX = 0.5, .scaleY = 0.5},
//           {.seconds = 0.5, .onComplete = [...] { ... }});
//
// A tween of an object holds it weakly (a destroyed object's tween is dropped) and,
// unless `bound` is false, is bound to the object's stay on the stage: it is dropped,
// without completing, when the object leaves the stage. Starting a tween of a property
// that another tween moves takes it over (see Tweens).
#pragma once

#include <functional>
#include <optional>

#include "platform/display/display_object.h"
#include "platform/time/easing.h"
#include "platform/time/tweens.h"

namespace vr {

struct TweenTargets {
  std::optional<double> x{}, y{}, scaleX{}, scaleY{}, alpha{}, rotation{};
};

struct TweenSettings {
  double seconds = 0;
  Ease ease = Ease::None;
  double delaySeconds = 0;
  std::function<void()> onComplete{};
  bool bound = true;
};

// Starts a tween on `obj`'s runtime (0 when there is none, or nothing to move).
TweenId tweenTo(DisplayObject& obj, const TweenTargets& to, const TweenSettings& settings);
// Stops every tween of `obj` without completing them.
void stopTweens(DisplayObject& obj);
// Stops one tween without completing it.
bool stopTween(TweenId id);

}  // namespace vr
