/*
 * Reads the system's steady and calendar clocks as fractional milliseconds, and moves the virtual
 * clock only by finite amounts.
 */
#include "platform/time/clock.h"

#include <chrono>
#include <cmath>

namespace vr {

double RealClock::monotonicMs() const {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double RealClock::wallMs() const {
  using namespace std::chrono;
  return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

void VirtualClock::advance(double ms) {
  if (std::isfinite(ms) && ms > 0) now_ += ms;
}

void VirtualClock::advanceTo(double ms) {
  if (std::isfinite(ms) && ms > now_) now_ = ms;
}

void VirtualClock::moveWall(double seconds) {
  // Only the base shifts: moveWall(-2) lowers wallMs() by 2000 and leaves monotonicMs() alone, so
  // timers are unaffected.
  if (std::isfinite(seconds)) wallBase_ += seconds * 1000.0;
}

}  // namespace vr
