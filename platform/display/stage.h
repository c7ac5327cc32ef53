// The root of the display tree (800 by 480 stage pixels): pointer, key and text input
// in stage coordinates, the keyboard focus, the frame work of each tick, and drawing
// into a Canvas with partial redraws.
//
// Pointer input:
// - The target of a pointer event is found among visible content, topmost first, by
//   bounding boxes: the topmost visible shape, text, bitmap or container art under the
//   pointer is hit; the target is the deepest mouse-enabled object on the way from it
//   up to the stage, except that a container with mouseChildren false on that way
//   takes the hit itself (or passes it to its nearest enabled parent when it is not
//   mouse-enabled either). A container or text that is not mouse-enabled is transparent where
//   none of its children takes the point: what lies beneath it (a button under a
//   decoration) is looked at next. A mask cuts what can be hit. Nothing hit: the stage.
// - pointerDown sends mouseDown to the target; pointerUp sends mouseUp, and click
//   when the release has the same target as the press. pointerMove sends mouseMove
//   and moves a dragged object. mouseOut and mouseOver follow the object under the
//   pointer (also when the tree changes under a still pointer: the stage looks again
//   after each frame tick and each input).
// - While a drag is active, the release is sent to the dragged object as target
//   (bubbling to its parents) whatever the mouse switches say by then, so a release
//   always reaches the drag that started it; the release does not end the drag by
//   itself (its listeners call stopDrag). A drag ends when its object leaves the stage.
// - wantsHandCursor(): the object under the pointer, or one of its parents, has
//   buttonMode and useHandCursor.
//
// A press on an input field gives it the keyboard focus; a press elsewhere leaves the
// focus where it is (so a submit button next to a field keeps the field typing).
//
// Keys: keyDown events go to the focused input field, if any (bubbling up to the
// stage), else to the stage. textInput types into the focused field. The back key is
// a keyDown with keys::kBack.
//
// Frame tick (tick(), run by the Runtime on each frame tick): enterFrame is sent to
// every object on the stage that listens for it (in tree order), then every clip on
// the stage that is playing advances one frame (clips added during the tick wait for
// the next one), then the object under the pointer is looked at again.
//
// Drawing: render() redraws only what changed since the last render. Property
// setters, tree changes, frame changes and text changes mark objects; render() takes
// the stage area each marked object covered when last drawn and the area it covers
// now, and redraws just those areas (clipped, cleared to the background colour, then
// everything that overlaps them drawn in tree order). An idle frame draws nothing and
// returns an empty rectangle, so the window can skip presenting.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/container.h"
#include "platform/graphics/vector_art.h"

namespace vr {

class Canvas;
class Runtime;
class TextField;

class Stage final : public DisplayObjectContainer {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 480;

  // Make it with std::make_shared (the Runtime does), like every display object.
  explicit Stage(Runtime* runtime = nullptr);
  ~Stage() override;

  int stageWidth() const { return kWidth; }
  int stageHeight() const { return kHeight; }
  double frameRate() const { return 24; }
  Runtime* stageRuntime() const { return runtime_; }

  // ---- pointer ----
  void pointerDown(Point p);
  void pointerMove(Point p);
  void pointerUp(Point p);
  // The pointer left the stage: mouseLeave to the stage, mouseOut to what was under it.
  void pointerLeave();
  Point pointer() const { return pointer_; }
  bool pointerInside() const { return pointerInside_; }
  bool pointerPressed() const { return pressed_; }
  // The target a pointer event at `p` would have (the stage when nothing is hit).
  DisplayObject* targetAt(Point p);
  // The object under the pointer now (null when the pointer is outside the stage).
  DisplayObject* hoverTarget() const { return hover_.lock().get(); }
  bool wantsHandCursor() const;
  DisplayObject* draggedObject() const { return drag_.object.lock().get(); }

  // ---- keys and text ----
  void keyDown(int keyCode, std::uint32_t charCode = 0);
  void textInput(const std::string& utf8);
  TextField* focus() const;
  // Gives the keyboard focus to an input field on this stage (null: no focus).
  void setFocus(TextField* field);
  // An input field has the focus (the window then turns text input on).
  bool wantsTextInput() const;

  // ---- frames ----
  void tick();

  // ---- drawing ----
  const Color& backgroundColor() const { return background_; }
  void setBackgroundColor(Color c);
  // Draws what changed into `canvas` (800 by 480) and returns the union of the areas
  // redrawn (empty: nothing changed, nothing drawn). The first render, and the one
  // after invalidateAll() or a new canvas, redraws the whole stage.
  Rect render(Canvas& canvas);
  // The areas the last render redrew (each clipped and cleared separately).
  const std::vector<Rect>& lastRedrawn() const { return lastRedrawn_; }
  // The next render redraws the whole stage (a language change, a new canvas).
  void invalidateAll();
  // Something changed since the last render.
  bool needsRender() const;

  // Called by the stage on every pointer, key and text input (the Runtime uses it for
  // the user-idle notice).
  void setInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }

 private:
  friend class DisplayObject;
  friend class DisplayObjectContainer;
  struct Drag {
    std::weak_ptr<DisplayObject> object;
    bool lockCenter = false;
    Point offset;
    std::optional<Rect> bounds;
  };
  void markDirtyArea(const Rect& r);
  // `removed` (and all below it) has just left the stage.
  void childRemoved(DisplayObject& removed);
  static Rect recompute(DisplayObject& o, const Matrix& parent);
  static void collectChanges(DisplayObject& o, const Matrix& parent, std::vector<Rect>& areas);
  static void drawTree(Canvas& canvas, DisplayObject& o, const Matrix& parent, double alpha, const Rect& area,
                       const Rect& clip);
  void updateHover();
  void moveDrag();
  void noteInput();
  void startDrag(DisplayObject& obj, bool lockCenter, std::optional<Rect> bounds);
  void stopDrag(DisplayObject& obj);

  Runtime* runtime_ = nullptr;
  Point pointer_;
  bool pointerInside_ = false;
  bool pressed_ = false;
  std::weak_ptr<DisplayObject> pressTarget_;
  std::weak_ptr<DisplayObject> hover_;
  Drag drag_;
  std::weak_ptr<DisplayObject> focus_;
  Color background_ = Color::fromRgb(0xFFFFFF);
  bool fullRedraw_ = true;
  const Canvas* lastCanvas_ = nullptr;
  bool treeChanged_ = true;
  std::vector<Rect> pendingAreas_;
  std::vector<Rect> lastRedrawn_;
  std::function<void()> inputHook_;
};

}  // namespace vr
