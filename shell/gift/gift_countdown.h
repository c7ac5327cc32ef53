// The daily gift's countdown: the wait of 86401 seconds measured on the wall clock
// from the start time kept in the settings, and the three texts of `GiftTimer`.
#pragma once

#include <string>

namespace vr::shell {

// The wait after a gift, in seconds (`GtotalReduce`, `GTotalWaitingT`): 86401, not 86400.
inline constexpr double kGiftWaitSeconds = 86401;

// Seconds left of the wait that started at `saveTimeMs` (wall clock, ms since 1970),
// seen at `nowMs`: the wait less the whole seconds elapsed. A clock earlier than the
// start counts as no time elapsed, so the result is never above the wait; it is 0 or
// less once the wait has passed.
double giftSecondsLeft(double nowMs, double saveTimeMs);

// The countdown's display: `Ttxt1` hours, `Ttxt2` minutes, `Ttxt3` seconds.
struct GiftTimerTexts {
  std::string hours, minutes, seconds;
  bool operator==(const GiftTimerTexts&) const = default;
};

// The texts for `secondsLeft`: a part that is 0 shows "00"; any other shows two digits
// (a leading "0" below 10), hours and minutes followed by " :". So 86400 seconds give
// "24 :", "00", "00" and 3725 give "01 :", "02 :", "05".
GiftTimerTexts giftTimerTexts(double secondsLeft);

// Whether `secondsLeft` shows as all zeros (the wait is over on this tick); a count
// below zero is over as well.
bool giftTimeIsUp(double secondsLeft);

}  // namespace vr::shell
