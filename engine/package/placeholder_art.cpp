/*
 * Builds small JSON values that describe shapes and texts, and draws nothing itself. Rectangles,
 * round rectangles and ellipses share one helper that settles fill and stroke, while polygons,
 * texts and the magnifier's handle write their fields directly. Each function depends on its
 * arguments alone, so calls can come in any order.
 */
#include "engine/package/placeholder_art.h"

namespace vr::engine::art {

Json box(double x, double y, double w, double h) { return Json::array({x, y, w, h}); }

namespace {
Json shape(const char* kind, double x, double y, double w, double h, const std::string& fill,
           const std::string& stroke, double strokeWidth) {
  // An empty fill becomes "none". An empty stroke leaves out both stroke fields, so a width given
  // without a stroke is ignored. With a stroke, a width of 0 (the header's default) becomes 1.
  Json s = {{"kind", kind}, {"box", box(x, y, w, h)}};
  s["fill"] = fill.empty() ? "none" : fill;
  if (!stroke.empty()) {
    s["stroke"] = stroke;
    s["strokeWidth"] = strokeWidth > 0 ? strokeWidth : 1;
  }
  return s;
}
}  // namespace

Json rect(double x, double y, double w, double h, const std::string& fill, const std::string& stroke,
          double strokeWidth) {
  return shape("rect", x, y, w, h, fill, stroke, strokeWidth);
}

Json roundRect(double x, double y, double w, double h, double radius, const std::string& fill,
               const std::string& stroke, double strokeWidth) {
  Json s = shape("roundRect", x, y, w, h, fill, stroke, strokeWidth);
  s["radius"] = radius;
  return s;
}

Json ellipse(double x, double y, double w, double h, const std::string& fill, const std::string& stroke,
             double strokeWidth) {
  return shape("ellipse", x, y, w, h, fill, stroke, strokeWidth);
}

Json polygon(std::initializer_list<std::pair<double, double>> points, const std::string& fill) {
  Json pts = Json::array();
  for (auto [x, y] : points) pts.push_back(Json::array({x, y}));
  // The fill goes in as given: unlike in shape(), an empty string does not become "none".
  return {{"kind", "polygon"}, {"points", pts}, {"fill", fill}};
}

Json text(double x, double y, double w, double h, const std::string& literal, double size, const std::string& color,
          const std::string& align, bool bold, bool multiline) {
  Json t = {{"text", literal}, {"size", size}, {"color", color}, {"align", align}};
  if (bold) t["bold"] = true;
  if (multiline) t["multiline"] = true;
  return {{"kind", "text"}, {"box", box(x, y, w, h)}, {"text", t}};
}

Json magnifier(double cx, double cy, double r, const std::string& colour) {
  // The result is a list of two shapes, not one shape as from rect(). For centre (50, 50) and r =
  // 10 the lens box is [40, 40, 20, 20] and the handle runs from (57, 57), about on the rim since
  // cos 45° is near 0.7, to (65, 65).
  Json lens = ellipse(cx - r, cy - r, 2 * r, 2 * r, "#33FFFFFF", colour, 2);
  Json handle = {{"kind", "polyline"},
                 {"points", Json::array({Json::array({cx + r * 0.7, cy + r * 0.7}), Json::array({cx + r * 1.5, cy + r * 1.5})})},
                 {"stroke", colour},
                 {"strokeWidth", 3}};
  return Json::array({lens, handle});
}

std::string paletteColour(int n) {
  static const char* colours[] = {"#C0392B", "#2980B9", "#27AE60", "#8E44AD", "#D35400", "#16A085",
                                  "#F39C12", "#2C3E50", "#7F8C8D", "#E84393", "#00838F", "#6D4C41"};
  // The sign is dropped first because % keeps it and would index before the array: -5 gives entry
  // 5, "#16A085", and 12 wraps to entry 0.
  if (n < 0) n = -n;
  return colours[n % 12];
}

}  // namespace vr::engine::art
