/*
 * Keeps an ordered list of children and carries objects onto and off the stage. A new child goes
 * through attach, which links it, hands the stage to its whole subtree, sends addedToStage and
 * then lets waiting frame scripts run. removeChild sends its events first, while the object is
 * still linked, and unlinks it afterwards. Listeners may change the tree in between, so both walk
 * a snapshot that holds strong references and look at the parent or stage again before going on.
 */
#include "platform/display/container.h"

#include <algorithm>

#include "platform/display/movie_clip.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/graphics/canvas.h"

namespace vr {

namespace {

// Lists an object before its children, so parents hear stage events ahead of what they contain. An
// object not held by a shared_ptr is left out, but its children are still visited.
void preOrder(DisplayObject& o, std::vector<std::shared_ptr<DisplayObject>>& out) {
  if (auto self = o.weak_from_this().lock()) out.push_back(std::move(self));
  if (auto* c = o.asContainer())
    for (const DisplayObjectPtr& child : c->children()) preOrder(*child, out);
}

// Runs the frame-1 scripts that wait for the stage: the topmost waiting clips below
// (and including) `o`; each runs its own new instances' scripts after its own.
void runPendingBelow(DisplayObject& o) {
  if (!o.onStage()) return;
  if (auto* clip = o.asClip(); clip && clip->scriptPending()) {
    clip->runPendingScripts();
    return;
  }
  if (auto* c = o.asContainer()) {
    // The copy keeps the loop valid when a script adds or removes children; the parent check then
    // skips those that have left.
    std::vector<DisplayObjectPtr> kids = c->children();
    for (const DisplayObjectPtr& k : kids)
      if (k->parent() == c) runPendingBelow(*k);
  }
}

}  // namespace

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer() {
  // Children can outlive the container through other references, so their raw parent pointer must
  // not be left pointing here.
  for (const DisplayObjectPtr& c : children_) {
    if (c->parent_ == this) c->parent_ = nullptr;
  }
}

void DisplayObjectContainer::setGraphics(VectorArt art) {
  invalidate();
  graphics_ = std::move(art);
  // The bounds are kept because contentBounds() is asked for on each bounds query, while the art
  // changes only here.
  graphicsBounds_ = graphics_.bounds();
}

Rect DisplayObjectContainer::contentBounds() const { return graphicsBounds_; }

void DisplayObjectContainer::drawContent(Canvas& canvas, const Matrix& m, double alpha) {
  if (!graphics_.empty()) canvas.drawArt(graphics_, m, alpha);
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
  return addChildAt(std::move(child), numChildren());
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
  if (!child || child.get() == this) return nullptr;
  if (dynamic_cast<Stage*>(child.get())) return nullptr;
  if (auto* c = child->asContainer(); c && c->contains(this)) return nullptr;  // would make a loop
  if (child->parent_) {
    if (child->parent_ == this) {
      // Moving inside this container: the index counts without the child itself.
      setChildIndex(child.get(), index);
      return child;
    }
    child->parent_->removeChild(child.get());
    if (child->parent_) return nullptr;  // a listener put it elsewhere meanwhile
  }
  // The clamp waits until here because listeners run by the removal above may have changed the
  // number of children.
  index = std::clamp(index, 0, numChildren());
  // Depth -1 marks a child placed by code; insertByDepth passes over such children when it looks
  // for a place.
  child->timelineDepth_ = -1;
  attach(child, index);
  return child;
}

void DisplayObjectContainer::insertByDepth(DisplayObjectPtr child, int depth) {
  if (!child || child->parent_) return;
  // With depths 1, 5, -1, a new depth 3 stops at the 5 and goes to index 1. Depth 7 finds nothing
  // higher and goes to index 2, just above the 5 and below the child added by code. With no
  // timeline children the place is 0. An equal depth counts as lower, so the newcomer lands above
  // it.
  int pos = -1, lastLower = -1;
  for (int i = 0; i < numChildren(); ++i) {
    int d = children_[static_cast<std::size_t>(i)]->timelineDepth_;
    if (d < 0) continue;
    if (d > depth) {
      pos = i;
      break;
    }
    lastLower = i;
  }
  if (pos < 0) pos = lastLower + 1;
  child->timelineDepth_ = depth;
  attach(child, pos);
}

void DisplayObjectContainer::attach(const DisplayObjectPtr& child, int index) {
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  child->dirty_ = true;
  if (!stage_) return;
  // Onto the stage: every object below learns its stage, then each hears addedToStage.
  std::vector<std::shared_ptr<DisplayObject>> all;
  preOrder(*child, all);
  // The whole subtree gets its stage before the first event, so a listener on the parent already
  // finds the children on stage.
  for (auto& o : all) o->stage_ = stage_;
  // invalidate() returns at once for a dirty object, and this one may have become dirty while off
  // stage, when no parent was marked. Clearing the flag first makes the call mark the way up to
  // the stage.
  child->dirty_ = false;
  child->invalidate();
  for (auto& o : all) {
    if (o->stage_ != stage_) continue;  // taken off again by an earlier listener
    Event e(events::kAddedToStage);
    e.target = o.get();
    o->notifyListeners(e);
    o->onAddedToStage();
  }
  // A clip building its frame runs its new instances' scripts itself, in order.
  auto* builder = asClip();
  if (builder && builder->constructing_) return;
  // A listener may have moved the child elsewhere by now; its scripts are then no longer this
  // call's business.
  if (child->parent_ == this) runPendingBelow(*child);
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObject* child) {
  int index = getChildIndex(child);
  if (index < 0) return nullptr;
  // This reference keeps the child alive through its listeners and the erase below, which may drop
  // the last other one.
  DisplayObjectPtr kept = children_[static_cast<std::size_t>(index)];
  Stage* stage = stage_;
  if (stage) {
    std::vector<std::shared_ptr<DisplayObject>> all;
    preOrder(*kept, all);
    for (auto& o : all) {
      // A listener that ran earlier in this loop may already have taken this object off the stage;
      // it is not told twice.
      if (!o->stage_) continue;
      o->onRemovedFromStage();
      Event e(events::kRemovedFromStage);
      e.target = o.get();
      o->notifyListeners(e);
    }
    if (kept->parent_ != this) return kept;  // a listener moved it already
    // Listeners may have added, removed or reordered siblings, so the index found at the start can
    // be stale.
    index = getChildIndex(kept.get());
  }
  children_.erase(children_.begin() + index);
  kept->parent_ = nullptr;
  kept->timelineDepth_ = -1;
  if (stage) {
    // The area last drawn has to be repainted without the child. It must be read here, since the
    // loop below clears drawn_.
    stage->markDirtyArea(kept->drawn_);
    std::vector<std::shared_ptr<DisplayObject>> all;
    preOrder(*kept, all);
    for (auto& o : all) {
      o->stage_ = nullptr;
      o->stageToken_ = std::make_shared<const int>(0);  // ends everything bound to its stay
      o->drawn_ = {};
      o->dirty_ = true;
      o->childDirty_ = false;
    }
    stage->childRemoved(*kept);
    // The aggregate area of this container is stale now: refresh it at the next render.
    for (DisplayObject* p = this; p && !p->childDirty_; p = p->parent_) p->childDirty_ = true;
  }
  return kept;
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  return removeChild(children_[static_cast<std::size_t>(index)].get());
}

// Removes from the top down and reads the last child anew each round, because a listener may
// change the list between two removals.
void DisplayObjectContainer::removeChildren() {
  while (!children_.empty()) {
    std::size_t before = children_.size();
    removeChild(children_.back().get());
    if (children_.size() >= before) break;  // a listener keeps adding: stop rather than spin
  }
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view name) const {
  for (const DisplayObjectPtr& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

bool DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
  int from = getChildIndex(child);
  if (from < 0) return false;
  // The upper limit is one less than in addChildAt, because the child already occupies one of the
  // places.
  index = std::clamp(index, 0, numChildren() - 1);
  if (index == from) return true;
  DisplayObjectPtr kept = children_[static_cast<std::size_t>(from)];
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, kept);
  kept->invalidate();
  return true;
}

bool DisplayObjectContainer::bringToTop(const DisplayObject* child) { return setChildIndex(child, numChildren() - 1); }

bool DisplayObjectContainer::contains(const DisplayObject* other) const {
  // Climbs from the other object to its root instead of searching the subtree, so the cost is its
  // depth. Null gives false.
  for (const DisplayObject* o = other; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

DisplayObjectPtr DisplayObjectContainer::find(std::string_view dotPath) const {
  if (dotPath.empty() || dotPath == ".")
    return std::const_pointer_cast<DisplayObject>(weak_from_this().lock());
  const DisplayObjectContainer* at = this;
  DisplayObjectPtr found;
  while (true) {
    std::size_t dot = dotPath.find('.');
    // At the last name dot is npos, and substr then takes all that remains.
    std::string_view part = dotPath.substr(0, dot);
    // A name that is followed by more path must be a container: "a.b" gives null when "a" is, say,
    // a text field.
    if (!at) return nullptr;
    found = at->getChildByName(part);
    if (!found) return nullptr;
    if (dot == std::string_view::npos) return found;
    dotPath.remove_prefix(dot + 1);
    at = found->asContainer();
  }
}

std::shared_ptr<MovieClip> DisplayObjectContainer::childClip(std::string_view name) const {
  // The cast turns both a missing child and one of another kind into null. A lower sibling of the
  // same name but the wrong kind therefore hides a clip above it.
  return std::dynamic_pointer_cast<MovieClip>(getChildByName(name));
}

std::shared_ptr<MovieClip> DisplayObjectContainer::findClip(std::string_view dotPath) const {
  return std::dynamic_pointer_cast<MovieClip>(find(dotPath));
}

std::shared_ptr<TextField> DisplayObjectContainer::childText(std::string_view name) const {
  return std::dynamic_pointer_cast<TextField>(getChildByName(name));
}

std::shared_ptr<DisplayObjectContainer> DisplayObjectContainer::childContainer(std::string_view name) const {
  return std::dynamic_pointer_cast<DisplayObjectContainer>(getChildByName(name));
}

}  // namespace vr
