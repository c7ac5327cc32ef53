// The JSON form of VectorArt, as symbol libraries hold it.
//
// Art is an array of shapes (an object {"shapes": [...]} is read as well):
//   [
//     {"kind": "rect", "box": [10, 10, 100, 40], "fill": "#3366CC", "stroke": "#000000", "strokeWidth": 2},
//     {"kind": "roundRect", "box": [0, 0, 80, 30], "radius": 6, "fill": "#80FFFFFF"},
//     {"kind": "ellipse", "box": [0, 0, 50, 50],
//      "fill": {"type": "radial", "from": [25, 25], "fromRadius": 0, "to": [25, 25], "toRadius": 25,
//               "stops": [[0, "#FFFFFF"], [1, "#FF0000"]]}},
//     {"kind": "polygon", "points": [[0, 0], [40, 0], [20, 30]],
//      "fill": {"type": "linear", "from": [0, 0], "to": [40, 0], "stops": [[0, "#000000"], [1, "#FFFFFF"]]}},
//     {"kind": "polyline", "points": [[0, 0], [10, 10], [20, 0]], "stroke": "#FF0000", "strokeWidth": 3},
//     {"kind": "text", "box": [0, 0, 200, 30],
//      "text": {"key": "continue", "size": 18, "bold": true, "color": "#FFFFFF", "align": "center",
//               "multiline": false}}
//   ]
//
// Fields of a shape: "kind" (required: "rect", "roundRect", "ellipse", "polygon",
// "polyline", "text"); "box" [x, y, w, h]; "radius" (round rect corners); "points"
// [[x, y], ...]; "fill": a colour, a gradient object or "none"; "stroke" a colour;
// "strokeWidth" >= 0 (1 when only "stroke" is given); "text" an object with "key" (a
// string-table key) or "text" (literal), "size" > 0 (16), "bold" (false), "color"
// ("#000000"), "align" "left"/"center"/"right" ("left"), "multiline" (false),
// "language" (a language name the text is in; absent: the canvas's language); a plain
// string stands for {"text": ...}.
// Colours are "#RRGGBB" (opaque) or "#AARRGGBB". A gradient has "type" "linear" or
// "radial", "from" and "to" points, radial "fromRadius" and "toRadius", and "stops"
// [[offset 0..1, colour], ...]. Fields not listed here are errors, so that a misspelt
// field does not pass unnoticed.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/graphics/vector_art.h"

namespace vr {

// Reads art from JSON text, or from a JSON value already parsed (a symbol library's).
// Returns "" on success, else an error text that names the shape and field at fault;
// `out` is only changed on success. Never throws.
std::string parseArt(std::string_view jsonText, VectorArt& out);
std::string artFromJson(const nlohmann::json& json, VectorArt& out);

// One text style (the "text" object of a text shape) on its own, for symbols that hold
// a text outside any art. Returns "" or an error text beginning with `where`.
std::string textFromJson(const nlohmann::json& json, TextSpec& out, std::string_view where = "text");
nlohmann::json textToJson(const TextSpec& text);

// The JSON form of `art`; parseArt reads it back to equal art (colours are kept to
// 8 bits a channel).
nlohmann::json artToJson(const VectorArt& art);
std::string writeArt(const VectorArt& art);

}  // namespace vr
