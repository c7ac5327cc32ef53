/*
 * Writes art and text styles as JSON and gives the reader templates in the header their view of an
 * nlohmann value. Reading runs from parseArt through artFromJson into artFromNode, which puts its
 * questions to JsonNode; writing runs from writeArt through artToJson to the helpers for points,
 * paints and text. Both directions share the tables of kind and alignment names. The writer leaves
 * out many default values, so its conditions must match what the reader assumes for a missing
 * field.
 */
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

using art_json_detail::AlignName;
using art_json_detail::kAligns;
using art_json_detail::KindName;
using art_json_detail::kKinds;

// Clamps each channel to 0..1 and rounds it to 8 bits, so 0.5 gives 127.5 and then 80 in hex.
// Alpha is written only when it rounds below 255: half-opaque red is #80FF0000, opaque red
// #FF0000.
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
  // The reader refuses radii on a linear gradient.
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
  // An empty text is left out only beside a key; with neither, the object still says "text": "".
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

bool JsonNode::isNull() const { return j_->is_null(); }
bool JsonNode::isBool() const { return j_->is_boolean(); }
bool JsonNode::isNumber() const { return j_->is_number(); }
bool JsonNode::isInteger() const { return j_->is_number_integer(); }
bool JsonNode::isString() const { return j_->is_string(); }
bool JsonNode::isArray() const { return j_->is_array(); }
bool JsonNode::isObject() const { return j_->is_object(); }
bool JsonNode::boolean() const { return j_->get<bool>(); }
double JsonNode::number() const { return j_->get<double>(); }
long long JsonNode::integer() const { return j_->get<long long>(); }
// Such a value would not fit the long long of integer(): 9223372036854775808 is true here, one
// less is false.
bool JsonNode::beyondInt64() const {
  return j_->is_number_unsigned() && j_->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX);
}
// A reference, not a copy, so the view stays good as long as the document's string does.
std::string_view JsonNode::string() const { return j_->get_ref<const std::string&>(); }
std::size_t JsonNode::size() const { return j_->size(); }
// Not bounds-checked: i must be below size().
JsonNode JsonNode::at(std::size_t i) const { return JsonNode((*j_)[i]); }

bool JsonNode::each(const std::function<bool(JsonNode, std::size_t)>& f) const {
  std::size_t i = 0;
  for (const json& item : *j_)
    if (!f(JsonNode(item), i++)) return false;
  return true;
}

std::optional<JsonNode> JsonNode::find(std::string_view key) const {
  if (!j_->is_object()) return std::nullopt;
  auto it = j_->find(key);
  if (it == j_->end()) return std::nullopt;
  return JsonNode(*it);
}

void JsonNode::eachKey(const std::function<void(std::string_view)>& f) const {
  for (auto it = j_->begin(); it != j_->end(); ++it) f(it.key());
}

void JsonNode::eachField(const std::function<void(std::string_view, JsonNode)>& f) const {
  for (auto it = j_->begin(); it != j_->end(); ++it) f(it.key(), JsonNode(it.value()));
}


std::string artFromJson(const nlohmann::json& json, VectorArt& out) { return artFromNode(JsonNode(json), out); }

std::string textFromJson(const nlohmann::json& json, TextSpec& out, std::string_view where) {
  return textFromNode(JsonNode(json), out, where);
}

nlohmann::json textToJson(const TextSpec& text) { return textAsJson(text); }

std::string parseArt(std::string_view jsonText, VectorArt& out) {
  // With exceptions off, bad text yields a discarded value instead of a throw.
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
    // A polygon or polyline drops an all-zero box; other kinds write theirs even then.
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
    // The reader sets a width of 1 when it meets a stroke, so a coloured stroke of width 0 must
    // write its 0 to be read back the same.
    if (j.contains("stroke") || s.strokeWidth != 0) j["strokeWidth"] = s.strokeWidth;
    if (s.kind == Shape::Kind::Text) j["text"] = textAsJson(s.text);
    shapes.push_back(std::move(j));
  }
  return shapes;
}

// dump throws on a string that is not valid UTF-8.
std::string writeArt(const VectorArt& art) { return artToJson(art).dump(); }

}  // namespace vr
