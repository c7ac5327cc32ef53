#include "engine/package/hint_bubbles.h"

#include <algorithm>
#include <cmath>

#include "engine/package/view_layout.h"

namespace vr::engine {
namespace {

// The widths a bubble may take, and the one it takes where the view leaves room.
constexpr double kNarrowest = 120, kWidest = 680, kWidthStep = 20, kUsualWidth = 300;
// What one pixel of width away from the usual one costs, in pixels of distance from
// the bulb; and what reaching over the play bar's readouts costs.
constexpr double kWidthCost = 0.25, kBarCost = 120;
// The grid the places are tried on (besides those that meet a kept box).
constexpr double kStep = 4;

TextSpec hintText(const std::string& language, const std::string& text) {
  TextSpec style;
  style.text = text;
  style.size = HintBubbles::kTextSize;
  style.multiline = true;
  style.language = language;
  return style;
}

// The gap between two boxes (0 when they touch or overlap).
double gap(const Rect& a, const Rect& b) {
  double dx = std::max({0.0, a.x - b.right(), b.x - a.right()});
  double dy = std::max({0.0, a.y - b.bottom(), b.y - a.bottom()});
  return std::hypot(dx, dy);
}

Rect grown(const Rect& r, double by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

}  // namespace

HintBubbles::HintBubbles() : canvas_(8, 8) {}

Rect HintBubbles::textBox(const Rect& bubble) {
  return {bubble.x + kInsetX, bubble.y + kInsetY, bubble.w - 2 * kInsetX, bubble.h - 2 * kInsetY};
}

std::string HintBubbles::firstMadeSmaller(const HintTexts& texts, double w, double h) {
  const Rect box = textBox({0, 0, w, h});
  for (const auto& [language, text] : texts)
    if (canvas_.textFit(hintText(language, text), box) < 0.999) return language;
  return {};
}

std::vector<BubbleSize> HintBubbles::sizesFor(const HintTexts& texts) {
  std::vector<BubbleSize> out;
  for (double w = kNarrowest; w <= kWidest; w += kWidthStep) {
    // The tallest of the texts laid out at the text box's width, then as much more as
    // the ink of a script with tall marks needs.
    double tallest = 0;
    for (const auto& [language, text] : texts)
      tallest = std::max(tallest, canvas_.measureText(hintText(language, text), w - 2 * kInsetX).height);
    double h = std::ceil(tallest) + 2 * kInsetY;
    while (h < 2 * tallest + 2 * kInsetY && !firstMadeSmaller(texts, w, h).empty()) h += 4;
    if (firstMadeSmaller(texts, w, h).empty()) out.push_back({w, h});
  }
  return out;
}

std::optional<Rect> HintBubbles::place(const Rect& bulb, const std::vector<Rect>& clear,
                                       const std::vector<BubbleSize>& sizes) {
  std::vector<Rect> kept;
  for (const Rect& c : clear) kept.push_back(grown(c, kMargin));
  // The play bar's buttons, right of its readouts.
  kept.push_back(grown({kBarReadouts.right(), 0, kViewArea.right() - kBarReadouts.right(), kViewArea.y}, kMargin));
  const Rect outer{kMargin, kMargin, kViewArea.right() - 2 * kMargin, kViewArea.bottom() - 2 * kMargin};
  std::optional<Rect> best;
  double bestCost = 0;
  for (const BubbleSize& s : sizes) {
    const double sizeCost = kWidthCost * std::abs(s.w - kUsualWidth);
    // The places tried: a grid, and every place that meets a kept box's edge.
    std::vector<double> xs, ys;
    for (double x = outer.x; x + s.w <= outer.right(); x += kStep) xs.push_back(x);
    for (double y = outer.y; y + s.h <= outer.bottom(); y += kStep) ys.push_back(y);
    for (const Rect& k : kept) {
      for (double x : {k.right(), k.x - s.w})
        if (x >= outer.x && x + s.w <= outer.right()) xs.push_back(x);
      for (double y : {k.bottom(), k.y - s.h})
        if (y >= outer.y && y + s.h <= outer.bottom()) ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    // Top to bottom, left to right: of equal costs the first place found is kept.
    for (double y : ys)
      for (double x : xs) {
        const Rect r{x, y, s.w, s.h};
        const double cost = gap(r, bulb) + sizeCost + (r.y < kViewArea.y ? kBarCost : 0);
        if (best && cost >= bestCost) continue;
        if (std::any_of(kept.begin(), kept.end(), [&](const Rect& k) { return k.intersects(r); })) continue;
        best = r;
        bestCost = cost;
      }
  }
  return best;
}

}  // namespace vr::engine
