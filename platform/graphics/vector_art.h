// Placeholder vector art: the shapes, colours, gradients and texts that symbols are
// drawn with. It is plain data, read from a symbol library and drawn by Canvas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/geometry.h"

namespace vr {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;  // 0..1, not premultiplied

  static Color fromArgb(std::uint32_t argb) {
    return {((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
            ((argb >> 24) & 0xFF) / 255.0};
  }
  static Color fromRgb(std::uint32_t rgb, double alpha = 1) {
    Color c = fromArgb(0xFF000000u | rgb);
    c.a = alpha;
    return c;
  }
  bool operator==(const Color&) const = default;
};

struct GradientStop {
  double offset = 0;  // 0..1
  Color color;
  bool operator==(const GradientStop&) const = default;
};

struct Paint {
  enum class Kind { None, Solid, Linear, Radial };
  Kind kind = Kind::None;
  Color color;                       // Solid
  Point from, to;                    // Linear: the gradient line; Radial: centres
  double fromRadius = 0, toRadius = 0;  // Radial
  std::vector<GradientStop> stops;   // Linear and Radial
  bool operator==(const Paint&) const = default;
};

enum class TextAlign { Left, Center, Right };

// A text drawn inside a box. `key` names an entry of the string table, shown in the
// current language; `text` is literal and is used when `key` is empty.
struct TextSpec {
  std::string key;
  std::string text;
  double size = 16;  // pixels
  bool bold = false;
  Color color;
  TextAlign align = TextAlign::Left;
  bool multiline = false;
  // The language the text is in (one of the 20 names); empty: the canvas's current
  // language. A translated text names its own so that each language's frame is laid
  // out with that language's glyphs.
  std::string language;
  bool operator==(const TextSpec&) const = default;
};

struct Shape {
  enum class Kind { Rect, RoundRect, Ellipse, Polygon, Polyline, Text };
  Kind kind = Kind::Rect;
  Rect box;                    // Rect, RoundRect, Ellipse, Text
  double radius = 0;           // RoundRect corners
  std::vector<Point> points;   // Polygon (closed), Polyline (open)
  Paint fill;
  Color stroke;                // drawn when strokeWidth > 0
  double strokeWidth = 0;
  TextSpec text;               // Text
  bool operator==(const Shape&) const = default;
};

struct VectorArt {
  std::vector<Shape> shapes;

  // The box of all shapes (strokes included), in the art's own coordinates.
  Rect bounds() const {
    Rect r;
    for (const Shape& s : shapes) {
      Rect b = s.box;
      if (s.kind == Shape::Kind::Polygon || s.kind == Shape::Kind::Polyline) {
        if (s.points.empty()) continue;
        double l = s.points[0].x, t = s.points[0].y, rr = l, bb = t;
        for (const Point& p : s.points) {
          l = std::min(l, p.x);
          t = std::min(t, p.y);
          rr = std::max(rr, p.x);
          bb = std::max(bb, p.y);
        }
        b = {l, t, rr - l, bb - t};
      }
      double half = s.strokeWidth / 2;
      b = {b.x - half, b.y - half, b.w + 2 * half, b.h + 2 * half};
      r = r.united(b);
    }
    return r;
  }
  bool empty() const { return shapes.empty(); }
  bool operator==(const VectorArt&) const = default;
};

// Pixels of a bitmap, 0xAARRGGBB each, not premultiplied, row by row.
struct BitmapData {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
  bool valid() const { return width > 0 && height > 0 && argb.size() == static_cast<std::size_t>(width) * height; }
};

}  // namespace vr
