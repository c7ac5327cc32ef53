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
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <tuple>
#include <string>
#include <string_view>
#include <utility>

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

// ---- Reading art from any parsed JSON tree ----
//
// The readers below work on a node type N, a cheap handle on one value of a parsed
// document, so that a library parsed by another JSON reader is read in place without
// being copied into nlohmann values first. N offers:
//   isNull() isBool() isNumber() isInteger() isString() isArray() isObject()
//   boolean() number() (any number, as a double) integer() (a whole number, as
//   nlohmann's get<long long> gives it) beyondInt64() (a whole number above INT64_MAX)
//   string() (a string_view into the document)
//   size() and at(i) of an array; each(f) calls f(N, index) for each item until f
//   returns false
//   find(key) -> std::optional<N> (of a key given twice, the last); contains(key)
//   eachKey(f) calls f(name) for every member name as written (repeats included);
//   eachField(f) calls f(name, N) once for each name in name order, the last value of
//   a repeated name counting; eachMember(f) calls f(name, N) for every member as
//   written (repeats included), which is cheaper.
// Both readers give exactly the verdicts of the nlohmann readers above.

// A node on an nlohmann value.
class JsonNode {
 public:
  explicit JsonNode(const nlohmann::json& j) : j_(&j) {}
  bool isNull() const;
  bool isBool() const;
  bool isNumber() const;
  bool isInteger() const;
  bool isString() const;
  bool isArray() const;
  bool isObject() const;
  bool boolean() const;
  double number() const;
  long long integer() const;
  bool beyondInt64() const;
  std::string_view string() const;
  std::size_t size() const;
  JsonNode at(std::size_t i) const;
  bool each(const std::function<bool(JsonNode, std::size_t)>& f) const;
  std::optional<JsonNode> find(std::string_view key) const;
  bool contains(std::string_view key) const { return find(key).has_value(); }
  void eachKey(const std::function<void(std::string_view)>& f) const;
  void eachField(const std::function<void(std::string_view, JsonNode)>& f) const;
  // nlohmann keeps one value a name, in name order: the same walk as eachField.
  void eachMember(const std::function<void(std::string_view, JsonNode)>& f) const { eachField(f); }

 private:
  const nlohmann::json* j_;
};

namespace art_json_detail {

struct KindName {
  Shape::Kind kind;
  const char* name;
};
inline constexpr KindName kKinds[] = {
    {Shape::Kind::Rect, "rect"},         {Shape::Kind::RoundRect, "roundRect"}, {Shape::Kind::Ellipse, "ellipse"},
    {Shape::Kind::Polygon, "polygon"},   {Shape::Kind::Polyline, "polyline"},   {Shape::Kind::Text, "text"},
};

struct AlignName {
  TextAlign align;
  const char* name;
};
inline constexpr AlignName kAligns[] = {
    {TextAlign::Left, "left"}, {TextAlign::Center, "center"}, {TextAlign::Right, "right"}};

// The first fault found while reading; each reader returns false once it is set.
template <class N>
class Reader {
 public:
  std::string error;

  bool fail(const std::string& where, const std::string& what) {
    error = where + ": " + what;
    return false;
  }

  // The first unknown field in name order is the one reported.
  bool onlyFields(const N& j, const std::string& where, std::initializer_list<std::string_view> allowed) {
    std::optional<std::string_view> unknown;
    j.eachKey([&](std::string_view name) {
      for (std::string_view a : allowed)
        if (name == a) return;
      if (!unknown || name < *unknown) unknown = name;
    });
    if (unknown) return fail(where, "unknown field \"" + std::string(*unknown) + "\"");
    return true;
  }

  // onlyFields and find in one pass: out[i] is the member named names[i] (of a name
  // given twice, the last), or empty.
  template <std::size_t K>
  bool members(const N& j, const std::string& where, const std::array<std::string_view, K>& names,
               std::array<std::optional<N>, K>& out) {
    std::optional<std::string_view> unknown;
    j.eachMember([&](std::string_view name, const N& value) {
      for (std::size_t i = 0; i < K; ++i)
        if (name == names[i]) {
          out[i] = value;
          return;
        }
      if (!unknown || name < *unknown) unknown = name;
    });
    if (unknown) return fail(where, "unknown field \"" + std::string(*unknown) + "\"");
    return true;
  }

  bool number(const N& j, const std::string& where, double& out) {
    if (!j.isNumber()) return fail(where, "must be a number");
    double v = j.number();
    if (!std::isfinite(v)) return fail(where, "must be a finite number");
    out = v;
    return true;
  }

  bool point(const N& j, const std::string& where, Point& out) {
    if (!j.isArray() || j.size() != 2) return fail(where, "must be [x, y]");
    return number(j.at(0), where, out.x) && number(j.at(1), where, out.y);
  }

  bool box(const N& j, const std::string& where, Rect& out) {
    if (!j.isArray() || j.size() != 4) return fail(where, "must be [x, y, w, h]");
    double* fields[4] = {&out.x, &out.y, &out.w, &out.h};
    return j.each([&](const N& n, std::size_t i) { return number(n, where, *fields[i]); });
  }

  bool color(const N& j, const std::string& where, Color& out) {
    if (!j.isString()) return fail(where, "must be a colour \"#RRGGBB\" or \"#AARRGGBB\"");
    std::string_view s = j.string();
    bool hex = s.size() == 7 || s.size() == 9;
    for (std::size_t i = 1; hex && i < s.size(); ++i) hex = std::isxdigit(static_cast<unsigned char>(s[i])) != 0;
    if (!hex || s[0] != '#')
      return fail(where, "\"" + std::string(s) + "\" is not a colour \"#RRGGBB\" or \"#AARRGGBB\"");
    std::uint32_t v = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
      char c = s[i];
      unsigned d = c <= '9' ? unsigned(c - '0') : unsigned((c | 0x20) - 'a' + 10);
      v = (v << 4) | d;
    }
    out = s.size() == 7 ? Color::fromRgb(v) : Color::fromArgb(v);
    return true;
  }

  bool paint(const N& j, const std::string& where, Paint& out) {
    if (j.isString() && j.string() == "none") {
      out = Paint{};
      return true;
    }
    if (j.isString()) {
      out = Paint{};
      out.kind = Paint::Kind::Solid;
      return color(j, where, out.color);
    }
    if (!j.isObject()) return fail(where, "must be a colour, a gradient object or \"none\"");
    if (!onlyFields(j, where, {"type", "from", "to", "fromRadius", "toRadius", "stops"})) return false;
    Paint p;
    std::optional<N> type = j.find("type");
    if (!type || !type->isString()) return fail(where, "a gradient needs \"type\" \"linear\" or \"radial\"");
    std::string_view t = type->string();
    if (t == "linear")
      p.kind = Paint::Kind::Linear;
    else if (t == "radial")
      p.kind = Paint::Kind::Radial;
    else
      return fail(where + ".type", "\"" + std::string(t) + "\" is not \"linear\" or \"radial\"");
    std::optional<N> fromRadius = j.find("fromRadius"), toRadius = j.find("toRadius");
    if (p.kind == Paint::Kind::Linear && (fromRadius || toRadius)) return fail(where, "a linear gradient has no radii");
    std::optional<N> from = j.find("from"), to = j.find("to");
    if (!from || !to) return fail(where, "a gradient needs \"from\" and \"to\"");
    if (!point(*from, where + ".from", p.from) || !point(*to, where + ".to", p.to)) return false;
    for (auto [name, node, r] : {std::tuple{"fromRadius", &fromRadius, &p.fromRadius}, {"toRadius", &toRadius, &p.toRadius}}) {
      if (!*node) continue;
      if (!number(**node, where + "." + name, *r)) return false;
      if (*r < 0) return fail(where + "." + name, "must not be negative");
    }
    std::optional<N> stops = j.find("stops");
    if (!stops || !stops->isArray()) return fail(where, "a gradient needs \"stops\" [[offset, colour], ...]");
    bool ok = stops->each([&](const N& s, std::size_t i) {
      std::string at = where + ".stops[" + std::to_string(i) + "]";
      if (!s.isArray() || s.size() != 2) return fail(at, "must be [offset, colour]");
      GradientStop stop;
      if (!number(s.at(0), at, stop.offset) || !color(s.at(1), at, stop.color)) return false;
      if (stop.offset < 0 || stop.offset > 1) return fail(at, "the offset must be from 0 to 1");
      p.stops.push_back(stop);
      return true;
    });
    if (!ok) return false;
    out = std::move(p);
    return true;
  }

  bool text(const N& j, const std::string& where, TextSpec& out) {
    TextSpec t;
    if (j.isString()) {
      t.text = std::string(j.string());
      out = std::move(t);
      return true;
    }
    if (!j.isObject()) return fail(where, "must be an object or a string");
    if (!onlyFields(j, where, {"key", "text", "size", "bold", "color", "align", "multiline", "language"}))
      return false;
    for (auto [name, field] : {std::pair{"key", &t.key}, {"text", &t.text}, {"language", &t.language}}) {
      std::optional<N> v = j.find(name);
      if (!v) continue;
      if (!v->isString()) return fail(where + "." + name, "must be a string");
      *field = std::string(v->string());
    }
    if (std::optional<N> size = j.find("size")) {
      if (!number(*size, where + ".size", t.size)) return false;
      if (t.size <= 0 || t.size > 1000) return fail(where + ".size", "must be more than 0 and at most 1000");
    }
    for (auto [name, field] : {std::pair{"bold", &t.bold}, {"multiline", &t.multiline}}) {
      std::optional<N> v = j.find(name);
      if (!v) continue;
      if (!v->isBool()) return fail(where + "." + name, "must be true or false");
      *field = v->boolean();
    }
    if (std::optional<N> c = j.find("color"); c && !color(*c, where + ".color", t.color)) return false;
    if (std::optional<N> a = j.find("align")) {
      bool found = false;
      for (const AlignName& n : kAligns)
        if (a->isString() && a->string() == n.name) {
          t.align = n.align;
          found = true;
        }
      if (!found) return fail(where + ".align", "must be \"left\", \"center\" or \"right\"");
    }
    out = std::move(t);
    return true;
  }

  bool shape(const N& j, const std::string& where, Shape& out) {
    if (!j.isObject()) return fail(where, "must be an object");
    // Shapes are most of a library: their members are gathered in one pass.
    enum { kKind, kBox, kRadius, kPoints, kFill, kStroke, kStrokeWidth, kText, kFieldCount };
    static constexpr std::array<std::string_view, kFieldCount> kFields = {
        "kind", "box", "radius", "points", "fill", "stroke", "strokeWidth", "text"};
    std::array<std::optional<N>, kFieldCount> f;
    if (!members(j, where, kFields, f)) return false;
    Shape s;
    const std::optional<N>& kind = f[kKind];
    if (!kind) return fail(where, "\"kind\" is missing");
    bool found = false;
    for (const KindName& k : kKinds)
      if (kind->isString() && kind->string() == k.name) {
        s.kind = k.kind;
        found = true;
      }
    if (!found)
      return fail(where + ".kind", "must be \"rect\", \"roundRect\", \"ellipse\", \"polygon\", \"polyline\" or \"text\"");
    if (const std::optional<N>& b = f[kBox]; b && !box(*b, where + ".box", s.box)) return false;
    if (const std::optional<N>& r = f[kRadius]) {
      if (!number(*r, where + ".radius", s.radius)) return false;
      if (s.radius < 0) return fail(where + ".radius", "must not be negative");
    }
    if (const std::optional<N>& pts = f[kPoints]) {
      if (!pts->isArray()) return fail(where + ".points", "must be [[x, y], ...]");
      s.points.reserve(pts->size());
      bool ok = pts->each([&](const N& n, std::size_t i) {
        Point p;
        if (!point(n, where + ".points[" + std::to_string(i) + "]", p)) return false;
        s.points.push_back(p);
        return true;
      });
      if (!ok) return false;
    }
    if (const std::optional<N>& fill = f[kFill]; fill && !paint(*fill, where + ".fill", s.fill)) return false;
    if (const std::optional<N>& st = f[kStroke]) {
      if (!color(*st, where + ".stroke", s.stroke)) return false;
      s.strokeWidth = 1;
    }
    if (const std::optional<N>& w = f[kStrokeWidth]) {
      if (!number(*w, where + ".strokeWidth", s.strokeWidth)) return false;
      if (s.strokeWidth < 0) return fail(where + ".strokeWidth", "must not be negative");
    }
    if (const std::optional<N>& tx = f[kText]) {
      if (s.kind != Shape::Kind::Text) return fail(where + ".text", "only a text shape has a text");
      if (!text(*tx, where + ".text", s.text)) return false;
    }
    out = std::move(s);
    return true;
  }
};

}  // namespace art_json_detail

// artFromJson and textFromJson on a node of any parsed tree (see above).
template <class N>
std::string artFromNode(const N& json, VectorArt& out) {
  try {
    std::optional<N> shapes = json;
    if (json.isObject()) {
      art_json_detail::Reader<N> r;
      if (!r.onlyFields(json, "art", {"shapes"})) return r.error;
      shapes = json.find("shapes");
      if (!shapes) return "art: \"shapes\" is missing";
    }
    if (!shapes->isArray()) return "art: must be an array of shapes";
    art_json_detail::Reader<N> r;
    VectorArt art;
    art.shapes.reserve(shapes->size());
    bool ok = shapes->each([&](const N& item, std::size_t i) {
      Shape s;
      if (!r.shape(item, "shape " + std::to_string(i), s)) return false;
      art.shapes.push_back(std::move(s));
      return true;
    });
    if (!ok) return r.error;
    out = std::move(art);
    return "";
  } catch (const std::exception& e) {
    return std::string("art: ") + e.what();
  }
}

template <class N>
std::string textFromNode(const N& json, TextSpec& out, std::string_view where = "text") {
  try {
    art_json_detail::Reader<N> r;
    TextSpec t;
    if (!r.text(json, std::string(where), t)) return r.error;
    out = std::move(t);
    return "";
  } catch (const std::exception& e) {
    return std::string(where) + ": " + e.what();
  }
}

}  // namespace vr
