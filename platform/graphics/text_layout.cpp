#include "platform/graphics/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/text/languages.h"

namespace vr {

namespace {

// Pango wants valid UTF-8; a broken byte becomes U+FFFD instead of a warning.
std::string validUtf8(std::string_view text) {
  if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr) &&
      std::memchr(text.data(), 0, text.size()) == nullptr)
    return std::string(text);
  gchar* fixed = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string result(fixed);  // stops at an embedded NUL, as pango would
  g_free(fixed);
  return result;
}

double pangoToPixels(int units) { return static_cast<double>(units) / PANGO_SCALE; }
int pixelsToPango(double pixels) { return static_cast<int>(std::ceil(pixels * PANGO_SCALE)); }

PangoAlignment pangoAlignment(TextAlign align) {
  switch (align) {
    case TextAlign::Center: return PANGO_ALIGN_CENTER;
    case TextAlign::Right: return PANGO_ALIGN_RIGHT;
    case TextAlign::Left: break;
  }
  return PANGO_ALIGN_LEFT;
}

void appendNumber(std::string& key, double v) {
  char buffer[32];
  int n = std::snprintf(buffer, sizeof buffer, "%.4g|", v);
  key.append(buffer, static_cast<std::size_t>(std::max(0, n)));
}

// The font family list of a language. Pango gives a run of Han characters the text's
// language only when that language claims the Han script (Korean does not), so the CJK
// languages name their own Noto CJK face after the Latin one: then the shared code
// points always take that language's glyph forms. Arabic names its Noto Kufi face,
// which fontconfig would otherwise rank below DejaVu Sans: its letters stand about as
// tall as Noto Sans's lower case (nine tenths of its x-height), where those of Noto
// Sans Arabic and DejaVu Sans stand at two thirds to three quarters of it, so that a
// short Arabic word looked far smaller than its neighbours of the same size.
struct LanguageFonts {
  std::string_view tag;
  const char* families;
};
constexpr LanguageFonts kLanguageFonts[] = {
    {"ja", "Noto Sans,Noto Sans CJK JP"},    {"ko", "Noto Sans,Noto Sans CJK KR"},
    {"zh-cn", "Noto Sans,Noto Sans CJK SC"}, {"zh-tw", "Noto Sans,Noto Sans CJK TC"},
    {"ar", "Noto Sans,Noto Kufi Arabic"},
};

const char* fontFamilies(std::string_view tag) {
  for (const LanguageFonts& row : kLanguageFonts)
    if (row.tag == tag) return row.families;
  return TextLayouts::kFontFamily;
}

// Font sizes are kept in a sane range so that bad data cannot ask for giant glyphs.
double clampSize(double size) {
  if (!std::isfinite(size) || size <= 0) return 1;
  return std::min(size, 2000.0);
}

}  // namespace

TextLayouts::TextLayouts() {
  context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context_, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context_, FALSE);
}

TextLayouts::~TextLayouts() {
  for (Entry& e : entries_) g_object_unref(e.placed.layout);
  g_object_unref(context_);
}

PangoLayout* TextLayouts::makeLayout(std::string_view text, const TextSpec& textStyle, std::string_view language,
                                     double size) const {
  PangoLayout* layout = pango_layout_new(context_);
  std::string_view tag = languageTag(language);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family_static(font, fontFamilies(tag));
  pango_font_description_set_weight(font, textStyle.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);

  // The language decides which glyph forms the shared CJK code points get.
  PangoAttrList* attrs = pango_attr_list_new();
  pango_attr_list_insert(attrs, pango_attr_language_new(pango_language_from_string(std::string(tag).c_str())));
  pango_layout_set_attributes(layout, attrs);
  pango_attr_list_unref(attrs);

  pango_layout_set_auto_dir(layout, TRUE);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  std::string valid = validUtf8(text);
  pango_layout_set_text(layout, valid.data(), static_cast<int>(valid.size()));
  // Pango reads an alignment in each paragraph's own direction. A right-to-left text
  // aligns to its start, whether it is set left or right; a text without letters of
  // either direction (numbers, a clock) counts as left-to-right and stays where set.
  TextAlign align = textStyle.align;
  if (align == TextAlign::Right && pango_layout_get_line_count(layout) > 0 &&
      pango_layout_get_line_readonly(layout, 0)->resolved_dir == PANGO_DIRECTION_RTL)
    align = TextAlign::Left;
  pango_layout_set_alignment(layout, pangoAlignment(align));
  return layout;
}

const PlacedText& TextLayouts::lookup(const std::string& key, bool& found) {
  static const PlacedText none;
  auto it = index_.find(key);
  found = it != index_.end();
  if (!found) return none;
  entries_.splice(entries_.begin(), entries_, it->second);
  return it->second->placed;
}

PlacedText& TextLayouts::insert(std::string key, const PlacedText& placed) {
  if (entries_.size() >= kCapacity) {
    Entry& last = entries_.back();
    index_.erase(last.key);
    g_object_unref(last.placed.layout);
    entries_.pop_back();
  }
  entries_.push_front(Entry{std::move(key), placed});
  index_.emplace(entries_.front().key, entries_.begin());
  return entries_.front().placed;
}

PlacedText TextLayouts::place(std::string_view text, const TextSpec& textStyle, std::string_view language,
                              const Rect& box) {
  const double size = clampSize(textStyle.size);
  const double boxW = std::isfinite(box.w) ? std::max(0.0, box.w) : 0.0;
  const double boxH = std::isfinite(box.h) ? std::max(0.0, box.h) : 0.0;

  std::string key = "P|";
  key += language;
  key += '|';
  appendNumber(key, size);
  appendNumber(key, boxW);
  appendNumber(key, boxH);
  key += textStyle.bold ? 'b' : 'n';
  key += static_cast<char>('0' + static_cast<int>(textStyle.align));
  key += textStyle.multiline ? 'm' : 's';
  key += '|';
  key += text;
  bool found = false;
  const PlacedText& cached = lookup(key, found);
  if (found) return cached;

  PlacedText placed;
  const bool wrap = textStyle.multiline && boxW > 0;
  double s = size;
  placed.layout = makeLayout(text, textStyle, language, s);
  if (wrap) {
    // Wrap at the box width; while the ink is taller than the box, lay the text out
    // again at a smaller size (scaling it down would leave it narrower than the box).
    pango_layout_set_width(placed.layout, pixelsToPango(boxW));
    for (int attempt = 0; attempt < 8 && boxH > 0; ++attempt) {
      PangoRectangle ink;
      pango_layout_get_extents(placed.layout, &ink, nullptr);
      double h = pangoToPixels(ink.height);
      if (h <= boxH) break;
      s *= std::clamp(std::sqrt(boxH / h), 0.5, 0.95);
      g_object_unref(placed.layout);
      placed.layout = makeLayout(text, textStyle, language, s);
      pango_layout_set_width(placed.layout, pixelsToPango(boxW));
    }
  }
  PangoRectangle inkUnits, logicalUnits;
  pango_layout_get_extents(placed.layout, &inkUnits, &logicalUnits);
  const double logicalW = pangoToPixels(logicalUnits.width), logicalH = pangoToPixels(logicalUnits.height);
  const double logicalY = pangoToPixels(logicalUnits.y);
  const double inkY = pangoToPixels(inkUnits.y), inkH = pangoToPixels(inkUnits.height);

  // Scale down what still does not fit: the line width, and the ink height (the
  // logical height holds the font's whole line spacing, which is large for Arabic).
  if (!wrap && boxW > 0 && logicalW > boxW) placed.scale = boxW / logicalW;
  if (boxH > 0 && inkH * placed.scale > boxH) placed.scale = boxH / inkH;
  const double k = placed.scale;
  placed.fit = s / size * k;

  // Horizontally: give the layout the box width (its own when wider) so that pango
  // aligns each line in the text's direction.
  double layoutW = wrap ? boxW : (boxW > 0 ? std::max(logicalW, boxW / k) : logicalW);
  if (!wrap) pango_layout_set_width(placed.layout, pixelsToPango(layoutW) + 1);
  placed.x = boxW > 0 ? (boxW - layoutW * k) / 2 : 0;

  // Vertically: the logical box centred, then moved so that no ink leaves the box.
  if (boxH > 0) {
    double y = (boxH - logicalH * k) / 2 - logicalY * k;
    double top = y + inkY * k, bottom = y + (inkY + inkH) * k;
    if (inkH > 0 && top < 0) y -= top;
    else if (inkH > 0 && bottom > boxH) y -= bottom - boxH;
    placed.y = y;
  }
  return insert(std::move(key), placed);
}

TextExtent TextLayouts::measure(std::string_view text, const TextSpec& textStyle, std::string_view language,
                                double wrapWidth) {
  const double size = clampSize(textStyle.size);
  const bool wrap = std::isfinite(wrapWidth) && wrapWidth > 0;
  std::string key = "M|";
  key += language;
  key += '|';
  appendNumber(key, size);
  appendNumber(key, wrap ? wrapWidth : 0);
  key += textStyle.bold ? 'b' : 'n';
  key += '|';
  key += text;
  bool found = false;
  const PlacedText* entry = &lookup(key, found);
  if (!found) {
    PlacedText placed;
    placed.layout = makeLayout(text, textStyle, language, size);
    if (wrap) pango_layout_set_width(placed.layout, pixelsToPango(wrapWidth));
    entry = &insert(std::move(key), placed);
  }
  PangoRectangle logical;
  pango_layout_get_extents(entry->layout, nullptr, &logical);
  return {pangoToPixels(logical.width), pangoToPixels(logical.height)};
}

}  // namespace vr
