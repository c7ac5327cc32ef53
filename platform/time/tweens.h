// Tweens of numeric properties: each property moves from its value when the tween
// starts to a target over a duration, along an easing curve, and the tween calls its
// completion callback once when it ends. The Scheduler updates tweens once per frame,
// so a tween's values change (and it completes) on frame ticks.
//
// Overwrite: starting a tween of a property that an older tween still moves takes that
// property away from the older tween; an older tween left with nothing to move is
// dropped without calling its completion (the tween engines' usual "overwrite" rule).
// A tween whose Binding has ended is dropped without completing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/time/binding.h"
#include "platform/time/easing.h"

namespace vr {

using TweenId = std::uint64_t;  // 0 is never a tween

struct TweenProperty {
  // Identifies the property for the overwrite rule: the same (owner, name) pair names
  // the same property.
  const void* owner = nullptr;
  std::string name;
  std::function<double()> get;
  std::function<void(double)> set;
  double to = 0;
};

struct TweenOptions {
  double durationMs = 0;  // <= 0: the targets are set on the next update
  double delayMs = 0;     // waits before it starts (its start values are read then)
  Ease ease = Ease::None;
  std::function<void()> onComplete;
  Binding binding;
};

class Tweens {
 public:
  Tweens() = default;
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // Starts a tween at `nowMs`; start values are read at once (or when its delay ends).
  TweenId start(std::vector<TweenProperty> properties, const TweenOptions& options, double nowMs);
  // Stops a tween where it is, without completing it; false when there was none.
  bool cancel(TweenId id);
  // Stops every tween that moves a property of `owner`, without completing them.
  void cancelOwner(const void* owner);
  void clear();

  // Moves every tween to `nowMs`; tweens that reach their end take their targets
  // exactly and then complete, in the order they were started. Tweens started from a
  // callback during an update begin with the next update.
  void update(double nowMs);

  bool active(TweenId id) const;
  std::size_t size() const { return tweens_.size(); }

 private:
  struct Tween {
    TweenId id = 0;
    std::vector<TweenProperty> props;
    std::vector<double> from;
    double startMs = 0;
    double durationMs = 0;
    Ease ease = Ease::None;
    std::function<void()> onComplete;
    Binding binding;
    bool started = false;
    bool dead = false;
  };
  void takeOver(const std::vector<TweenProperty>& props);

  TweenId nextId_ = 1;
  std::vector<Tween> tweens_;
  bool updating_ = false;
};

}  // namespace vr
