// The clocks that drive the program: a monotonic millisecond clock (frames, timers,
// tweens and getTimer all follow it) and the wall clock (milliseconds since the Unix
// epoch, for the daily gift). The real one reads the system; the virtual one is for
// headless runs and tests: it moves only when told, so every run is repeatable.
#pragma once

namespace vr {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds on a clock that never goes back; its zero is arbitrary.
  virtual double monotonicMs() const = 0;
  // Milliseconds since 1970-01-01 00:00 UTC.
  virtual double wallMs() const = 0;
};

class RealClock final : public Clock {
 public:
  double monotonicMs() const override;
  double wallMs() const override;
};

class VirtualClock final : public Clock {
 public:
  // Starts at monotonic 0 and at the given wall time (default: 2024-01-01 00:00 UTC, so
  // that runs do not depend on the day they are made).
  explicit VirtualClock(double wallStartMs = 1704067200000.0) : wallBase_(wallStartMs) {}

  double monotonicMs() const override { return now_; }
  // The wall clock moves with the monotonic clock, plus every shift made by moveWall.
  double wallMs() const override { return wallBase_ + now_; }

  // Moves both clocks forward; a negative or non-finite amount does nothing.
  void advance(double ms);
  // Moves both clocks forward to monotonic `ms` (nothing when that is not ahead).
  void advanceTo(double ms);
  // Shifts the wall clock alone, forward or back, by seconds (a changed device clock).
  void moveWall(double seconds);
  void setWallMs(double wallMs) { wallBase_ = wallMs - now_; }

 private:
  double now_ = 0;
  double wallBase_;
};

}  // namespace vr
