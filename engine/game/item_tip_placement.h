// Where the item-name label (`text_mc`) stands by the item it names: a box of the
// label's size inside the stage, clear of the controls it must not cover.
#pragma once

#include <vector>

#include "platform/graphics/geometry.h"

namespace vr::engine {

// The space between the label and the item, or a control it moves clear of.
inline constexpr double kItemTipGap = 8;

// Where the label goes first: beside the item (a slot of the column, with the room to
// its left), or above it (an item being dragged, so that the label does not hide the
// part of the view the item is moving towards).
enum class ItemTipPlace { Beside, Above };

// The label's box, `w` by `h`, by `item`, in the coordinates of `stage`: the first of
// these places that lies inside `stage` and covers neither the item nor any of
// `keepClear`. Beside: left of the item and centred on it, then right of it (both
// moved up or down to stay inside the stage), then either moved just below or above a
// control it would cover, as long as it stays by the item; after those, below and
// above the item (centred on it, moved sideways to stay inside), and those moved clear
// of a control. Above: the places above and below first, then those beside. Where
// nothing fits, left of the item, pushed inside the stage.
Rect placeItemTip(const Rect& item, double w, double h, const Rect& stage, const std::vector<Rect>& keepClear,
                  ItemTipPlace first = ItemTipPlace::Beside);

}  // namespace vr::engine
