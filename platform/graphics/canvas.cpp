/*
 * Draws shapes, texts and bitmaps through cairo into one ARGB32 image held in memory, and reads
 * that image back. Each public draw first clamps its alpha, rejects matrices cairo cannot use and
 * skips what lies outside the current clip. It then sets its own absolute matrix on the shared
 * context, so the transform one draw leaves behind does not affect the next. The clip is kept
 * twice, in the context and as a rectangle beside it, and the two must change together. Draws and
 * clear() end by replacing a context that has fallen into an error state.
 */
#include "platform/graphics/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics/bitmap_cache.h"
#include "platform/graphics/text_layout.h"
#include "platform/text/string_table.h"

namespace vr {

namespace {

bool finite(const Matrix& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
         std::isfinite(m.tx) && std::isfinite(m.ty);
}

// cairo puts a context into a lasting error state for a singular matrix, so such a draw
// (nothing would be visible anyway) never reaches it.
bool drawable(const Matrix& m) {
  // Finite entries can still overflow here: a scale of 1e200 on both axes gives an infinite
  // determinant, so the result is tested too. Taking the absolute value below lets mirrored
  // matrices, whose determinant is negative, through.
  double det = m.determinant();
  return finite(m) && std::isfinite(det) && std::abs(det) > 1e-12;
}

// The order matches cairo's xx, yx, xy, yy, x0, y0, because Matrix also computes x' as a*x + c*y +
// tx.
cairo_matrix_t toCairo(const Matrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

// NaN and infinity become 0, which makes the callers skip the draw; 1.5 becomes 1.
double clampAlpha(double alpha) { return std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 0.0; }

}  // namespace

// Holds the cairo handles and both caches, so that canvas.h needs neither cairo nor pango. Its
// draw helpers expect an alpha already clamped and a matrix that passed drawable().
struct Canvas::Impl {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  // Borrowed, not owned: the table must outlive its use here or be replaced through setStrings().
  const StringTable* strings = nullptr;
  std::string language = "english";
  bool clipped = false;
  Rect clipRect;  // stage pixels, whole pixels; meaningful while `clipped`
  TextLayouts texts;
  BitmapCache bitmaps;

  // A context in an error state draws nothing more; start a fresh one with the clip.
  void recover() {
    // The surface keeps its pixels when the context is replaced. The fresh context has an identity
    // matrix, so clipRect can be applied directly in stage pixels.
    if (cairo_status(cr) == CAIRO_STATUS_SUCCESS) return;
    cairo_destroy(cr);
    cr = cairo_create(surface);
    if (clipped) {
      cairo_rectangle(cr, clipRect.x, clipRect.y, clipRect.w, clipRect.h);
      cairo_clip(cr);
    }
  }

  // False when `stageBox` lies wholly outside the clip (one pixel of antialiasing added).
  bool visible(const Rect& stageBox) const {
    if (!clipped) return true;
    Rect grown{stageBox.x - 1, stageBox.y - 1, stageBox.w + 2, stageBox.h + 2};
    return grown.intersects(clipRect);
  }

  // A key takes precedence over the literal text, and a text's own language over the canvas
  // language.
  std::string resolve(const TextSpec& text) const {
    if (text.key.empty()) return text.text;
    return strings ? strings->text(text.key, languageOf(text)) : text.key;
  }

  const std::string& languageOf(const TextSpec& text) const {
    return text.language.empty() ? language : text.language;
  }

  // The matrix must be set before this call, since cairo fixes a pattern to the user space in
  // force when it becomes the source. Gradient points are therefore in art coordinates. Callers
  // must rule out Kind::None, which would fall through to the radial branch.
  void setSource(const Paint& paint, double alpha) {
    if (paint.kind == Paint::Kind::Solid) {
      cairo_set_source_rgba(cr, paint.color.r, paint.color.g, paint.color.b, paint.color.a * alpha);
      return;
    }
    cairo_pattern_t* pattern =
        paint.kind == Paint::Kind::Linear
            ? cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y)
            : cairo_pattern_create_radial(paint.from.x, paint.from.y, std::max(0.0, paint.fromRadius), paint.to.x,
                                          paint.to.y, std::max(0.0, paint.toRadius));
    for (const GradientStop& stop : paint.stops)
      cairo_pattern_add_color_stop_rgba(pattern, std::clamp(stop.offset, 0.0, 1.0), stop.color.r, stop.color.g,
                                        stop.color.b, stop.color.a * alpha);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr, pattern);
    // The context holds its own reference to the pattern, so this only drops the local one.
    cairo_pattern_destroy(pattern);
  }

  // Builds the path of a shape in art coordinates; false when it has no area or line.
  bool path(const Shape& s) {
    cairo_new_path(cr);
    switch (s.kind) {
      case Shape::Kind::Rect:
        if (s.box.empty()) return false;
        cairo_rectangle(cr, s.box.x, s.box.y, s.box.w, s.box.h);
        return true;
      case Shape::Kind::RoundRect: {
        if (s.box.empty()) return false;
        // The radius is capped at half the shorter side so that corners cannot overlap: a 100 by
        // 40 box with radius 30 gets 20.
        double r = std::clamp(s.radius, 0.0, std::min(s.box.w, s.box.h) / 2);
        double x = s.box.x, y = s.box.y, w = s.box.w, h = s.box.h;
        cairo_new_sub_path(cr);
        // The four quarter circles run clockwise from the top right corner; cairo joins each to
        // the next with a straight line, which forms the sides.
        cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
        cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
        cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
        cairo_close_path(cr);
        return true;
      }
      case Shape::Kind::Ellipse: {
        if (s.box.empty()) return false;
        cairo_save(cr);
        // A unit circle is stretched to the box. The empty check above also keeps a zero scale,
        // which is an error in cairo, from getting here.
        cairo_translate(cr, s.box.x + s.box.w / 2, s.box.y + s.box.h / 2);
        cairo_scale(cr, s.box.w / 2, s.box.h / 2);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_close_path(cr);
        cairo_restore(cr);  // the path stays; the stroke width is not distorted
        return true;
      }
      case Shape::Kind::Polygon:
      case Shape::Kind::Polyline:
        if (s.points.size() < 2) return false;
        cairo_move_to(cr, s.points[0].x, s.points[0].y);
        for (std::size_t i = 1; i < s.points.size(); ++i) cairo_line_to(cr, s.points[i].x, s.points[i].y);
        if (s.kind == Shape::Kind::Polygon) cairo_close_path(cr);
        return true;
      case Shape::Kind::Text:
        return false;
    }
    return false;
  }

  void drawShape(const Shape& s, const Matrix& m, double alpha) {
    cairo_matrix_t cm = toCairo(m);
    cairo_set_matrix(cr, &cm);
    if (!path(s)) return;
    // The width is in art units and is scaled by the matrix along with the shape.
    bool stroke = s.strokeWidth > 0 && std::isfinite(s.strokeWidth);
    if (s.fill.kind != Paint::Kind::None) {
      setSource(s.fill, alpha);
      // cairo_fill would discard the path that the stroke still needs. The stroke comes second so
      // that it lies over the edge of the fill.
      if (stroke)
        cairo_fill_preserve(cr);
      else
        cairo_fill(cr);
    }
    if (stroke) {
      cairo_set_source_rgba(cr, s.stroke.r, s.stroke.g, s.stroke.b, s.stroke.a * alpha);
      cairo_set_line_width(cr, s.strokeWidth);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
    // Drops the path of a shape that was neither filled nor stroked.
    cairo_new_path(cr);
  }

  void drawText(const TextSpec& textStyle, const Rect& box, const Matrix& m, double alpha, bool caret) {
    std::string text = resolve(textStyle);
    if (text.empty() && !caret) return;
    PlacedText placed = texts.place(text, textStyle, languageOf(textStyle), box);
    cairo_matrix_t cm = toCairo(m);
    cairo_set_matrix(cr, &cm);
    // The offsets are in box units, so the translation must come before the scale. With box.x 10,
    // placed.x 4 and scale 0.5 the layout starts at 14; in the other order it would start at 7.
    cairo_translate(cr, box.x + placed.x, box.y + placed.y);
    cairo_scale(cr, placed.scale, placed.scale);
    cairo_set_source_rgba(cr, textStyle.color.r, textStyle.color.g, textStyle.color.b, textStyle.color.a * alpha);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    pango_cairo_show_layout(cr, placed.layout);
    cairo_new_path(cr);
    if (caret) {
      // pango places the cursor in the text's own direction (left of an Arabic end).
      PangoRectangle at;
      pango_layout_get_cursor_pos(placed.layout, static_cast<int>(text.size()), &at, nullptr);
      // Dividing by the scale cancels the scaling of the context: a size of 24 gives a caret 2 box
      // units wide, which at scale 0.5 is 4 layout units.
      const double width = std::max(1.0, textStyle.size / 12) / placed.scale;
      cairo_rectangle(cr, pango_units_to_double(at.x) - width / 2, pango_units_to_double(at.y), width,
                      pango_units_to_double(at.height));
      cairo_fill(cr);
    }
  }
};

Canvas::Canvas(int width, int height) : impl_(std::make_unique<Impl>()) {
  // Negative sizes become 0, which cairo accepts as an image without pixels.
  impl_->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(0, width), std::max(0, height));
  impl_->cr = cairo_create(impl_->surface);
}

// Defined here because unique_ptr needs the complete Impl to delete it. The caches are freed with
// Impl, after this body.
Canvas::~Canvas() {
  cairo_destroy(impl_->cr);
  cairo_surface_destroy(impl_->surface);
}

int Canvas::width() const { return cairo_image_surface_get_width(impl_->surface); }
int Canvas::height() const { return cairo_image_surface_get_height(impl_->surface); }
void Canvas::setStrings(const StringTable* strings) { impl_->strings = strings; }
void Canvas::setLanguage(std::string_view language) { impl_->language = std::string(language); }
const std::string& Canvas::language() const { return impl_->language; }

void Canvas::clip(const Rect& r) {
  // Whole pixels, so that a redrawn region meets the untouched stage without a seam.
  Rect whole;
  // An empty or non-finite rectangle leaves `whole` empty, so the clip becomes empty and nothing
  // is drawn until resetClip().
  if (std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h) && !r.empty()) {
    double l = std::floor(r.x), t = std::floor(r.y);
    // For example x 10.4 and width 5.2 span 10.4 to 15.6, which grows to 10 to 16.
    whole = {l, t, std::ceil(r.right()) - l, std::ceil(r.bottom()) - t};
  }
  Rect stage{0, 0, static_cast<double>(width()), static_cast<double>(height())};
  Rect next = (impl_->clipped ? impl_->clipRect : stage).intersected(whole);
  impl_->clipped = true;
  impl_->clipRect = next;
  cairo_t* cr = impl_->cr;
  // An earlier draw may have left its matrix set, while the clip is in stage pixels.
  cairo_identity_matrix(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, next.x, next.y, next.w, next.h);
  cairo_clip(cr);
}

void Canvas::resetClip() {
  impl_->clipped = false;
  impl_->clipRect = {};
  cairo_reset_clip(impl_->cr);
}

void Canvas::clear(Color c) {
  cairo_t* cr = impl_->cr;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  // SOURCE replaces the pixels, alpha included, so a transparent colour erases instead of blending
  // to no effect. The restore below brings back the normal operator.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
  cairo_paint(cr);
  cairo_restore(cr);
  impl_->recover();
}

void Canvas::drawArt(const VectorArt& art, const Matrix& m, double alpha) {
  alpha = clampAlpha(alpha);
  if (alpha <= 0 || art.empty() || !drawable(m)) return;
  // A text with no box size is not bounded by its box, so such art is never culled.
  bool bounded = std::none_of(art.shapes.begin(), art.shapes.end(),
                              [](const Shape& s) { return s.kind == Shape::Kind::Text && s.box.empty(); });
  if (bounded && !impl_->visible(m.mapRect(art.bounds()))) return;
  // Shapes are painted in list order, later ones on top. Alpha applies to each shape separately,
  // so at 0.5 two overlapping opaque shapes cover 0.75 where they meet.
  for (const Shape& s : art.shapes) {
    if (s.kind == Shape::Kind::Text)
      impl_->drawText(s.text, s.box, m, alpha, false);
    else
      impl_->drawShape(s, m, alpha);
  }
  impl_->recover();
}

void Canvas::drawText(const TextSpec& text, const Rect& box, const Matrix& m, double alpha, bool caret) {
  alpha = clampAlpha(alpha);
  // A box with a zero side does not bound its text, so it cannot be used for culling.
  if (alpha <= 0 || !drawable(m) || (!box.empty() && !impl_->visible(m.mapRect(box)))) return;
  impl_->drawText(text, box, m, alpha, caret);
  impl_->recover();
}

void Canvas::drawBitmap(const BitmapData& bitmap, const Matrix& m, double alpha) {
  alpha = clampAlpha(alpha);
  if (alpha <= 0 || !bitmap.valid() || !drawable(m)) return;
  Rect box{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
  if (!impl_->visible(m.mapRect(box))) return;
  cairo_surface_t* image = impl_->bitmaps.surface(bitmap);
  if (!image) return;
  cairo_t* cr = impl_->cr;
  // The clip to the bitmap's rectangle must be undone afterwards; otherwise it would narrow later
  // draws without clipRect knowing.
  cairo_save(cr);
  cairo_matrix_t cm = toCairo(m);
  cairo_set_matrix(cr, &cm);
  cairo_set_source_surface(cr, image, 0, 0);
  // Pad (not transparent) beyond the edge, so that a scaled bitmap keeps sharp edges.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, bitmap.width, bitmap.height);
  // With padding on, painting without this clip would smear the edge pixels across the stage.
  cairo_clip(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  impl_->recover();
}

// Although const, this can add to or evict from the layout cache behind impl_, as textFit() can.
// The size is measured before any shrinking to a box.
TextExtent Canvas::measureText(const TextSpec& text, double width) const {
  std::string resolved = impl_->resolve(text);
  if (resolved.empty()) return {};
  return impl_->texts.measure(resolved, text, impl_->languageOf(text), width);
}

double Canvas::textFit(const TextSpec& text, const Rect& box) const {
  std::string resolved = impl_->resolve(text);
  if (resolved.empty()) return 1;
  return impl_->texts.place(resolved, text, impl_->languageOf(text), box).fit;
}

const std::uint8_t* Canvas::pixels() const {
  // Pending drawing must reach the memory before it is read directly. The pointer belongs to the
  // surface and must not be used after the Canvas is gone.
  cairo_surface_flush(impl_->surface);
  return cairo_image_surface_get_data(impl_->surface);
}

int Canvas::stride() const { return cairo_image_surface_get_stride(impl_->surface); }

std::uint32_t Canvas::pixel(int x, int y) const {
  const std::uint8_t* data = pixels();
  if (!data || x < 0 || y < 0 || x >= width() || y >= height()) return 0;
  // Rows are `stride` bytes apart, which may be more than four times the width.
  std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride() +
                                                            static_cast<std::size_t>(x) * 4);
  std::uint32_t a = p >> 24;
  if (a == 0) return 0;
  if (a == 255) return p;
  // Divides the alpha back out, rounding to nearest: with alpha 128 a stored 64 gives (64 * 255 +
  // 64) / 128 = 128. Alpha 0 has already returned, so this cannot divide by zero.
  auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
  return (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
}

bool Canvas::savePng(const std::string& path) const {
  cairo_surface_flush(impl_->surface);
  return cairo_surface_write_to_png(impl_->surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace vr
