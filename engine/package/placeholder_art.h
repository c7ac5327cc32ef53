// Placeholder art as the symbol library's JSON art (platform/graphics/art_json.h):
// rectangles, round rectangles, ellipses, polygons and texts, for the symbols that the
// package build makes (buttons, panels, icons, texts).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace vr::engine::art {

using Json = nlohmann::ordered_json;

Json box(double x, double y, double w, double h);
Json rect(double x, double y, double w, double h, const std::string& fill, const std::string& stroke = "",
          double strokeWidth = 0);
Json roundRect(double x, double y, double w, double h, double radius, const std::string& fill,
               const std::string& stroke = "", double strokeWidth = 0);
Json ellipse(double x, double y, double w, double h, const std::string& fill, const std::string& stroke = "",
             double strokeWidth = 0);
Json polygon(std::initializer_list<std::pair<double, double>> points, const std::string& fill);
Json text(double x, double y, double w, double h, const std::string& literal, double size,
          const std::string& color = "#000000", const std::string& align = "center", bool bold = false,
          bool multiline = false);

// A magnifier: a lens of radius `r` centred on (cx, cy) with its handle to the lower
// right, in `colour` (the mark of something to look at closer).
Json magnifier(double cx, double cy, double r, const std::string& colour);

// A colour of a fixed palette, chosen by a number (placeholder items and views).
std::string paletteColour(int n);

}  // namespace vr::engine::art
