/*
 * Moves numeric properties along an easing curve through the getters and setters it is given.
 * Starting a tween first takes its properties away from older tweens, then appends it, so the
 * vector stays in starting order. Setters and completions may call back into this class, so during
 * an update finished or cancelled tweens are only marked dead, and the vector is compacted at the
 * end.
 */
#include "platform/time/tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vr {

void Tweens::takeOver(const std::vector<TweenProperty>& props) {
  for (Tween& t : tweens_) {
    if (t.dead) continue;
    for (const TweenProperty& p : props) {
      // A property without an owner cannot be matched, so it takes nothing over.
      if (!p.owner) continue;
      for (std::size_t i = 0; i < t.props.size();) {
        if (t.props[i].owner == p.owner && t.props[i].name == p.name) {
          t.props.erase(t.props.begin() + static_cast<std::ptrdiff_t>(i));
          // The start values run parallel to the properties once the tween has started and are
          // empty before that; both lose the same index so that the rest still match.
          if (i < t.from.size()) t.from.erase(t.from.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
          ++i;
        }
      }
    }
    if (t.props.empty()) t.dead = true;
  }
}

TweenId Tweens::start(std::vector<TweenProperty> properties, const TweenOptions& options, double nowMs) {
  properties.erase(std::remove_if(properties.begin(), properties.end(),
                                  [](const TweenProperty& p) { return !p.get || !p.set || !std::isfinite(p.to); }),
                   properties.end());
  // Returns before the takeover, so a request with nothing usable in it leaves older tweens alone.
  if (properties.empty()) return 0;
  takeOver(properties);
  Tween t;
  t.id = nextId_++;
  t.props = std::move(properties);
  t.startMs = nowMs + (std::isfinite(options.delayMs) && options.delayMs > 0 ? options.delayMs : 0);
  t.durationMs = std::isfinite(options.durationMs) && options.durationMs > 0 ? options.durationMs : 0;
  t.ease = options.ease;
  t.onComplete = options.onComplete;
  t.binding = options.binding;
  if (t.startMs <= nowMs) {
    for (const TweenProperty& p : t.props) t.from.push_back(p.get());
    t.started = true;
  }
  TweenId id = t.id;
  tweens_.push_back(std::move(t));
  return id;
}

bool Tweens::cancel(TweenId id) {
  for (Tween& t : tweens_) {
    if (t.id == id && !t.dead) {
      t.dead = true;
      if (!updating_) std::erase_if(tweens_, [](const Tween& x) { return x.dead; });
      return true;
    }
  }
  return false;
}

void Tweens::cancelOwner(const void* owner) {
  bool any = false;
  for (Tween& t : tweens_) {
    if (t.dead) continue;
    for (const TweenProperty& p : t.props) {
      if (p.owner == owner) {
        t.dead = true;
        any = true;
        break;
      }
    }
  }
  if (any && !updating_) std::erase_if(tweens_, [](const Tween& x) { return x.dead; });
}

void Tweens::clear() {
  if (updating_) {
    for (Tween& t : tweens_) t.dead = true;
  } else {
    tweens_.clear();
  }
}

bool Tweens::active(TweenId id) const {
  for (const Tween& t : tweens_)
    if (t.id == id) return !t.dead;
  return false;
}

void Tweens::update(double nowMs) {
  if (updating_) return;
  updating_ = true;
  const std::size_t n = tweens_.size();  // tweens started from callbacks wait
  for (std::size_t i = 0; i < n; ++i) {
    if (tweens_[i].dead) continue;
    if (!tweens_[i].binding.alive()) {
      tweens_[i].dead = true;
      continue;
    }
    if (nowMs < tweens_[i].startMs) continue;
    if (!tweens_[i].started) {
      tweens_[i].from.clear();
      for (const TweenProperty& p : tweens_[i].props) tweens_[i].from.push_back(p.get());
      tweens_[i].started = true;
    }
    // Started at 1000 with a duration of 400, an update at 1100 gives 0.25. A zero duration counts
    // as finished, which also avoids dividing by zero.
    double frac = tweens_[i].durationMs > 0 ? (nowMs - tweens_[i].startMs) / tweens_[i].durationMs : 1;
    bool done = frac >= 1;
    double k = done ? 1 : ease(tweens_[i].ease, frac);
    // A setter may start or stop tweens (the vector may grow): index, never hold on.
    for (std::size_t j = 0; j < tweens_[i].props.size() && !tweens_[i].dead; ++j) {
      const TweenProperty& p = tweens_[i].props[j];
      double from = j < tweens_[i].from.size() ? tweens_[i].from[j] : p.to;
      double v = done ? p.to : from + (p.to - from) * k;
      // Copied, since the setter may start a tween that takes over this very property and so
      // erases the stored function.
      std::function<void(double)> set = p.set;
      set(v);
    }
    if (done && !tweens_[i].dead) {
      // Marked before the callback runs, so active() and cancel() on this id already return false
      // inside it.
      tweens_[i].dead = true;
      std::function<void()> fn = std::move(tweens_[i].onComplete);
      if (fn) fn();
    }
  }
  std::erase_if(tweens_, [](const Tween& x) { return x.dead; });
  updating_ = false;
}

}  // namespace vr
