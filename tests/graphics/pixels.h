// Reading drawn pixels back in tests.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "platform/graphics/canvas.h"

namespace vr::testing {

inline int alphaOf(std::uint32_t p) { return static_cast<int>(p >> 24); }
inline int redOf(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
inline int greenOf(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
inline int blueOf(std::uint32_t p) { return static_cast<int>(p & 0xFF); }

// True when every channel of `p` is within `tolerance` of `expected`.
inline bool near(std::uint32_t p, std::uint32_t expected, int tolerance = 2) {
  for (int shift = 0; shift < 32; shift += 8) {
    int a = static_cast<int>((p >> shift) & 0xFF), b = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - b) > tolerance) return false;
  }
  return true;
}

// The box of pixels that differ from `background`, or an empty rect when none do.
struct Ink {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
  long count = 0;
  bool any() const { return count > 0; }
};

inline Ink inkOf(const Canvas& canvas, std::uint32_t background, int x0 = 0, int y0 = 0, int x1 = -1,
                 int y1 = -1) {
  if (x1 < 0) x1 = canvas.width() - 1;
  if (y1 < 0) y1 = canvas.height() - 1;
  Ink ink;
  ink.left = canvas.width();
  ink.top = canvas.height();
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (canvas.pixel(x, y) == background) continue;
      ++ink.count;
      if (x < ink.left) ink.left = x;
      if (x > ink.right) ink.right = x;
      if (y < ink.top) ink.top = y;
      if (y > ink.bottom) ink.bottom = y;
    }
  if (!ink.any()) ink = Ink{};
  return ink;
}

}  // namespace vr::testing
