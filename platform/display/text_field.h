// A text in a box: dynamic (set by code) or input (takes typed text while it has the
// keyboard focus). The style is a TextSpec: with a string-table key the canvas shows
// that key's text in the current language; setText() sets literal text (and clears
// the key). A text that does not fit its box is scaled down to fit by the canvas.
//
// Mouse: a dynamic field takes no mouse events of its own (a hit goes to its parent);
// an input field does, and a press on it gives it the keyboard focus.
// Typing (Stage::textInput) appends to the focused input field, up to maxChars
// characters (0: no limit) and only characters allowed by `restrict` (empty: all);
// the Backspace key removes the last character. Enter adds nothing to a single-line
// field (a keyDown event still tells listeners about it) and a line break to a
// multiline one. Each change by typing sends a `change` event.
#pragma once

#include <optional>
#include <string>

#include "platform/display/display_object.h"
#include "platform/graphics/vector_art.h"

namespace vr {

class TextField : public DisplayObject {
 public:
  enum class Type { Dynamic, Input };

  TextField();
  TextField(TextSpec textStyle, Rect box, Type type = Type::Dynamic);

  TextField* asText() override { return this; }

  // The literal text (the key's text is not looked up here: "" for a keyed text until
  // code sets one).
  const std::string& text() const { return textStyle_.text; }
  void setText(std::string text);
  void appendText(const std::string& text);
  const TextSpec& textStyle() const { return textStyle_; }
  void setSpec(TextSpec textStyle);
  // The box in the field's own space.
  const Rect& box() const { return box_; }
  void setBox(Rect box);

  Type type() const { return type_; }
  void setType(Type type);
  bool isInput() const { return type_ == Type::Input; }
  int maxChars() const { return maxChars_; }
  void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
  // The characters typing may add (ASCII, e.g. "0123456789"); empty: any.
  const std::string& restrict() const { return restrict_; }
  void setRestrict(std::string chars) { restrict_ = std::move(chars); }

  // A filled background and a border line, drawn behind the text when set.
  void setBackground(std::optional<Color> c);
  void setBorder(std::optional<Color> c);

  // Typing into the field as Stage does it (respecting maxChars and restrict);
  // returns whether the text changed.
  bool typeText(const std::string& utf8);
  bool typeBackspace();

  Rect contentBounds() const override { return box_; }
  void drawContent(Canvas& canvas, const Matrix& m, double alpha) override;

 private:
  TextSpec textStyle_;
  Rect box_;
  Type type_ = Type::Dynamic;
  int maxChars_ = 0;
  std::string restrict_;
  std::optional<Color> background_;
  std::optional<Color> border_;
};

}  // namespace vr
