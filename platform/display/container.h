// A display object with children, drawn in order (the last child on top), and with
// optional art of its own drawn beneath them.
//
// Named-child access for scripts:
//   clip->child("mcContent")                        the direct child of that name
//   clip->find("mcContent.mcContainer.i3")          a dot path of names from here
//   clip->childClip("x"), clip->findClip("a.b")      the same, typed (null when the
//   clip->childText("t"), clip->childAs<T>("n")      object is absent or another kind)
// A name that several children share finds the lowest of them (the first added), as
// getChildByName does.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/graphics/vector_art.h"

namespace vr {

class DisplayObjectContainer : public DisplayObject {
 public:
  DisplayObjectContainer();
  ~DisplayObjectContainer() override;

  DisplayObjectContainer* asContainer() override { return this; }

  // Adds `child` on top (at `index`, clamped to 0..numChildren). A child that has a
  // parent is taken from it first. Refused (null) for null, this object itself or one
  // of its parents, or the stage. Returns the child.
  DisplayObjectPtr addChild(DisplayObjectPtr child);
  DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
  // Removes a child of this container and returns it (null when it is not one).
  DisplayObjectPtr removeChild(const DisplayObject* child);
  DisplayObjectPtr removeChild(const DisplayObjectPtr& child) { return removeChild(child.get()); }
  DisplayObjectPtr removeChildAt(int index);
  void removeChildren();

  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObjectPtr getChildAt(int index) const;
  DisplayObjectPtr getChildByName(std::string_view name) const;
  int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
  // Moves a child to `index` (clamped); false when it is not a child.
  bool setChildIndex(const DisplayObject* child, int index);
  // Puts a child on top of its siblings.
  bool bringToTop(const DisplayObject* child);
  // True for this object itself and everything below it.
  bool contains(const DisplayObject* other) const;
  const std::vector<DisplayObjectPtr>& children() const { return children_; }

  // When false, nothing inside takes the mouse: a hit on any of it makes this
  // container the target (when it is mouse-enabled; else its nearest enabled parent).
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  // Art of the container itself, drawn beneath its children.
  const VectorArt& graphics() const { return graphics_; }
  void setGraphics(VectorArt art);

  DisplayObjectPtr child(std::string_view name) const { return getChildByName(name); }
  // "a.b.c" below this container; "" or "." is this container itself.
  DisplayObjectPtr find(std::string_view dotPath) const;
  std::shared_ptr<MovieClip> childClip(std::string_view name) const;
  std::shared_ptr<MovieClip> findClip(std::string_view dotPath) const;
  std::shared_ptr<TextField> childText(std::string_view name) const;
  std::shared_ptr<DisplayObjectContainer> childContainer(std::string_view name) const;
  template <class T>
  std::shared_ptr<T> childAs(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(getChildByName(name));
  }
  template <class T>
  std::shared_ptr<T> findAs(std::string_view dotPath) const {
    return std::dynamic_pointer_cast<T>(find(dotPath));
  }

  Rect contentBounds() const override;
  void drawContent(Canvas& canvas, const Matrix& m, double alpha) override;

 protected:
  // Inserts a timeline instance by its depth: above every timeline child of lower
  // depth and below those of higher depth (children added by code stay on top).
  void insertByDepth(DisplayObjectPtr child, int depth);

 private:
  friend class DisplayObject;
  friend class Stage;
  void attach(const DisplayObjectPtr& child, int index);

  std::vector<DisplayObjectPtr> children_;
  bool mouseChildren_ = true;
  VectorArt graphics_;
  Rect graphicsBounds_;
};

}  // namespace vr
