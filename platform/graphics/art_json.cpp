#include "platform/graphics/art_json.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace vr {

namespace {

using nlohmann::json;

struct KindName {
  Shape::Kind kind;
  const char* name;
};
constexpr KindName kKinds[] = {
    {Shape::Kind::Rect, "rect"},         {Shape::Kind::RoundRect, "roundRect"}, {Shape::Kind::Ellipse, "ellipse"},
    {Shape::Kind::Polygon, "polygon"},   {Shape::Kind::Polyline, "polyline"},   {Shape::Kind::Text, "text"},
};

struct AlignName {
  TextAlign align;
  const char* name;
};
constexpr AlignName kAligns[] = {
    {TextAlign::Left, "left"}, {TextAlign::Center, "center"}, {TextAlign::Right, "right"}};

// The first fault found while reading; each reader returns false once it is set.
class Reader {
 public:
  std::string error;

  bool fail(const std::string& where, const std::string& what) {
    error = where + ": " + what;
    return false;
  }

  bool onlyFields(const json& j, const std::string& where, std::initializer_list<const char*> allowed) {
    for (const auto& [name, value] : j.items()) {
      bool known = false;
      for (const char* a : allowed) known = known || name == a;
      if (!known) return fail(where, "unknown field \"" + name + "\"");
    }
    return true;
  }

  bool number(const json& j, const std::string& where, double& out) {
    if (!j.is_number()) return fail(where, "must be a number");
    double v = j.get<double>();
    if (!std::isfinite(v)) return fail(where, "must be a finite number");
    out = v;
    return true;
  }

  bool point(const json& j, const std::string& where, Point& out) {
    if (!j.is_array() || j.size() != 2) return fail(where, "must be [x, y]");
    return number(j[0], where, out.x) && number(j[1], where, out.y);
  }

  bool box(const json& j, const std::string& where, Rect& out) {
    if (!j.is_array() || j.size() != 4) return fail(where, "must be [x, y, w, h]");
    return number(j[0], where, out.x) && number(j[1], where, out.y) && number(j[2], where, out.w) &&
           number(j[3], where, out.h);
  }

  bool color(const json& j, const std::string& where, Color& out) {
    if (!j.is_string()) return fail(where, "must be a colour \"#RRGGBB\" or \"#AARRGGBB\"");
    const std::string& s = j.get_ref<const std::string&>();
    bool hex = s.size() == 7 || s.size() == 9;
    for (std::size_t i = 1; hex && i < s.size(); ++i) hex = std::isxdigit(static_cast<unsigned char>(s[i])) != 0;
    if (!hex || s[0] != '#') return fail(where, "\"" + s + "\" is not a colour \"#RRGGBB\" or \"#AARRGGBB\"");
    std::uint32_t v = static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
    out = s.size() == 7 ? Color::fromRgb(v) : Color::fromArgb(v);
    return true;
  }

  bool paint(const json& j, const std::string& where, Paint& out) {
    if (j.is_string() && j.get_ref<const std::string&>() == "none") {
      out = Paint{};
      return true;
    }
    if (j.is_string()) {
      out = Paint{};
      out.kind = Paint::Kind::Solid;
      return color(j, where, out.color);
    }
    if (!j.is_object()) return fail(where, "must be a colour, a gradient object or \"none\"");
    if (!onlyFields(j, where, {"type", "from", "to", "fromRadius", "toRadius", "stops"})) return false;
    Paint p;
    auto type = j.find("type");
    if (type == j.end() || !type->is_string()) return fail(where, "a gradient needs \"type\" \"linear\" or \"radial\"");
    const std::string& t = type->get_ref<const std::string&>();
    if (t == "linear")
      p.kind = Paint::Kind::Linear;
    else if (t == "radial")
      p.kind = Paint::Kind::Radial;
    else
      return fail(where + ".type", "\"" + t + "\" is not \"linear\" or \"radial\"");
    if (p.kind == Paint::Kind::Linear && (j.contains("fromRadius") || j.contains("toRadius")))
      return fail(where, "a linear gradient has no radii");
    if (!j.contains("from") || !j.contains("to")) return fail(where, "a gradient needs \"from\" and \"to\"");
    if (!point(j["from"], where + ".from", p.from) || !point(j["to"], where + ".to", p.to)) return false;
    for (const char* name : {"fromRadius", "toRadius"}) {
      if (!j.contains(name)) continue;
      double& r = std::string(name) == "fromRadius" ? p.fromRadius : p.toRadius;
      if (!number(j[name], where + "." + name, r)) return false;
      if (r < 0) return fail(where + "." + name, "must not be negative");
    }
    auto stops = j.find("stops");
    if (stops == j.end() || !stops->is_array()) return fail(where, "a gradient needs \"stops\" [[offset, colour], ...]");
    for (std::size_t i = 0; i < stops->size(); ++i) {
      const json& s = (*stops)[i];
      std::string at = where + ".stops[" + std::to_string(i) + "]";
      if (!s.is_array() || s.size() != 2) return fail(at, "must be [offset, colour]");
      GradientStop stop;
      if (!number(s[0], at, stop.offset) || !color(s[1], at, stop.color)) return false;
      if (stop.offset < 0 || stop.offset > 1) return fail(at, "the offset must be from 0 to 1");
      p.stops.push_back(stop);
    }
    out = std::move(p);
    return true;
  }

  bool text(const json& j, const std::string& where, TextSpec& out) {
    TextSpec t;
    if (j.is_string()) {
      t.text = j.get<std::string>();
      out = std::move(t);
      return true;
    }
    if (!j.is_object()) return fail(where, "must be an object or a string");
    if (!onlyFields(j, where, {"key", "text", "size", "bold", "color", "align", "multiline", "language"}))
      return false;
    for (auto [name, field] : {std::pair{"key", &t.key}, {"text", &t.text}, {"language", &t.language}}) {
      if (!j.contains(name)) continue;
      if (!j[name].is_string()) return fail(where + "." + name, "must be a string");
      *field = j[name].get<std::string>();
    }
    if (j.contains("size")) {
      if (!number(j["size"], where + ".size", t.size)) return false;
      if (t.size <= 0 || t.size > 1000) return fail(where + ".size", "must be more than 0 and at most 1000");
    }
    for (const char* name : {"bold", "multiline"}) {
      if (!j.contains(name)) continue;
      if (!j[name].is_boolean()) return fail(where + "." + name, "must be true or false");
      (std::string(name) == "bold" ? t.bold : t.multiline) = j[name].get<bool>();
    }
    if (j.contains("color") && !color(j["color"], where + ".color", t.color)) return false;
    if (j.contains("align")) {
      const json& a = j["align"];
      bool found = false;
      for (const AlignName& n : kAligns)
        if (a.is_string() && a.get_ref<const std::string&>() == n.name) {
          t.align = n.align;
          found = true;
        }
      if (!found) return fail(where + ".align", "must be \"left\", \"center\" or \"right\"");
    }
    out = std::move(t);
    return true;
  }

  bool shape(const json& j, const std::string& where, Shape& out) {
    if (!j.is_object()) return fail(where, "must be an object");
    if (!onlyFields(j, where, {"kind", "box", "radius", "points", "fill", "stroke", "strokeWidth", "text"}))
      return false;
    Shape s;
    auto kind = j.find("kind");
    if (kind == j.end()) return fail(where, "\"kind\" is missing");
    bool found = false;
    for (const KindName& k : kKinds)
      if (kind->is_string() && kind->get_ref<const std::string&>() == k.name) {
        s.kind = k.kind;
        found = true;
      }
    if (!found)
      return fail(where + ".kind", "must be \"rect\", \"roundRect\", \"ellipse\", \"polygon\", \"polyline\" or \"text\"");
    if (j.contains("box") && !box(j["box"], where + ".box", s.box)) return false;
    if (j.contains("radius")) {
      if (!number(j["radius"], where + ".radius", s.radius)) return false;
      if (s.radius < 0) return fail(where + ".radius", "must not be negative");
    }
    if (j.contains("points")) {
      const json& pts = j["points"];
      if (!pts.is_array()) return fail(where + ".points", "must be [[x, y], ...]");
      for (std::size_t i = 0; i < pts.size(); ++i) {
        Point p;
        if (!point(pts[i], where + ".points[" + std::to_string(i) + "]", p)) return false;
        s.points.push_back(p);
      }
    }
    if (j.contains("fill") && !paint(j["fill"], where + ".fill", s.fill)) return false;
    if (j.contains("stroke")) {
      if (!color(j["stroke"], where + ".stroke", s.stroke)) return false;
      s.strokeWidth = 1;
    }
    if (j.contains("strokeWidth")) {
      if (!number(j["strokeWidth"], where + ".strokeWidth", s.strokeWidth)) return false;
      if (s.strokeWidth < 0) return fail(where + ".strokeWidth", "must not be negative");
    }
    if (j.contains("text")) {
      if (s.kind != Shape::Kind::Text) return fail(where + ".text", "only a text shape has a text");
      if (!text(j["text"], where + ".text", s.text)) return false;
    }
    out = std::move(s);
    return true;
  }
};

std::string colorText(const Color& c) {
  auto channel = [](double v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  char buffer[16];
  if (channel(c.a) == 255)
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
  else
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", channel(c.a), channel(c.r), channel(c.g), channel(c.b));
  return buffer;
}

json pointJson(const Point& p) { return json::array({p.x, p.y}); }

json paintJson(const Paint& p) {
  if (p.kind == Paint::Kind::None) return "none";
  if (p.kind == Paint::Kind::Solid) return colorText(p.color);
  json g = json::object();
  g["type"] = p.kind == Paint::Kind::Linear ? "linear" : "radial";
  g["from"] = pointJson(p.from);
  g["to"] = pointJson(p.to);
  if (p.kind == Paint::Kind::Radial) {
    g["fromRadius"] = p.fromRadius;
    g["toRadius"] = p.toRadius;
  }
  json stops = json::array();
  for (const GradientStop& s : p.stops) stops.push_back(json::array({s.offset, colorText(s.color)}));
  g["stops"] = std::move(stops);
  return g;
}

json textAsJson(const TextSpec& t) {
  TextSpec defaults;
  json j = json::object();
  if (!t.key.empty()) j["key"] = t.key;
  if (!t.text.empty() || t.key.empty()) j["text"] = t.text;
  if (t.size != defaults.size) j["size"] = t.size;
  if (t.bold) j["bold"] = true;
  if (!(t.color == defaults.color)) j["color"] = colorText(t.color);
  if (t.align != TextAlign::Left) {
    for (const AlignName& n : kAligns)
      if (n.align == t.align) j["align"] = n.name;
  }
  if (t.multiline) j["multiline"] = true;
  if (!t.language.empty()) j["language"] = t.language;
  return j;
}

}  // namespace

std::string artFromJson(const nlohmann::json& json, VectorArt& out) {
  try {
    const nlohmann::json* shapes = &json;
    if (json.is_object()) {
      Reader r;
      if (!r.onlyFields(json, "art", {"shapes"})) return r.error;
      auto it = json.find("shapes");
      if (it == json.end()) return "art: \"shapes\" is missing";
      shapes = &*it;
    }
    if (!shapes->is_array()) return "art: must be an array of shapes";
    Reader r;
    VectorArt art;
    art.shapes.reserve(shapes->size());
    for (std::size_t i = 0; i < shapes->size(); ++i) {
      Shape s;
      if (!r.shape((*shapes)[i], "shape " + std::to_string(i), s)) return r.error;
      art.shapes.push_back(std::move(s));
    }
    out = std::move(art);
    return "";
  } catch (const std::exception& e) {
    return std::string("art: ") + e.what();
  }
}

std::string textFromJson(const nlohmann::json& json, TextSpec& out, std::string_view where) {
  try {
    Reader r;
    TextSpec t;
    if (!r.text(json, std::string(where), t)) return r.error;
    out = std::move(t);
    return "";
  } catch (const std::exception& e) {
    return std::string(where) + ": " + e.what();
  }
}

nlohmann::json textToJson(const TextSpec& text) { return textAsJson(text); }

std::string parseArt(std::string_view jsonText, VectorArt& out) {
  nlohmann::json doc = nlohmann::json::parse(jsonText.begin(), jsonText.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return "art: not valid JSON";
  return artFromJson(doc, out);
}

nlohmann::json artToJson(const VectorArt& art) {
  json shapes = json::array();
  for (const Shape& s : art.shapes) {
    json j = json::object();
    for (const KindName& k : kKinds)
      if (k.kind == s.kind) j["kind"] = k.name;
    bool pointed = s.kind == Shape::Kind::Polygon || s.kind == Shape::Kind::Polyline;
    if (!pointed || !(s.box == Rect{}))
      j["box"] = json::array({s.box.x, s.box.y, s.box.w, s.box.h});
    if (s.radius != 0) j["radius"] = s.radius;
    if (!s.points.empty() || pointed) {
      json pts = json::array();
      for (const Point& p : s.points) pts.push_back(pointJson(p));
      j["points"] = std::move(pts);
    }
    if (s.fill.kind != Paint::Kind::None) j["fill"] = paintJson(s.fill);
    if (!(s.stroke == Color{}) || s.strokeWidth > 0) j["stroke"] = colorText(s.stroke);
    if (j.contains("stroke") || s.strokeWidth != 0) j["strokeWidth"] = s.strokeWidth;
    if (s.kind == Shape::Kind::Text) j["text"] = textAsJson(s.text);
    shapes.push_back(std::move(j));
  }
  return shapes;
}

std::string writeArt(const VectorArt& art) { return artToJson(art).dump(); }

}  // namespace vr
