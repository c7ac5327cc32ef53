// The display tree's base: an object with a name, a transform (x, y, scale, rotation),
// alpha, visibility, mouse switches, a parent, and event listeners.
//
// Ownership: objects are always held by std::shared_ptr (make them with
// std::make_shared or the symbol library); a parent owns its children. Scripts may keep
// shared_ptr or weak_ptr references to any object. A listener or frame script that an
// object holds may capture that object (`this`) freely, since the object owns it; a
// listener that captures a shared_ptr of another object can make a cycle that is never
// freed (a child capturing its parent): capture a raw pointer or a weak_ptr there.
//
// Coordinates: x, y are in the parent's space; the local transform is
// translate(x, y) * rotate(rotation degrees) * scale(scaleX, scaleY). Bounds are
// axis-aligned bounding boxes; they include invisible children (as width and height
// do), while pointer targeting looks only at visible content.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/events.h"
#include "platform/graphics/geometry.h"
#include "platform/time/binding.h"
#include "platform/time/timers.h"
#include "platform/value/value.h"

namespace vr {

class Canvas;
class DisplayObjectContainer;
class MovieClip;
class Runtime;
class Stage;
class TextField;

class DisplayObject;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  // ---- identity and tree ----
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  DisplayObjectContainer* parent() const { return parent_; }
  // The stage while this object is on it (itself for the stage), else null.
  Stage* stage() const { return stage_; }
  bool onStage() const { return stage_ != nullptr; }
  // On the stage and visible together with every parent.
  bool displayed() const;
  std::shared_ptr<DisplayObject> shared() { return shared_from_this(); }
  std::shared_ptr<const DisplayObject> shared() const { return shared_from_this(); }

  // Casts for scripts (null when the object is not of that kind).
  virtual DisplayObjectContainer* asContainer() { return nullptr; }
  virtual MovieClip* asClip() { return nullptr; }
  virtual TextField* asText() { return nullptr; }

  // Dynamic fields of this instance (an object Value made on first use), for the
  // state that scripts hang on an instance by name, like a slot's `strName`.
  Value vars();

  // ---- transform and look ----
  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  double rotation() const { return rotation_; }  // degrees
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  void setScaleX(double v);
  void setScaleY(double v);
  void setScale(double both);
  // Degrees, kept in -180..180 as the usual runtime does.
  void setRotation(double degrees);
  // Clamped to 0..1.
  void setAlpha(double v);
  void setVisible(bool v);
  // The width and height of the bounds in the parent's space; setting one changes the
  // scale so the bounds take that size (nothing when the content has no size).
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);

  // A rectangle in this object's own space outside which neither it nor its children
  // are drawn or hit (a rectangular mask), or none.
  const std::optional<Rect>& maskRect() const { return maskRect_; }
  void setMaskRect(std::optional<Rect> r);

  Matrix localMatrix() const;
  // From this object's space to the stage's (the product of the local matrices up the
  // tree; for an object off the stage, up to its topmost parent).
  Matrix concatenatedMatrix() const;
  // The product of the alphas up the tree.
  double concatenatedAlpha() const;

  // ---- bounds and hit tests ----
  // This object's own content in its own space (a shape's art, a text box, a bitmap);
  // empty for a container without art.
  virtual Rect contentBounds() const { return {}; }
  // Content and all children in this object's own space, cut by the mask.
  Rect localBounds() const;
  // The bounds in the space of `space` (the stage's when null).
  Rect getBounds(const DisplayObject* space = nullptr) const;
  // The two objects' bounding boxes in stage space overlap.
  bool hitTestObject(const DisplayObject& other) const;
  // A stage point lies inside the bounding box in stage space.
  bool hitTestPoint(double stageX, double stageY) const;
  Point localToGlobal(Point local) const;
  Point globalToLocal(Point stagePoint) const;

  // Presented to accessibility aids as one simple object, its children hidden from
  // them (kept for the platforms that have such aids; nothing else reads it).
  bool accessibilitySimple() const { return accessibilitySimple_; }
  void setAccessibilitySimple(bool v) { accessibilitySimple_ = v; }

  // ---- mouse ----
  // Whether this object can be the target of mouse events (containers, clips and input
  // texts: true; shapes, bitmaps and dynamic texts: false, so a hit on them goes to
  // the nearest enabled parent).
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }
  // A hand cursor over this object (or over anything inside it) while buttonMode and
  // useHandCursor are both true; useHandCursor is true by default.
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }
  bool useHandCursor() const { return useHandCursor_; }
  void setUseHandCursor(bool v) { useHandCursor_ = v; }

  // The object follows the pointer until stopDrag: with lockCenter its origin sits on
  // the pointer, else it keeps its offset from where the pointer was; `bounds` (in the
  // parent's space) limits its x and y. One drag at a time on a stage: a new one ends
  // the old. While it lasts, the release goes to the dragged object (see Stage).
  // Nothing happens off the stage.
  void startDrag(bool lockCenter = false, std::optional<Rect> bounds = {});
  void stopDrag();
  bool dragging() const;

  // ---- events ----
  ListenerId addEventListener(std::string_view type, Listener fn);
  bool removeEventListener(ListenerId id);
  void removeEventListeners(std::string_view type);
  void removeAllEventListeners();
  bool hasEventListener(std::string_view type) const;
  // Sends `event` with this object as target (bubbling through the parents when the
  // event bubbles). The target and its parents are kept alive during the dispatch.
  void dispatchEvent(Event& event);
  // Runs this object's own listeners of event.type (currentTarget = this).
  void notifyListeners(Event& event);

  // ---- time ----
  // A binding that ends when this object leaves the stage or is destroyed; a timer or
  // tween bound to it is dropped then and never fires after. Bound while off the
  // stage, it ends at the first removal from the stage after that (or destruction).
  Binding stageBinding();
  // The runtime of this object's stage, else the current runtime (may be null).
  Runtime* runtime() const;
  // A delay or interval bound to this object (stageBinding); 0 without a runtime.
  TimerId setTimeout(double ms, std::function<void()> fn);
  TimerId setInterval(double ms, std::function<void()> fn);

  // ---- drawing ----
  // Marks this object (and what it contains) as changed, so the next render redraws
  // its old and new areas. The setters call it; subclasses call it when their content
  // changes.
  void invalidate();
  // Draws this object's own content (not its children) under `m` with `alpha`.
  virtual void drawContent(Canvas& canvas, const Matrix& m, double alpha);

 protected:
  // A hook for subclasses: the object was added to / removed from the stage (after
  // its own addedToStage / before its removedFromStage event).
  virtual void onAddedToStage() {}
  virtual void onRemovedFromStage() {}

 private:
  friend class DisplayObjectContainer;
  friend class MovieClip;
  friend class Stage;
  struct ListenerEntry {
    ListenerId id = 0;
    std::string type;
    Listener fn;
  };
  void setTransformField(double& field, double v);

  std::string name_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  bool buttonMode_ = false;
  bool useHandCursor_ = true;
  bool accessibilitySimple_ = false;
  std::optional<Rect> maskRect_;
  DisplayObjectContainer* parent_ = nullptr;
  Stage* stage_ = nullptr;
  std::vector<ListenerEntry> listeners_;
  ListenerId nextListenerId_ = 1;
  std::shared_ptr<const int> stageToken_;
  Value vars_;

  // Timeline bookkeeping: the depth of a timeline-placed instance (-1: placed by code).
  int timelineDepth_ = -1;

  // Change tracking for partial redraws (see Stage::render).
  bool dirty_ = true;       // this object or its content changed since the last render
  bool childDirty_ = false; // something below changed
  Rect drawn_;              // stage area covered when last drawn (with everything below)
};

}  // namespace vr
