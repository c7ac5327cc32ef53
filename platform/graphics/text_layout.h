// Pango layouts of art texts, for Canvas (and tests that inspect what pango made of a
// text). Internal to platform/graphics: this header includes pango, canvas.h does not.
//
// Every layout is made in user units with hinting off, so that its size does not depend
// on the transform it is later drawn under: measuring and drawing always agree.
#pragma once

#include <pango/pangocairo.h>

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/graphics/canvas.h"
#include "platform/graphics/vector_art.h"

namespace vr {

// A text laid out for its box: draw `layout` at (box.x + x, box.y + y) scaled by `scale`.
struct PlacedText {
  PangoLayout* layout = nullptr;  // owned by the cache; valid until its next call
  double x = 0;
  double y = 0;
  double scale = 1;
  // How much smaller than its size the text is drawn (the font made smaller for a
  // wrapped text, times `scale`): 1 when it fits its box as it is.
  double fit = 1;
};

class TextLayouts {
 public:
  static constexpr const char* kFontFamily = "Noto Sans";
  static constexpr std::size_t kCapacity = 512;

  TextLayouts();
  ~TextLayouts();
  TextLayouts(const TextLayouts&) = delete;
  TextLayouts& operator=(const TextLayouts&) = delete;

  // Lays `text` out in the style of `textStyle` for `box`, in `language` (a language name).
  // A multiline text wraps at the box width. A left-to-right text sits where Left and
  // Right say; a right-to-left text aligns to its start, the right edge, whether it is
  // set Left or Right. The text is centred vertically; a text too large for its box is
  // scaled down to fit (a box side of 0 sets no limit on that side).
  PlacedText place(std::string_view text, const TextSpec& textStyle, std::string_view language, const Rect& box);

  // The logical size of `text` laid out at `wrapWidth` (<= 0: no wrapping).
  TextExtent measure(std::string_view text, const TextSpec& textStyle, std::string_view language, double wrapWidth);

  std::size_t cached() const { return entries_.size(); }

 private:
  struct Entry {
    std::string key;
    PlacedText placed;
  };
  PangoLayout* makeLayout(std::string_view text, const TextSpec& textStyle, std::string_view language, double size) const;
  const PlacedText& lookup(const std::string& key, bool& found);
  PlacedText& insert(std::string key, const PlacedText& placed);

  PangoContext* context_ = nullptr;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
};

}  // namespace vr
