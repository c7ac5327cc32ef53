/*
 * Turns pointer, key and text input into events on the display tree and runs the frame work of
 * each tick. pointerDown, pointerMove and pointerUp record the position, move a drag or refresh
 * the hover, then pick a target and dispatch to it. Since listeners may change the tree, objects
 * remembered between calls are weak pointers, targets are held by a shared pointer while their
 * events run, and stage_ is compared again before follow-up events. The focus decides where keys
 * and typed text go.
 */
#include "platform/display/stage.h"

#include <algorithm>

#include "platform/display/movie_clip.h"
#include "platform/display/text_field.h"

namespace vr {

namespace {

std::shared_ptr<DisplayObject> held(DisplayObject* o) { return o ? o->weak_from_this().lock() : nullptr; }

struct Hit {
  bool hit = false;
  DisplayObject* target = nullptr;
};

// Visible content of `o` (or below it) under stage point p, whatever the mouse switches.
bool contentHit(DisplayObject& o, const Matrix& parent, Point p) {
  if (!o.visible()) return false;
  Matrix m = parent * o.localMatrix();
  if (o.maskRect() && !m.mapRect(*o.maskRect()).contains(p)) return false;
  Rect own = o.contentBounds();
  if (!own.empty() && m.mapRect(own).contains(p)) return true;
  if (auto* c = o.asContainer())
    for (auto it = c->children().rbegin(); it != c->children().rend(); ++it)
      if (contentHit(**it, m, p)) return true;
  return false;
}

// A container or a text that is not mouse-enabled is transparent to the pointer where
// no child of its takes the point; plain art (shapes, bitmaps) is not.
bool passesThrough(DisplayObject& o) {
  return (o.asContainer() != nullptr || o.asText() != nullptr) && !o.mouseEnabled();
}

// The pointer target below `o` (see stage.h): `hit` tells whether visible content of
// `o` is under the point, `target` the object that takes it (null: let a parent take it).
Hit hitTest(DisplayObject& o, const Matrix& parent, Point p) {
  if (!o.visible()) return {};
  Matrix m = parent * o.localMatrix();
  if (o.maskRect() && !m.mapRect(*o.maskRect()).contains(p)) return {};
  DisplayObject* self = o.mouseEnabled() ? &o : nullptr;
  auto* c = o.asContainer();
  // With mouseChildren false the children only decide whether the point is covered; the target is
  // the container, or null for a parent to take.
  if (c && !c->mouseChildren()) return contentHit(o, parent, p) ? Hit{true, self} : Hit{};
  if (c) {
    // Children are looked at topmost first; the container's own art lies beneath them.
    std::vector<DisplayObjectPtr> kids = c->children();
    bool passedThrough = false;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      Hit h = hitTest(**it, m, p);
      if (h.target) return h;
      if (!h.hit) continue;
      // A hit on plain art (a shape, a bitmap) belongs to the container; a container
      // or text that takes no mouse lets the point through to what lies beneath it (a
      // decoration or a label placed over a button).
      if (passesThrough(**it)) {
        passedThrough = true;
        continue;
      }
      return {true, self};
    }
    // Art of the container beneath would give the same result, so it is not tested.
    if (passedThrough) return {true, self};
  }
  Rect own = o.contentBounds();
  if (!own.empty() && m.mapRect(own).contains(p)) return {true, self};
  return {};
}

// Walks the tree parents first in one of two modes: with clips null it gathers enterFrame
// listeners, otherwise playing clips of more than one frame. Shared pointers keep the gathered
// objects alive while the caller runs code that may change the tree.
void collect(DisplayObject& o, std::vector<std::shared_ptr<DisplayObject>>& listeners,
             std::vector<std::shared_ptr<MovieClip>>* clips) {
  if (!clips && o.hasEventListener(events::kEnterFrame)) if (auto h = held(&o)) listeners.push_back(std::move(h));
  if (clips) {
    if (auto* clip = o.asClip(); clip && clip->isPlaying() && clip->totalFrames() > 1)
      if (auto h = held(&o)) clips->push_back(std::static_pointer_cast<MovieClip>(std::move(h)));
  }
  if (auto* c = o.asContainer())
    for (const DisplayObjectPtr& k : c->children()) collect(*k, listeners, clips);
}

}  // namespace

Stage::Stage(Runtime* runtime) : runtime_(runtime) {
  // The stage counts as being on itself, so the stage_ == this checks also hold when it is the
  // target.
  stage_ = this;
  setName("stage");
}

Stage::~Stage() {
  // Everything below forgets its stage without events (the program is ending).
  std::vector<DisplayObject*> todo;
  // Objects below may outlive the stage through other owners, so the raw stage_ pointer is cleared
  // in each; a worklist does it without recursion.
  for (const DisplayObjectPtr& c : children()) todo.push_back(c.get());
  while (!todo.empty()) {
    DisplayObject* o = todo.back();
    todo.pop_back();
    o->stage_ = nullptr;
    o->stageToken_.reset();
    if (auto* c = o->asContainer())
      for (const DisplayObjectPtr& k : c->children()) todo.push_back(k.get());
  }
}

DisplayObject* Stage::targetAt(Point p) {
  std::vector<DisplayObjectPtr> kids = children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    Hit k = hitTest(**it, Matrix(), p);
    if (k.target) return k.target;
    // A visible shape that takes no mouse still blocks what lies beneath it, and the stage becomes
    // the target.
    if (k.hit && !passesThrough(**it)) break;
  }
  return this;
}

bool Stage::wantsHandCursor() const {
  for (const DisplayObject* o = hover_.lock().get(); o; o = o->parent())
    if (o->buttonMode() && o->useHandCursor()) return true;
  return false;
}

void Stage::noteInput() {
  if (inputHook_) inputHook_();
}

void Stage::updateHover() {
  DisplayObject* now = pointerInside_ ? targetAt(pointer_) : nullptr;
  std::shared_ptr<DisplayObject> old = hover_.lock();
  if (old.get() == now) return;
  std::shared_ptr<DisplayObject> next = held(now);
  // Stored before the events go out, so a listener that leads back here finds the new target and
  // does not send them twice.
  hover_ = next;
  if (old && old->stage_ == this) {
    Event e(events::kMouseOut, true);
    e.stagePoint = pointer_;
    old->dispatchEvent(e);
  }
  // The mouseOut listener may have taken the new object off the stage.
  if (next && next->stage_ == this) {
    Event e(events::kMouseOver, true);
    e.stagePoint = pointer_;
    next->dispatchEvent(e);
  }
}

void Stage::moveDrag() {
  std::shared_ptr<DisplayObject> obj = drag_.object.lock();
  if (!obj) return;
  if (obj->stage_ != this || !obj->parent()) {
    drag_ = {};
    return;
  }
  Point local = obj->parent()->globalToLocal(pointer_);
  double x = local.x, y = local.y;
  if (!drag_.lockCenter) {
    x += drag_.offset.x;
    y += drag_.offset.y;
  }
  if (drag_.bounds) {
    const Rect& b = *drag_.bounds;
    // std::clamp needs its lower limit first; min and max keep that true for bounds of negative
    // width or height.
    x = std::clamp(x, std::min(b.x, b.right()), std::max(b.x, b.right()));
    y = std::clamp(y, std::min(b.y, b.bottom()), std::max(b.y, b.bottom()));
  }
  obj->setPosition(x, y);
}

void Stage::startDrag(DisplayObject& obj, bool lockCenter, std::optional<Rect> bounds) {
  if (!obj.parent() || obj.stage_ != this) return;
  Point local = obj.parent()->globalToLocal(pointer_);
  drag_.object = held(&obj);
  drag_.lockCenter = lockCenter;
  // With the object at x 100 and the pointer at 110 the offset is -10, so a pointer at 150 puts it
  // at 140.
  drag_.offset = {obj.x() - local.x, obj.y() - local.y};
  drag_.bounds = bounds;
  if (lockCenter || bounds) moveDrag();
}

void Stage::stopDrag(DisplayObject& obj) {
  if (drag_.object.lock().get() == &obj) drag_ = {};
}

void Stage::pointerDown(Point p) {
  noteInput();
  pointer_ = p;
  pointerInside_ = true;
  // Hover listeners may change the tree, so the target is looked up after them.
  updateHover();
  DisplayObject* target = targetAt(p);
  std::shared_ptr<DisplayObject> keep = held(target);
  pressed_ = true;
  pressTarget_ = keep;
  // Focus moves before the event, so mouseDown listeners already see the new field.
  if (auto* field = target->asText(); field && field->isInput()) setFocus(field);
  Event e(events::kMouseDown, true);
  e.stagePoint = p;
  target->dispatchEvent(e);
}

void Stage::pointerMove(Point p) {
  noteInput();
  pointer_ = p;
  pointerInside_ = true;
  // The drag comes first, so the hover check sees the object in its new place.
  moveDrag();
  updateHover();
  DisplayObject* target = targetAt(p);
  std::shared_ptr<DisplayObject> keep = held(target);
  Event e(events::kMouseMove, true);
  e.stagePoint = p;
  target->dispatchEvent(e);
}

void Stage::pointerUp(Point p) {
  noteInput();
  pointer_ = p;
  pointerInside_ = true;
  moveDrag();
  std::shared_ptr<DisplayObject> dragged = drag_.object.lock();
  DisplayObject* target = dragged && dragged->stage_ == this ? dragged.get() : targetAt(p);
  std::shared_ptr<DisplayObject> keep = held(target);
  std::shared_ptr<DisplayObject> pressed = pressTarget_.lock();
  // Press state is taken and cleared before dispatch, so listeners see the pointer as released and
  // the click test uses the old values.
  bool wasPressed = pressed_;
  pressed_ = false;
  pressTarget_.reset();
  Event up(events::kMouseUp, true);
  up.stagePoint = p;
  target->dispatchEvent(up);
  if (wasPressed && pressed.get() == target && target->stage_ == this) {
    Event click(events::kClick, true);
    click.stagePoint = p;
    target->dispatchEvent(click);
  }
  updateHover();
}

void Stage::pointerLeave() {
  pointerInside_ = false;
  Event e(events::kMouseLeave);
  e.target = this;
  e.stagePoint = pointer_;
  notifyListeners(e);
  // With pointerInside_ false this finds no target and sends mouseOut to the old one.
  updateHover();
}

TextField* Stage::focus() const {
  std::shared_ptr<DisplayObject> f = focus_.lock();
  if (!f || f->stage_ != this) return nullptr;
  return f->asText();
}

void Stage::setFocus(TextField* field) {
  TextField* before = focus();
  // A field on another stage or one that takes no input clears the focus, just as null does.
  if (field && field->stage_ == this && field->isInput())
    focus_ = held(field);
  else
    focus_.reset();
  // The caret moves: both fields are drawn again.
  TextField* after = focus();
  if (before == after) return;
  if (before) before->invalidate();
  if (after) after->invalidate();
}

bool Stage::wantsTextInput() const { return focus() != nullptr; }

void Stage::keyDown(int keyCode, std::uint32_t charCode) {
  noteInput();
  TextField* field = focus();
  DisplayObject* target = field ? static_cast<DisplayObject*>(field) : this;
  std::shared_ptr<DisplayObject> keep = held(target);
  Event e(events::kKeyDown, true);
  e.keyCode = keyCode;
  e.charCode = charCode;
  e.stagePoint = pointer_;
  target->dispatchEvent(e);
  // Listeners may have moved the focus; the key edits the field only if it still has it.
  field = focus();
  if (!field || field != target) return;
  bool changed = false;
  if (keyCode == keys::kBackspace)
    changed = field->typeBackspace();
  else if (keyCode == keys::kEnter && field->textStyle().multiline)
    changed = field->typeText("\n");
  if (changed) {
    Event c(events::kChange, true);
    field->dispatchEvent(c);
  }
}

void Stage::textInput(const std::string& utf8) {
  noteInput();
  TextField* field = focus();
  if (!field) return;
  std::shared_ptr<DisplayObject> keep = held(field);
  if (field->typeText(utf8)) {
    Event c(events::kChange, true);
    field->dispatchEvent(c);
  }
}

void Stage::childRemoved(DisplayObject& removed) {
  // Climbs the parents from the object: true if it is the removed one or lies below it.
  auto within = [&removed](const std::shared_ptr<DisplayObject>& o) {
    if (!o) return false;
    for (const DisplayObject* p = o.get(); p; p = p->parent())
      if (p == &removed) return true;
    return o.get() == &removed;
  };
  if (within(drag_.object.lock())) drag_ = {};
  if (within(focus_.lock())) focus_.reset();
}

void Stage::tick() {
  std::shared_ptr<DisplayObject> keep = weak_from_this().lock();
  std::vector<std::shared_ptr<DisplayObject>> listeners;
  collect(*this, listeners, nullptr);
  for (auto& o : listeners) {
    if (o->stage_ != this) continue;
    Event e(events::kEnterFrame);
    e.target = o.get();
    o->notifyListeners(e);
  }
  std::vector<std::shared_ptr<DisplayObject>> none;
  std::vector<std::shared_ptr<MovieClip>> clips;
  // Gathered after enterFrame has run, so a clip started by a listener advances in this same tick.
  collect(*this, none, &clips);
  for (auto& c : clips)
    if (c->stage_ == this && c->isPlaying()) c->advanceFrame();
  // Without pending changes the hit tests are skipped for a still pointer.
  if (pointerInside_ && needsRender()) updateHover();
}

}  // namespace vr
