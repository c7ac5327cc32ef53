// The controls of a screen as a player meets them, for tests of its layout.
//
// A control is a button or a text the player reads. A button is a shown object that
// the player taps (it shows the hand cursor or listens for taps itself) and that holds
// nothing tapped on its own (a panel or grid that listens for the taps on what it holds
// is no button): its box is its bounds on the stage, strokes included, and whatever it
// holds (its caption, its picture) is part of it. A text is
// a shown text (a text field or the text of a shape's art) that is not inside a
// button: its box is where it leaves ink. Shapes, pictures and panels behind the
// controls are decoration, not controls.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/vector_art.h"

namespace vr {
class DisplayObject;
}

namespace vr::test {

struct Control {
  std::string where;  // its path of names from the stage
  Rect box;           // on the stage
  bool text = false;
};

// A text as it is drawn: its style, its box in its own space and its transform to the
// stage.
struct DrawnText {
  std::string where;
  TextSpec style;
  Rect box;
  Matrix toStage;
};

// Draws texts as the program's canvas does (an 800 by 480 stage, its own language and
// no string table) to see where they leave ink.
class ScreenControls {
 public:
  ScreenControls();

  // The controls shown under `roots` (each with everything it holds), leaving out
  // what is under `leaveOut` (may be null).
  std::vector<Control> controlsOf(const std::vector<DisplayObject*>& roots, const DisplayObject* leaveOut);
  // Every text shown under `roots`, captions included, except under `leaveOut`.
  std::vector<DrawnText> textsOf(const std::vector<DisplayObject*>& roots, const DisplayObject* leaveOut) const;

  // One line for each two controls whose boxes overlap or stand less than 2 pixels
  // apart.
  static std::vector<std::string> overlaps(const std::vector<Control>& controls);

  // Whether `text` is drawn smaller than its size (by 2% or more) although at that size
  // its ink would stay inside its box (to half a pixel). Says how much smaller in `why`.
  bool setSmallerWithoutNeed(const DrawnText& text, std::string& why);

  // Where `text` leaves ink on the stage (an empty rect for none); with `unbounded` it
  // is laid out at its own size in a box without limits (the width kept for a text
  // that wraps) and drawn at the stage's top left.
  Rect inkOf(const DrawnText& text, bool unbounded = false);

 private:
  Canvas canvas_;
};

}  // namespace vr::test
