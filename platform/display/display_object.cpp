/*
 * Holds what display objects share: transform, bounds, events, timers and redraw marks. Setters
 * ignore values that change nothing and otherwise call invalidate, which marks the object and the
 * parents above it for the next render. Positions and bounds are worked out on demand by climbing
 * the parent pointers, so nothing has to be refreshed when a parent moves. Dragging needs a stage;
 * timers go to the scheduler of the stage's runtime, or of the current one.
 */
#include "platform/display/display_object.h"

#include <algorithm>
#include <cmath>

#include "platform/display/container.h"
#include "platform/display/runtime.h"
#include "platform/display/stage.h"
#include "platform/graphics/canvas.h"

namespace vr {

Point Event::localPoint() const { return target ? target->globalToLocal(stagePoint) : stagePoint; }

DisplayObject::DisplayObject() : stageToken_(std::make_shared<const int>(0)) {}

DisplayObject::~DisplayObject() = default;

bool DisplayObject::displayed() const {
  if (!stage_) return false;
  // One hidden parent is enough to hide everything below it.
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (!o->visible_) return false;
  return true;
}

Value DisplayObject::vars() {
  if (!vars_.isObject()) vars_ = Value::newObject();
  return vars_;
}

void DisplayObject::setTransformField(double& field, double v) {
  if (!std::isfinite(v) || field == v) return;  // a non-number would poison every matrix below
  field = v;
  invalidate();
}

void DisplayObject::setX(double v) { setTransformField(x_, v); }
void DisplayObject::setY(double v) { setTransformField(y_, v); }
void DisplayObject::setPosition(double x, double y) {
  setX(x);
  setY(y);
}
void DisplayObject::setScaleX(double v) { setTransformField(scaleX_, v); }
void DisplayObject::setScaleY(double v) { setTransformField(scaleY_, v); }
void DisplayObject::setScale(double both) {
  setScaleX(both);
  setScaleY(both);
}

void DisplayObject::setRotation(double degrees) {
  if (!std::isfinite(degrees)) return;
  // fmod keeps the sign, so one turn of correction is enough to reach the range above -180 up to
  // 180: 270 becomes -90, 540 becomes 180 and -180 becomes 180.
  double r = std::fmod(degrees, 360.0);
  if (r > 180) r -= 360;
  if (r <= -180) r += 360;
  setTransformField(rotation_, r);
}

void DisplayObject::setAlpha(double v) {
  // Only NaN needs refusing here, since the clamp turns an infinity into 0 or 1.
  if (std::isnan(v)) return;
  setTransformField(alpha_, std::clamp(v, 0.0, 1.0));
}

void DisplayObject::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  invalidate();
}

double DisplayObject::width() const { return localMatrix().mapRect(localBounds()).w; }
double DisplayObject::height() const { return localMatrix().mapRect(localBounds()).h; }

void DisplayObject::setWidth(double w) {
  double now = width();
  // An object without width has no ratio to scale by, and the division would be by zero. Setting 0
  // is allowed, but then only setScaleX can bring the width back.
  if (!std::isfinite(w) || w < 0 || now <= 0) return;
  // The present scale is multiplied by wanted over measured width: at scale 0.5 and 100 wide,
  // asking for 200 gives scale 1.
  setScaleX(scaleX_ * w / now);
}

void DisplayObject::setHeight(double h) {
  double now = height();
  if (!std::isfinite(h) || h < 0 || now <= 0) return;
  setScaleY(scaleY_ * h / now);
}

void DisplayObject::setMaskRect(std::optional<Rect> r) {
  if (maskRect_ == r) return;
  invalidate();
  maskRect_ = r;
}

Matrix DisplayObject::localMatrix() const {
  if (rotation_ == 0) return {scaleX_, 0, 0, scaleY_, x_, y_};
  // The rightmost factor applies first: scale, then rotate, then move, so the position is not
  // itself scaled or turned.
  return Matrix::translation(x_, y_) * Matrix::rotation(rotation_) * Matrix::scaling(scaleX_, scaleY_);
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = localMatrix();
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

double DisplayObject::concatenatedAlpha() const {
  double a = 1;
  for (const DisplayObject* o = this; o; o = o->parent_) a *= o->alpha_;
  return a;
}

Rect DisplayObject::localBounds() const {
  Rect r = contentBounds();
  if (const auto* c = const_cast<DisplayObject*>(this)->asContainer()) {
    for (const DisplayObjectPtr& child : c->children()) {
      Rect b = child->localBounds();
      // An empty child is skipped so that its mere position does not stretch the bounds.
      if (!b.empty()) r = r.united(child->localMatrix().mapRect(b));
    }
  }
  // The mask cuts after the children are joined in, so at each level of the recursion it also
  // limits everything below.
  if (maskRect_) r = r.intersected(*maskRect_);
  return r;
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
  Matrix m = concatenatedMatrix();
  // Goes from here to the stage and from there back into the given space, so the two objects need
  // not be parent and child.
  if (space) m = space->concatenatedMatrix().inverted() * m;
  Rect local = localBounds();
  if (local.empty()) {
    // An object without content still has a place: its origin, with size zero.
    Point o = m.apply({0, 0});
    return {o.x, o.y, 0, 0};
  }
  return m.mapRect(local);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  // Compares upright boxes in stage coordinates, not outlines, so two round shapes can count as
  // touching at their corners.
  return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

bool DisplayObject::hitTestPoint(double stageX, double stageY) const {
  Rect b = getBounds(nullptr);
  return !b.empty() && b.contains({stageX, stageY});
}

Point DisplayObject::localToGlobal(Point local) const { return concatenatedMatrix().apply(local); }

Point DisplayObject::globalToLocal(Point stagePoint) const {
  return concatenatedMatrix().inverted().apply(stagePoint);
}

void DisplayObject::startDrag(bool lockCenter, std::optional<Rect> bounds) {
  if (stage_ && stage_ != this) stage_->startDrag(*this, lockCenter, bounds);
}

void DisplayObject::stopDrag() {
  if (stage_) stage_->stopDrag(*this);
}

bool DisplayObject::dragging() const { return stage_ && stage_->draggedObject() == this; }

ListenerId DisplayObject::addEventListener(std::string_view type, Listener fn) {
  // An empty function is never stored, so notifyListeners can call its entries without a check; 0
  // tells the caller that nothing was added.
  if (!fn) return 0;
  ListenerId id = nextListenerId_++;
  listeners_.push_back({id, std::string(type), std::move(fn)});
  return id;
}

bool DisplayObject::removeEventListener(ListenerId id) {
  auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const ListenerEntry& e) { return e.id == id; });
  if (it == listeners_.end()) return false;
  listeners_.erase(it);
  return true;
}

void DisplayObject::removeEventListeners(std::string_view type) {
  std::erase_if(listeners_, [type](const ListenerEntry& e) { return e.type == type; });
}

void DisplayObject::removeAllEventListeners() { listeners_.clear(); }

bool DisplayObject::hasEventListener(std::string_view type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [type](const ListenerEntry& e) { return e.type == type; });
}

void DisplayObject::notifyListeners(Event& event) {
  // Listeners added meanwhile wait for the next event; removed ones do not run.
  std::vector<std::pair<ListenerId, Listener>> now;
  // The functions are copied because a listener may remove itself, or others, while it runs, which
  // would destroy the entry being called.
  for (const ListenerEntry& e : listeners_)
    if (e.type == event.type) now.emplace_back(e.id, e.fn);
  if (now.empty()) return;
  // Holds the object through the loop, since a listener may drop the last reference to it and
  // listeners_ is read again afterwards.
  std::shared_ptr<DisplayObject> keep = weak_from_this().lock();
  for (auto& [id, fn] : now) {
    bool still = std::any_of(listeners_.begin(), listeners_.end(), [id = id](const ListenerEntry& e) { return e.id == id; });
    if (!still) continue;
    event.currentTarget = this;
    fn(event);
    if (event.immediatePropagationStopped()) break;
  }
}

void DisplayObject::dispatchEvent(Event& event) {
  // A target set beforehand is kept, so an event can be dispatched here on behalf of another
  // object.
  if (!event.target) event.target = this;
  std::vector<std::shared_ptr<DisplayObject>> chain;
  std::vector<DisplayObject*> raw;
  // The path is fixed before the first listener runs: moving the object in mid-event does not
  // change who hears it. The strong references in chain keep the raw pointers valid meanwhile.
  for (DisplayObject* o = this; o; o = event.bubbles ? o->parent_ : nullptr) {
    raw.push_back(o);
    chain.push_back(o->weak_from_this().lock());  // null for an object not held by shared_ptr
  }
  for (DisplayObject* o : raw) {
    o->notifyListeners(event);
    if (event.propagationStopped()) break;
  }
}

// The token exists from construction and removeChild replaces it when the object leaves the stage.
// A timer set before the object is added is thus bound to the same token as one set during that
// stay.
Binding DisplayObject::stageBinding() { return Binding::to(stageToken_); }

Runtime* DisplayObject::runtime() const {
  if (stage_ && stage_->stageRuntime()) return stage_->stageRuntime();
  return Runtime::current();
}

TimerId DisplayObject::setTimeout(double ms, std::function<void()> fn) {
  Runtime* rt = runtime();
  // Without a runtime nothing is scheduled and the id is 0.
  return rt ? rt->scheduler().setTimeout(ms, std::move(fn), stageBinding()) : 0;
}

TimerId DisplayObject::setInterval(double ms, std::function<void()> fn) {
  Runtime* rt = runtime();
  return rt ? rt->scheduler().setInterval(ms, std::move(fn), stageBinding()) : 0;
}

void DisplayObject::invalidate() {
  if (dirty_) return;  // already marked, and so is the way up to the stage
  dirty_ = true;
  if (!stage_) return;
  // The climb stops at the first marked parent, because marking one always goes on to those above
  // it. Code that sets childDirty_ must keep to this, or a change further down would not reach the
  // stage.
  for (DisplayObject* p = parent_; p && !p->childDirty_; p = p->parent_) p->childDirty_ = true;
}

void DisplayObject::drawContent(Canvas&, const Matrix&, double) {}

}  // namespace vr
