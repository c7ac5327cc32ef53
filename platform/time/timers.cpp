/*
 * Keeps each pending timer in a map by id and in a queue ordered by due time and id, and the two
 * must change together. Both public setters share one insertion path. A pass takes due entries
 * from the queue, moves the clock to each due instant and then calls back. Callbacks may add or
 * clear timers, so no iterator is used across one.
 */
#include "platform/time/timers.h"

#include <cmath>
#include <utility>

namespace vr {

namespace {

// Whole milliseconds, at least 1; a delay that is not a number counts as 0 (so 1), an
// endless one never comes due.
double wholeMs(double ms) {
  if (std::isnan(ms)) return 1;
  if (std::isinf(ms)) return ms > 0 ? HUGE_VAL : 1;
  double r = std::round(ms);
  return r < 1 ? 1 : r;
}

}  // namespace

TimerId Timers::add(double delayMs, double period, std::function<void()> fn, Binding binding) {
  if (!fn) return 0;
  TimerId id = nextId_++;
  Timer t;
  t.due = now_ + wholeMs(delayMs);
  t.period = period;
  t.fn = std::move(fn);
  t.binding = std::move(binding);
  queue_.emplace(Key{t.due, id}, id);
  timers_.emplace(id, std::move(t));
  return id;
}

TimerId Timers::setTimeout(double delayMs, std::function<void()> fn, Binding binding) {
  return add(delayMs, 0, std::move(fn), std::move(binding));
}

TimerId Timers::setInterval(double periodMs, std::function<void()> fn, Binding binding) {
  return add(periodMs, wholeMs(periodMs), std::move(fn), std::move(binding));
}

bool Timers::clear(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return false;
  queue_.erase(Key{it->second.due, id});
  timers_.erase(it);
  return true;
}

void Timers::clearAll() {
  queue_.clear();
  timers_.clear();
}

void Timers::runDue(double upToMs) {
  const TimerId limit = nextId_;  // timers made from now on wait for a later pass
  for (;;) {
    auto q = queue_.begin();
    while (q != queue_.end() && q->first.first <= upToMs && q->second >= limit) ++q;
    if (q == queue_.end() || q->first.first > upToMs) break;
    TimerId id = q->second;
    double due = q->first.first;
    queue_.erase(q);
    auto it = timers_.find(id);
    if (it == timers_.end()) continue;
    if (!it->second.binding.alive()) {
      timers_.erase(it);
      continue;
    }
    if (due > now_) now_ = due;
    std::function<void()> fn;
    // A late pass catches up: with a period of 100 first due at 100, a call up to 350 fires at
    // 100, 200 and 300 and leaves 400 queued.
    if (it->second.period > 0) {
      // Re-armed before it runs, so that the callback may clear it.
      it->second.due = due + it->second.period;
      queue_.emplace(Key{it->second.due, id}, id);
      // Moved to a local, so a callback that clears its own timer does not destroy the function
      // while it runs.
      fn = std::move(it->second.fn);
      fn();
      // Looked up afresh, since the callback may have erased this timer or added others that
      // rehash the map.
      auto again = timers_.find(id);
      if (again != timers_.end()) again->second.fn = std::move(fn);
    } else {
      fn = std::move(it->second.fn);
      timers_.erase(it);
      fn();
    }
  }
  if (upToMs > now_) now_ = upToMs;
}

std::optional<double> Timers::nextDue() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.begin()->first.first;
}

}  // namespace vr
