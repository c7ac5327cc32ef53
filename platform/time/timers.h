// One-shot delays (setTimeout) and repeating intervals (setInterval) on the program's
// one thread. Timers fire from runDue(), called by the Scheduler as time moves on.
//
// Rules:
// - Timers fire in due order; timers due at the same instant fire in the order they
//   were made.
// - One pass (one runDue call) fires only timers that existed when the pass began: a
//   timer made from a callback waits for a later pass, even when it is due at once.
// - A cleared timer never fires, also when it is cleared from a callback of the same
//   pass. A timer whose Binding has ended is dropped without firing.
// - Delays and periods are whole milliseconds, at least 1 (a 0 ms delay fires on the
//   next pass), so an interval can never hold time still.
// - An interval fires once per period; its next due time counts from its last due
//   time, not from when its callback ran, so it does not drift.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>

#include "platform/time/binding.h"

namespace vr {

using TimerId = std::uint64_t;  // 0 is never a timer

class Timers {
 public:
  Timers() = default;
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;

  // The instant (monotonic ms) that new timers count from; the Scheduler keeps it at
  // the instant being processed.
  double now() const { return now_; }
  void setNow(double ms) { now_ = ms; }

  TimerId setTimeout(double delayMs, std::function<void()> fn, Binding binding = {});
  TimerId setInterval(double periodMs, std::function<void()> fn, Binding binding = {});
  // Cancels a delay or an interval; false when there was no such timer (already fired,
  // cleared, or 0). clearTimeout and clearInterval are the same call.
  bool clear(TimerId id);
  bool clearTimeout(TimerId id) { return clear(id); }
  bool clearInterval(TimerId id) { return clear(id); }
  void clearAll();

  // Fires every timer due at or before `upToMs` that existed when the call began,
  // setting now() to each timer's due instant as it fires, and last to `upToMs`.
  void runDue(double upToMs);
  // The earliest due instant of a live timer, if any.
  std::optional<double> nextDue() const;
  bool has(TimerId id) const { return timers_.count(id) != 0; }
  std::size_t size() const { return timers_.size(); }

 private:
  struct Timer {
    double due = 0;
    double period = 0;  // 0: a one-shot delay
    std::function<void()> fn;
    Binding binding;
  };
  using Key = std::pair<double, TimerId>;  // (due, id): due order, then making order
  TimerId add(double delayMs, double period, std::function<void()> fn, Binding binding);

  double now_ = 0;
  TimerId nextId_ = 1;
  std::unordered_map<TimerId, Timer> timers_;
  std::map<Key, TimerId> queue_;
};

}  // namespace vr
