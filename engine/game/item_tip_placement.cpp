#include "engine/game/item_tip_placement.h"

#include <algorithm>

namespace vr::engine {
namespace {

// `from` moved along one axis into [low, high - size] (to `low` when it is larger).
double into(double from, double size, double low, double high) { return std::max(low, std::min(from, high - size)); }

bool inside(const Rect& r, const Rect& stage) {
  return r.x >= stage.x && r.y >= stage.y && r.right() <= stage.right() && r.bottom() <= stage.bottom();
}

// How far apart two boxes are (the larger of the gaps across and down; negative when
// they overlap on both axes).
double apart(const Rect& a, const Rect& b) {
  return std::max({b.x - a.right(), a.x - b.right(), b.y - a.bottom(), a.y - b.bottom()});
}

}  // namespace

Rect placeItemTip(const Rect& item, double w, double h, const Rect& stage, const std::vector<Rect>& keepClear,
                  ItemTipPlace first) {
  const double besideY = into(item.y + item.h / 2 - h / 2, h, stage.y, stage.bottom());
  const double leftX = item.x - kItemTipGap - w;
  const double overX = into(item.x + item.w / 2 - w / 2, w, stage.x, stage.right());
  const std::vector<Rect> beside = {{leftX, besideY, w, h}, {item.right() + kItemTipGap, besideY, w, h}};
  const std::vector<Rect> overUnder = {{overX, item.y - kItemTipGap - h, w, h}, {overX, item.bottom() + kItemTipGap, w, h}};
  const std::vector<Rect> underOver = {overUnder[1], overUnder[0]};
  const std::vector<Rect>* groups[2] = {&beside, &underOver};
  if (first == ItemTipPlace::Above) {
    groups[0] = &overUnder;
    groups[1] = &beside;
  }
  auto free = [&](const Rect& r) {
    return inside(r, stage) && !r.intersects(item) &&
           std::none_of(keepClear.begin(), keepClear.end(), [&r](const Rect& c) { return r.intersects(c); });
  };
  for (const std::vector<Rect>* group : groups) {
    for (const Rect& r : *group)
      if (free(r)) return r;
    // The same places moved just below or above a control they would cover, as long
    // as they stay by the item.
    for (const Rect& r : *group)
      for (const Rect& c : keepClear)
        for (double y : {c.bottom() + kItemTipGap, c.y - kItemTipGap - h}) {
          Rect moved{r.x, y, w, h};
          if (apart(moved, item) <= kItemTipGap + h && free(moved)) return moved;
        }
  }
  return {into(leftX, w, stage.x, stage.right()), besideY, w, h};
}

}  // namespace vr::engine
