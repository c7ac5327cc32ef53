/*
 * Computes tween curves as plain formulas on a fraction already cut to lie between 0 and 1, and
 * maps their data names to enum values.
 */
#include "platform/time/easing.h"

#include <cmath>

namespace vr {

double ease(Ease e, double t) {
  if (!(t > 0)) return 0;  // also NaN
  if (t >= 1) return 1;
  switch (e) {
    case Ease::None:
    case Ease::Linear:
      return t;
    case Ease::QuadIn:
      return t * t;
    case Ease::QuadOut:
      return t * (2 - t);
    case Ease::QuadInOut:
      // The halves meet at 0.5; at t = 0.75 the second gives -1 + 2.5 * 0.75 = 0.875.
      return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::ExpoIn:
      // Near t = 0 the power is about 0.00098, so subtracting 0.001 would go slightly below zero
      // without the fmax.
      return std::fmax(0.0, std::pow(2.0, 10 * (t - 1)) - 0.001);
    case Ease::ExpoOut:
      // The tween engines' curve: 1.001 * (1 - 2^(-10t)) reaches 1 just before the end;
      // it is capped there so a value never overshoots its target.
      return std::fmin(1.0, 1.001 * (1 - std::pow(2.0, -10 * t)));
    case Ease::ExpoInOut:
      if (t < 0.5) return std::pow(2.0, 10 * (2 * t - 1)) / 2;
      return (2 - std::pow(2.0, -10 * (2 * t - 1))) / 2;
  }
  return t;
}

bool parseEase(std::string_view name, Ease& out) {
  struct Row {
    std::string_view name;
    Ease ease;
  };
  static constexpr Row rows[] = {
      {"none", Ease::None},       {"linear", Ease::Linear},   {"quadIn", Ease::QuadIn},
      {"quadOut", Ease::QuadOut}, {"quadInOut", Ease::QuadInOut}, {"expoIn", Ease::ExpoIn},
      {"expoOut", Ease::ExpoOut}, {"expoInOut", Ease::ExpoInOut},
  };
  for (const Row& r : rows) {
    if (r.name == name) {
      out = r.ease;
      return true;
    }
  }
  // `out` keeps the caller's value when the name is unknown.
  return false;
}

}  // namespace vr
