#include "engine/game/item_tip_placement.h"

#include <algorithm>

namespace vr::engine {
namespace {

// `from` moved along one axis into [low, high - size] (to `low` when it is larger).
double into(double from, double size, double low, double high) { return std::max(low, std::min(from, high - size)); }

bool inside(const Rect& r, const Rect& stage) {
  return r.x >= stage.x && r.y >= stage.y && r.right() <= stage.right() && r.bottom() <= stage.bottom();
}

}  // namespace

Rect placeItemTip(const Rect& item, double w, double h, const Rect& stage, const std::vector<Rect>& keepClear) {
  const double besideY = into(item.y + item.h / 2 - h / 2, h, stage.y, stage.bottom());
  const double leftX = item.x - kItemTipGap - w, rightX = item.right() + kItemTipGap;
  const double underX = into(item.x + item.w / 2 - w / 2, w, stage.x, stage.right());
  std::vector<Rect> places = {{leftX, besideY, w, h}, {rightX, besideY, w, h}};
  for (double x : {leftX, rightX})
    for (const Rect& c : keepClear)
      for (double y : {c.bottom() + kItemTipGap, c.y - kItemTipGap - h})
        if (y < item.bottom() && y + h > item.y) places.push_back({x, y, w, h});
  places.push_back({underX, item.bottom() + kItemTipGap, w, h});
  places.push_back({underX, item.y - kItemTipGap - h, w, h});
  for (const Rect& r : places) {
    if (!inside(r, stage) || r.intersects(item)) continue;
    if (std::none_of(keepClear.begin(), keepClear.end(), [&r](const Rect& c) { return r.intersects(c); })) return r;
  }
  return {into(leftX, w, stage.x, stage.right()), besideY, w, h};
}

}  // namespace vr::engine
