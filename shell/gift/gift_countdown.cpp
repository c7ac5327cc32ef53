#include "shell/gift/gift_countdown.h"

#include <cmath>

namespace vr::shell {

namespace {

struct Parts {
  double hours, minutes, seconds;
};

Parts split(double secondsLeft) {
  return {std::floor(secondsLeft / 3600), std::floor(std::fmod(secondsLeft, 3600) / 60), std::fmod(secondsLeft, 60)};
}

// Two digits, a leading "0" below 10; "00" for 0.
std::string twoDigits(double part) {
  long long n = static_cast<long long>(part);
  std::string s = std::to_string(n);
  return n < 10 && n >= 0 ? "0" + s : s;
}

std::string part(double value, bool separator) {
  if (value == 0) return "00";
  return twoDigits(value) + (separator ? " :" : "");
}

}  // namespace

double giftSecondsLeft(double nowMs, double saveTimeMs) {
  double elapsed = std::floor((nowMs - saveTimeMs) / 1000);
  if (elapsed < 0) elapsed = 0;
  return kGiftWaitSeconds - elapsed;
}

GiftTimerTexts giftTimerTexts(double secondsLeft) {
  Parts p = split(secondsLeft);
  return {part(p.hours, true), part(p.minutes, true), part(p.seconds, false)};
}

bool giftTimeIsUp(double secondsLeft) {
  // All three parts are 0 from 0 up to (not including) 1 second; anything below (a
  // count that went past zero, or no number at all) is over too, so a countdown can
  // never be left running for ever.
  return !(secondsLeft >= 1);
}

}  // namespace vr::shell
