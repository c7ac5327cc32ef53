/*
 * Holds a styled text, its box and the rules for typing into it, and draws them. The text, spec
 * and box setters return early when nothing would change, so they call invalidate() for real
 * changes only. Typing filters its input and then goes through setText(), the same path as text
 * set by code.
 */
#include "platform/display/text_field.h"

#include "platform/display/stage.h"
#include "platform/graphics/canvas.h"

namespace vr {

namespace {

// Characters of UTF-8 text (lead bytes; stray continuation bytes count as their own).
std::size_t charCount(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The byte length of the UTF-8 character that starts at s[i] (1 for a bad lead byte).
std::size_t charLength(const std::string& s, std::size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The high bits of the lead byte give the length: 0xC3 gives 2, 0xE2 gives 3. A character cut
  // off by the end of the string or broken inside counts as 1 byte, so a loop over the text still
  // moves on.
  std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  if (i + len > s.size()) return 1;
  for (std::size_t k = 1; k < len; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return len;
}

}  // namespace

TextField::TextField() { setMouseEnabled(false); }

TextField::TextField(TextSpec textStyle, Rect box, Type type) : textStyle_(std::move(textStyle)), box_(box) { setType(type); }

void TextField::setType(Type type) {
  if (type_ != type) invalidate();
  type_ = type;
  // Set even when the type stays the same: the constructor relies on it, as type_ already starts
  // as Dynamic.
  setMouseEnabled(type == Type::Input);
}

void TextField::setText(std::string text) {
  // A keyed field goes on even when the literal text is equal, or setText("") would leave the key
  // in place.
  if (textStyle_.text == text && textStyle_.key.empty()) return;
  invalidate();
  textStyle_.text = std::move(text);
  textStyle_.key.clear();
}

void TextField::appendText(const std::string& text) { setText(textStyle_.text + text); }

void TextField::setSpec(TextSpec textStyle) {
  if (textStyle_ == textStyle) return;
  invalidate();
  textStyle_ = std::move(textStyle);
}

void TextField::setBox(Rect box) {
  if (box_ == box) return;
  invalidate();
  box_ = box;
}

void TextField::setBackground(std::optional<Color> c) {
  invalidate();
  background_ = c;
}

void TextField::setBorder(std::optional<Color> c) {
  invalidate();
  border_ = c;
}

bool TextField::typeText(const std::string& utf8) {
  std::string add;
  std::size_t have = charCount(textStyle_.text);
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t len = charLength(utf8, i);
    std::string ch = utf8.substr(i, len);
    i += len;
    if (ch == "\r") ch = "\n";
    if (ch == "\n" && !textStyle_.multiline) continue;
    if (len == 1 && static_cast<unsigned char>(ch[0]) < 0x20 && ch != "\n") continue;  // control keys
    // The allowed set is matched byte by byte, so any multi-byte character is refused once a set
    // is given. With "0123456789", typing "a5é7" adds "57".
    if (!restrict_.empty() && (len != 1 || restrict_.find(ch[0]) == std::string::npos)) continue;
    // Refused characters were skipped above and take up no room. With a limit of 3 and the text
    // "ab", typing "cd" adds just "c" and returns true.
    if (maxChars_ > 0 && have >= static_cast<std::size_t>(maxChars_)) break;
    add += ch;
    ++have;
  }
  if (add.empty()) return false;
  setText(textStyle_.text + add);
  return true;
}

bool TextField::typeBackspace() {
  std::string t = textStyle_.text;
  if (t.empty()) return false;
  // Steps back over continuation bytes to the lead byte, so a whole character goes: "aé" is 61 C3
  // A9, i moves from 2 to 1, and "a" is left.
  std::size_t i = t.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) --i;
  t.erase(i);
  setText(std::move(t));
  return true;
}

void TextField::drawContent(Canvas& canvas, const Matrix& m, double alpha) {
  if (background_ || border_) {
    VectorArt frame;
    vr::Shape s;
    s.kind = vr::Shape::Kind::Rect;
    s.box = box_;
    if (background_) {
      s.fill.kind = Paint::Kind::Solid;
      s.fill.color = *background_;
    }
    if (border_) {
      s.stroke = *border_;
      s.strokeWidth = 1;
    }
    frame.shapes.push_back(s);
    canvas.drawArt(frame, m, alpha);
  }
  // A focused input field shows where typing goes.
  const bool caret = isInput() && stage() != nullptr && stage()->focus() == this;
  canvas.drawText(textStyle_, box_, m, alpha, caret);
}

}  // namespace vr
