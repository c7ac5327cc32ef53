// The real clock of a windowed run, with a wall clock that a script can move (the
// driver's `clock +SECONDS`), as a player moves the device's clock.
#pragma once

#include "platform/time/clock.h"

namespace vr::app {

class AdjustableClock final : public Clock {
 public:
  double monotonicMs() const override { return real_.monotonicMs(); }
  double wallMs() const override { return real_.wallMs() + shiftMs_; }
  void moveWall(double seconds) { shiftMs_ += seconds * 1000.0; }

 private:
  RealClock real_;
  double shiftMs_ = 0;
};

}  // namespace vr::app
