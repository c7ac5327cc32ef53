// Partial redraws of the stage (see stage.h): the areas that changed are found from
// the marks that setters leave, then only those areas are cleared and drawn again.
#include <algorithm>
#include <cmath>

#include "platform/display/stage.h"
#include "platform/graphics/canvas.h"

namespace vr {

namespace {

// Whole pixels, grown by a margin for anti-aliased edges and glyphs that reach a
// little past their boxes.
constexpr double kMargin = 2;
constexpr std::size_t kMaxAreas = 8;

// A box at x 10.4 with w 5 gives a left edge of 8 and a right edge of 18, so w is 10. Empty or
// non-finite boxes give an empty rectangle.
Rect padded(const Rect& r) {
  if (r.empty() || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) || !std::isfinite(r.h)) return {};
  double l = std::floor(r.x - kMargin), t = std::floor(r.y - kMargin);
  return {l, t, std::ceil(r.right() + kMargin) - l, std::ceil(r.bottom() + kMargin) - t};
}

// Merges overlapping areas; too many pieces become one.
std::vector<Rect> merged(const std::vector<Rect>& areas, const Rect& stage) {
  std::vector<Rect> out;
  for (const Rect& a : areas) {
    Rect r = a.intersected(stage);
    if (!r.empty()) out.push_back(r);
  }
  bool again = true;
  while (again) {
    again = false;
    for (std::size_t i = 0; i < out.size() && !again; ++i)
      for (std::size_t j = i + 1; j < out.size() && !again; ++j)
        if (out[i].intersects(out[j])) {
          // The grown area may now touch one already compared, so the search starts over after
          // each merge.
          out[i] = out[i].united(out[j]);
          out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
          again = true;
        }
  }
  if (out.size() > kMaxAreas) {
    Rect all;
    for (const Rect& r : out) all = all.united(r);
    out = {all};
  }
  return out;
}

}  // namespace

// Rebuilds drawn_ for a whole subtree, bottom up, and clears its marks. Returns the padded stage
// area the subtree covers, empty when o is hidden or fully transparent.
Rect Stage::recompute(DisplayObject& o, const Matrix& parent) {
  o.dirty_ = false;
  o.childDirty_ = false;
  Matrix m = parent * o.localMatrix();
  bool shown = o.visible_ && o.alpha_ > 0;
  Rect r;
  if (shown) r = padded(m.mapRect(o.contentBounds()));
  if (auto* c = o.asContainer()) {
    // Children of a hidden object are visited too, so their marks are cleared, but they add no
    // area.
    for (const DisplayObjectPtr& k : c->children()) {
      Rect kr = recompute(*k, m);
      if (shown) r = r.united(kr);
    }
  }
  if (shown && o.maskRect_) r = r.intersected(padded(m.mapRect(*o.maskRect_)));
  o.drawn_ = shown ? r : Rect{};
  return o.drawn_;
}

void Stage::collectChanges(DisplayObject& o, const Matrix& parent, std::vector<Rect>& areas) {
  if (o.dirty_) {
    // Read before recompute overwrites it: the old area must be cleared and the new one painted.
    Rect old = o.drawn_;
    Rect now = recompute(o, parent);
    if (!old.empty()) areas.push_back(old);
    if (!now.empty()) areas.push_back(now);
    return;
  }
  // Nothing changed here or below, so drawn_ still holds.
  if (!o.childDirty_) return;
  o.childDirty_ = false;
  Matrix m = parent * o.localMatrix();
  bool shown = o.visible_ && o.alpha_ > 0;
  Rect r = shown ? padded(m.mapRect(o.contentBounds())) : Rect{};
  if (auto* c = o.asContainer()) {
    for (const DisplayObjectPtr& k : c->children()) {
      collectChanges(*k, m, areas);
      // drawn_ is current by now for changed and unchanged children alike.
      if (shown) r = r.united(k->drawn_);
    }
  }
  if (shown && o.maskRect_) r = r.intersected(padded(m.mapRect(*o.maskRect_)));
  o.drawn_ = shown ? r : Rect{};
}

void Stage::drawTree(Canvas& canvas, DisplayObject& o, const Matrix& parent, double alpha, const Rect& area,
                     const Rect& clip) {
  // drawn_ covers the whole subtree, so this test skips entire branches; it relies on recompute or
  // collectChanges having run first.
  if (!o.visible_ || o.alpha_ <= 0 || !o.drawn_.intersects(area)) return;
  Matrix m = parent * o.localMatrix();
  double a = alpha * o.alpha_;
  Rect inner = clip;
  if (o.maskRect_) {
    inner = clip.intersected(m.mapRect(*o.maskRect_));
    if (inner.empty()) return;
    canvas.resetClip();
    canvas.clip(inner);
  }
  o.drawContent(canvas, m, a);
  if (auto* c = o.asContainer())
    for (const DisplayObjectPtr& k : c->children()) drawTree(canvas, *k, m, a, area, inner);
  if (o.maskRect_) {
    // Siblings drawn next must not stay cut by this mask.
    canvas.resetClip();
    canvas.clip(clip);
  }
}

void Stage::markDirtyArea(const Rect& r) {
  if (!r.empty()) pendingAreas_.push_back(r);
}

void Stage::setBackgroundColor(Color c) {
  if (background_ == c) return;
  background_ = c;
  fullRedraw_ = true;
}

void Stage::invalidateAll() { fullRedraw_ = true; }

bool Stage::needsRender() const { return fullRedraw_ || !pendingAreas_.empty() || dirty_ || childDirty_; }

Rect Stage::render(Canvas& canvas) {
  const Rect stageRect{0, 0, static_cast<double>(kWidth), static_cast<double>(kHeight)};
  if (&canvas != lastCanvas_) {
    lastCanvas_ = &canvas;
    fullRedraw_ = true;
  }
  std::vector<Rect> areas = std::move(pendingAreas_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  pendingAreas_.clear();
  if (fullRedraw_) {
    // A full redraw still needs this pass: drawTree tests drawn_, and marks left set would cause
    // another redraw next time.
    recompute(*this, Matrix());
    areas = {stageRect};
    fullRedraw_ = false;
  } else {
    collectChanges(*this, Matrix(), areas);
  }
  lastRedrawn_ = merged(areas, stageRect);
  Rect all;
  // Each area is clipped, cleared and drawn on its own; the returned union can be larger than what
  // was redrawn, as with two areas in opposite corners.
  for (const Rect& area : lastRedrawn_) {
    canvas.resetClip();
    canvas.clip(area);
    canvas.clear(background_);
    drawTree(canvas, *this, Matrix(), 1, area, area);
    all = all.united(area);
  }
  canvas.resetClip();
  return all;
}

}  // namespace vr
