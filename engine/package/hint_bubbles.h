// The open bubble of a hint clip: the sizes that hold its text, the text box inside
// it, and the choice of its place on a view. The bubble holds the hint's text at its
// own size in every language (never made smaller to fit), covers nothing the view
// keeps clear (view_layout.h), and stands as near its bulb as the view allows.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/geometry.h"

namespace vr::engine {

// A hint's text in each language: {language name, text}.
using HintTexts = std::vector<std::pair<std::string, std::string>>;

struct BubbleSize {
  double w = 0, h = 0;
};

class HintBubbles {
 public:
  static constexpr double kTextSize = 15;
  // How far the bubble's text stands in from its edges.
  static constexpr double kInsetX = 10;
  static constexpr double kInsetY = 7;
  // How far a placed bubble stays from what it leaves clear, and from the edges.
  static constexpr double kMargin = 4;

  HintBubbles();

  // The text's box inside a bubble (same space).
  static Rect textBox(const Rect& bubble);
  // The first language whose text a bubble of that size makes smaller, or "".
  std::string firstMadeSmaller(const HintTexts& texts, double w, double h);
  // For each width a bubble may take, the lowest bubble that holds every text.
  std::vector<BubbleSize> sizesFor(const HintTexts& texts);

  // The bubble's box (stage space) for a hint whose bulb is `bulb`, of one of `sizes`:
  // inside the view or the play bar's readouts (view_layout.h), at least kMargin from
  // every box of `clear` and from the edges. Of the free places, the one nearest the
  // bulb, of a width near the usual one, and inside the view unless the view has no
  // room. None when no place is free.
  std::optional<Rect> place(const Rect& bulb, const std::vector<Rect>& clear, const std::vector<BubbleSize>& sizes);

 private:
  Canvas canvas_;
};

}  // namespace vr::engine
