// The stage image and everything that draws into it (cairo for shapes and bitmaps,
// pango for text). The display tree draws itself through this class only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics/geometry.h"
#include "platform/graphics/vector_art.h"

namespace vr {

class StringTable;

// The measured size of a laid-out text.
struct TextExtent {
  double width = 0;
  double height = 0;
};

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const;
  int height() const;

  // Texts of art with a string-table key are looked up here in `language` (one of the
  // 20 language names); without a table the key itself is shown.
  void setStrings(const StringTable* strings);
  void setLanguage(std::string_view language);
  const std::string& language() const;

  // Restricts all drawing to `r` (stage pixels) until resetClip(); used to redraw only
  // the part of the stage that changed. `r` is grown to whole pixels, so a redrawn
  // region meets the rest of the stage without a blended seam; a second clip narrows
  // the first. clear() fills only the clipped region.
  void clip(const Rect& r);
  void resetClip();
  void clear(Color c);

  // Each draw takes the full stage transform of what it draws and the product of the
  // alphas down the tree. A text is laid out in its box in the canvas language: a
  // multiline text wraps at the box width; a left-to-right text sits where Left and
  // Right say, a right-to-left text at its start (an Arabic text at the right, set Left
  // or Right); the text is centred vertically, and a text too large for its box is
  // made smaller so that it stays inside (a box side of 0 sets no limit on that side).
  void drawArt(const VectorArt& art, const Matrix& m, double alpha);
  // With `caret`, a text cursor is drawn after the text's last character (at the
  // start of the line for an empty text), as a focused input field shows it.
  void drawText(const TextSpec& text, const Rect& box, const Matrix& m, double alpha, bool caret = false);
  void drawBitmap(const BitmapData& bitmap, const Matrix& m, double alpha);

  // Lays `text` out in a box of `width` (0: no wrapping) and measures it.
  TextExtent measureText(const TextSpec& text, double width) const;
  // How much smaller than its size `text` is drawn in `box` so that it stays inside:
  // 1 when it fits as it is (also for an empty text), less when it overflows the box.
  double textFit(const TextSpec& text, const Rect& box) const;

  // The pixels, cairo's ARGB32 (premultiplied, native endian), `stride` bytes a row.
  const std::uint8_t* pixels() const;
  int stride() const;
  // Reads one pixel back as 0xAARRGGBB, not premultiplied.
  std::uint32_t pixel(int x, int y) const;
  bool savePng(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vr
