// Where the item-name label (`text_mc`) stands beside the item it names: a box of the
// label's size inside the stage, clear of the controls it must not cover.
#pragma once

#include <vector>

#include "platform/graphics/geometry.h"

namespace vr::engine {

// The space between the label and the item, or a control it moves clear of.
inline constexpr double kItemTipGap = 8;

// The label's box, `w` by `h`, beside `item`, in the coordinates of `stage`. The first
// place that lies inside `stage` and covers neither the item nor any of `keepClear`:
// left of the item and centred on it, else right of it (both moved up or down to stay
// inside the stage), else either side moved just below or above a control it would
// cover, as long as it is still beside the item, else below and then above the item.
// Where nothing fits, left of the item, pushed inside the stage.
Rect placeItemTip(const Rect& item, double w, double h, const Rect& stage, const std::vector<Rect>& keepClear);

}  // namespace vr::engine
