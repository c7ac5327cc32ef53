/*
 * Turns the drawings of a game source into symbols and the placements that show them. A drawing is
 * walked piece by piece: runs of raw shapes are brought to the full art form, have their colours
 * resolved and become one new symbol, while props get a symbol for each choice of colours, which
 * later uses share. Faults are collected in `errors` and the work goes on with a substitute value
 * or without the piece, so one pass can report many. `props`, `items` and `palette` must be filled
 * before drawing, because they are looked up as the pieces are read.
 */
#include "engine/package/source_context.h"

#include <cmath>
#include <cstdlib>
#include <regex>

namespace vr::engine {
namespace {

// Colour names every game may use; a game's palette adds to them or replaces them.
const std::map<std::string, std::string>& basePalette() {
  static const std::map<std::string, std::string> p = {
      {"white", "#FFFFFF"},     {"black", "#000000"},    {"dark", "#2C2C2C"},     {"grey", "#8A8A8A"},
      {"lightgrey", "#C8C8C8"}, {"red", "#C0392B"},      {"darkred", "#7B241C"},  {"green", "#27AE60"},
      {"darkgreen", "#1E6B3A"}, {"blue", "#2E86C1"},     {"darkblue", "#1B4F72"}, {"yellow", "#F4D03F"},
      {"orange", "#E67E22"},    {"purple", "#8E44AD"},   {"pink", "#E884B4"},     {"cyan", "#48C9B0"},
      {"brown", "#8B5A2B"},     {"wood", "#A0703C"},     {"darkwood", "#6B4423"}, {"lightwood", "#C89B62"},
      {"brass", "#C9A227"},     {"gold", "#E5B80B"},     {"silver", "#BFC5CC"},   {"iron", "#5D6D7E"},
      {"stone", "#9A9187"},     {"darkstone", "#6E665E"}, {"paper", "#F3E9D2"},   {"ink", "#1F2A44"},
      {"wall", "#B9A88E"},      {"darkwall", "#8C7B64"}, {"floor", "#7A5A3A"},    {"glass", "#AED6F1"},
      {"water", "#5DADE2"},     {"cloth", "#B03A5B"},    {"fire", "#F5B041"},     {"shadow", "#55000000"},
      {"clear", "#01000000"},   {"glow", "#8CFFD966"},   {"hot", "#FF5733"},      {"teal", "#138D75"},
  };
  return p;
}

bool isHexColour(const std::string& s) {
  // regex_match needs the whole text to fit, so seven digits, or a colour with something after it,
  // is refused.
  static const std::regex hex(R"(#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8}))");
  return std::regex_match(s, hex);
}

}  // namespace

std::vector<std::string> rangeNames(const std::string& entry) {
  // The stem is matched lazily so that all the digits before the dots go to the first number:
  // "a12..14" is stem "a" from 12 to 14. A greedy stem would take "a1" and count from 2.
  static const std::regex range(R"(([A-Za-z_][A-Za-z_0-9]*?)([0-9]+)\.\.([0-9]+))");
  std::smatch m;
  if (!std::regex_match(entry, m, range)) return {entry};
  int from = std::stoi(m[2].str()), to = std::stoi(m[3].str());
  // A range that runs backwards or stands for more than 1000 names is kept as one literal name,
  // with no fault reported here.
  if (to < from || to - from > 999) return {entry};
  std::vector<std::string> out;
  // The numbers are written afresh, so leading zeros are lost: "a08..10" gives a8, a9, a10.
  for (int k = from; k <= to; ++k) out.push_back(m[1].str() + std::to_string(k));
  return out;
}

// Only texts that are entries of a list are expanded. A text that is the value of an object's
// field, or `value` itself, stays as it is.
void expandRanges(Json& value) {
  if (value.is_object()) {
    for (auto& [k, v] : value.items()) expandRanges(v);
  } else if (value.is_array()) {
    // The list is rebuilt because one entry can become several. A list inside the list is expanded
    // in place and pushed as one entry, so the nesting is kept.
    Json out = Json::array();
    for (Json& v : value) {
      if (v.is_string()) {
        for (const std::string& n : rangeNames(v.get<std::string>())) out.push_back(n);
      } else {
        expandRanges(v);
        out.push_back(v);
      }
    }
    value = out;
  }
}

Json placement(const std::string& symbol, const std::string& name, double x, double y) {
  Json c = {{"symbol", symbol}};
  // An empty name and zero coordinates are left out, so a reader of the placement must take a
  // missing x or y as 0.
  if (!name.empty()) c["name"] = name;
  if (x != 0) c["x"] = x;
  if (y != 0) c["y"] = y;
  return c;
}

void SourceContext::addSymbol(const std::string& name, Json symbol, const std::string& where) {
  // The first symbol of a name is kept and the second dropped, so placements already made of that
  // name still show the same art.
  if (symbols.contains(name)) {
    fail(where, "makes the symbol \"" + name + "\" a second time (two members of one name?)");
    return;
  }
  symbols[name] = std::move(symbol);
}

std::string SourceContext::colour(const Json& c, const std::string& where) {
  if (!c.is_string()) {
    fail(where, "expected a colour");
    // After a fault a valid colour is still returned, so the caller can go on and find further
    // faults.
    return "#FF00FF";
  }
  std::string s = c.get<std::string>();
  if (s == "none" || isHexColour(s)) return s;
  // The game's own palette is asked before the base one, which lets a game replace a name such as
  // "red". The value found is returned as it stands: a palette entry that holds another colour
  // name is not looked up again.
  auto own = palette.find(s);
  if (own != palette.end()) return own->second;
  auto base = basePalette().find(s);
  if (base != basePalette().end()) return base->second;
  fail(where, "\"" + s + "\" is not a colour (\"#RRGGBB\", \"#AARRGGBB\" or a colour name)");
  return "#FF00FF";
}

Json SourceContext::resolveArt(const Json& art, const std::vector<std::string>& params, const std::string& where) {
  // Resolves "$k" to the k-th entry of `params`, counted from 1, and anything else as a plain
  // colour. The parameter goes through colour() too, so it may be a name: with params {"red",
  // "#112233"}, "$1" gives the palette's red and "$2" gives "#112233".
  auto resolveOne = [&](const Json& c, const std::string& w) -> Json {
    if (c.is_string()) {
      std::string s = c.get<std::string>();
      if (s.size() >= 2 && s[0] == '$') {
        // atoi gives 0 for "$x", and a negative number becomes a huge std::size_t. Both fall
        // outside 1 to params.size() and end in the fault.
        std::size_t k = static_cast<std::size_t>(std::atoi(s.c_str() + 1));
        if (k >= 1 && k <= params.size()) return colour(params[k - 1], w);
        fail(w, "no colour " + s + " is given");
        return "#FF00FF";
      }
    }
    return colour(c, w);
  };
  Json out = art;
  if (!out.is_array()) return out;
  for (std::size_t i = 0; i < out.size(); ++i) {
    Json& shape = out[i];
    if (!shape.is_object()) continue;
    std::string w = where + "[" + std::to_string(i) + "]";
    // A shape that has a "kind" is taken to be in the full form already, as are the shapes draw()
    // passes in. The short form is converted first, because the steps below look for colours where
    // the full form keeps them.
    if (!shape.contains("kind")) {
      Json plain = shapeOf(shape, w);
      if (plain.is_null())
        fail(w, "expected a shape (rect, roundRect, ellipse, polygon, polyline or text)");
      else
        shape = plain;
    }
    for (const char* key : {"fill", "stroke"}) {
      if (!shape.contains(key)) continue;
      Json& f = shape[key];
      // A fill or stroke with "stops" is a gradient: each stop is a pair whose second entry is the
      // colour. The rest of the object is left alone.
      if (f.is_object() && f.contains("stops") && f["stops"].is_array()) {
        for (Json& stop : f["stops"])
          if (stop.is_array() && stop.size() == 2) stop[1] = resolveOne(stop[1], w + "." + key);
      } else {
        f = resolveOne(f, w + "." + key);
      }
    }
    if (shape.contains("text") && shape["text"].is_object() && shape["text"].contains("color"))
      shape["text"]["color"] = resolveOne(shape["text"]["color"], w + ".text.color");
  }
  return out;
}

// On failure `out` may be partly written, for instance the first two numbers of [1, 2, "a", 4], so
// it must not be used after false.
bool SourceContext::box(const Json& v, double out[4], const std::string& where, bool two) {
  std::size_t n = two ? 2 : 4;
  if (!v.is_array() || v.size() != n) {
    fail(where, two ? "expected [x, y]" : "expected [x, y, w, h]");
    return false;
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (!v[i].is_number()) {
      fail(where, "expected numbers");
      return false;
    }
    out[i] = v[i].get<double>();
  }
  return true;
}

// Null without a fault means that the piece is no shape. The caller decides what follows:
// resolveArt() reports it, while draw() goes on to try a prop, an icon or a say. A piece already
// in the full form gives null as well.
Json SourceContext::shapeOf(const Json& piece, const std::string& where) {
  if (!piece.is_object()) return nullptr;
  static const char* boxKinds[] = {"rect", "roundRect", "ellipse"};
  for (const char* kind : boxKinds) {
    if (!piece.contains(kind)) continue;
    // The kind's own field becomes the box and the other fields are copied over: {"rect": [0, 0,
    // 40, 20], "fill": "red"} becomes {"kind": "rect", "box": [0, 0, 40, 20], "fill": "red"}.
    Json s = {{"kind", kind}, {"box", piece[kind]}};
    for (auto& [k, v] : piece.items())
      if (k != kind) s[k] = v;
    if (!s.contains("fill")) s["fill"] = "none";
    return s;
  }
  for (const char* kind : {"polygon", "polyline"}) {
    if (!piece.contains(kind)) continue;
    Json s = {{"kind", kind}, {"points", piece[kind]}};
    for (auto& [k, v] : piece.items())
      if (k != kind) s[k] = v;
    return s;
  }
  if (piece.contains("text") && piece["text"].is_string()) {
    // The flat fields of a text move into a nested "text" object, except for the box. They are
    // picked one by one, so a field not known here would be lost silently if the loop below did
    // not report it.
    Json t = {{"text", piece["text"]}, {"size", piece.value("size", 18.0)}, {"align", piece.value("align", std::string("center"))}};
    if (piece.contains("color")) t["color"] = piece["color"];
    if (piece.value("bold", false)) t["bold"] = true;
    if (piece.value("multiline", false)) t["multiline"] = true;
    for (auto& [k, v] : piece.items())
      if (k != "text" && k != "box" && k != "size" && k != "align" && k != "color" && k != "bold" && k != "multiline")
        fail(where + "." + k, "unknown field of a text");
    if (!piece.contains("box")) fail(where, "a text needs its box");
    // A missing box has been reported by now; the 10 by 10 box only keeps the shape complete.
    return {{"kind", "text"}, {"box", piece.value("box", Json::array({0, 0, 10, 10}))}, {"text", t}};
  }
  return nullptr;
}

std::string SourceContext::propSymbol(const std::string& name, const std::vector<std::string>& colours,
                                      const std::string& where) {
  if (!props.contains(name) || !props[name].is_object()) {
    fail(where, "there is no prop \"" + name + "\"");
    return "";
  }
  const Json& prop = props[name];
  std::vector<std::string> params;
  if (prop.contains("colors") && prop["colors"].is_array())
    for (const Json& c : prop["colors"])
      if (c.is_string()) params.push_back(c.get<std::string>());
  // The given colours replace the prop's defaults from the front, and extra ones are added:
  // defaults {red, blue} with {green} give {green, blue}.
  for (std::size_t i = 0; i < colours.size(); ++i) {
    if (i < params.size())
      params[i] = colours[i];
    else
      params.push_back(colours[i]);
  }
  // The name is made from the given colours alone, with "#" removed: prop "lamp" in {green,
  // #112233} is "prop_lamp~green~112233". Equal choices share one symbol, while spelling out a
  // default colour makes a second symbol of the same look.
  std::string symbol = "prop_" + name;
  for (const std::string& c : colours) symbol += "~" + (c[0] == '#' ? c.substr(1) : c);
  // Does not use addSymbol(), since meeting the name again is normal here and not a fault. Faults
  // in the art are reported against the prop, once for each symbol made.
  if (!symbols.contains(symbol))
    symbols[symbol] = {{"kind", "shape"}, {"art", resolveArt(prop.value("art", Json::array()), params, "prop \"" + name + "\".art")}};
  return symbol;
}

std::string SourceContext::takenFlag(int n, const std::string& where) {
  std::string key = std::to_string(n);
  if (!items.contains(key) || !items[key].is_object() || !items[key].contains("taken") || !items[key]["taken"].is_string()) {
    fail(where, "item " + key + " is not an item with a taken flag");
    return "";
  }
  return items[key]["taken"].get<std::string>();
}

std::vector<Json> SourceContext::draw(const Json& list, const std::string& prefix, const std::string& where,
                                      bool allowSay) {
  std::vector<Json> out;
  if (list.is_null()) return out;
  if (!list.is_array()) {
    fail(where, "expected a list of pieces");
    return out;
  }
  Json run = Json::array();
  // Ends the current run of shapes. It must happen before another kind of piece is placed, or the
  // stacking order would change: rect, ellipse, prop, rect gives art 1, the prop, art 2. The
  // counter belongs to the context and is not reset for each drawing, so two drawings with the
  // same prefix do not clash.
  auto flush = [&] {
    if (run.empty()) return;
    std::string sym = prefix + "_art" + std::to_string(++shapeCount_);
    addSymbol(sym, {{"kind", "shape"}, {"art", resolveArt(run, {}, where)}}, where);
    // Placed at 0, 0 because the shapes carry their own coordinates.
    out.push_back(placement(sym, "", 0, 0));
    run = Json::array();
  };
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& piece = list[i];
    std::string w = where + "[" + std::to_string(i) + "]";
    Json shape = shapeOf(piece, w);
    if (!shape.is_null()) {
      run.push_back(shape);
      continue;
    }
    if (!piece.is_object()) {
      fail(w, "expected a piece of a drawing");
      continue;
    }
    flush();
    if (piece.contains("prop")) {
      std::vector<std::string> colours;
      if (piece.contains("colors")) {
        if (piece["colors"].is_array())
          for (const Json& c : piece["colors"]) colours.push_back(c.is_string() ? c.get<std::string>() : "");
        else
          fail(w + ".colors", "expected a list of colours");
      }
      // Called for its faults alone. The names go on unresolved, since propSymbol() uses them in
      // the symbol's name.
      for (const std::string& c : colours) colour(c, w + ".colors");
      std::string name = piece["prop"].is_string() ? piece["prop"].get<std::string>() : "";
      std::string sym = propSymbol(name, colours, w);
      if (sym.empty()) continue;
      // The size the prop was drawn at, 100 by 100 unless it says otherwise. "box" stretches it to
      // fit: a 100 by 100 prop in [10, 20, 50, 200] gets scales 0.5 and 2. "at" keeps its
      // proportions.
      double pw = 100, ph = 100;
      const Json& prop = props[name];
      if (prop.contains("size") && prop["size"].is_array() && prop["size"].size() == 2) {
        pw = prop["size"][0].get<double>();
        ph = prop["size"][1].get<double>();
      }
      double x = 0, y = 0, sx = 1, sy = 1;
      if (piece.contains("box")) {
        double b[4];
        if (!box(piece["box"], b, w + ".box")) continue;
        x = b[0];
        y = b[1];
        sx = b[2] / pw;
        sy = b[3] / ph;
      } else if (piece.contains("at")) {
        double a[4];
        if (!box(piece["at"], a, w + ".at", true)) continue;
        x = a[0];
        y = a[1];
        sx = sy = piece.value("scale", 1.0);
      } else {
        fail(w, "a prop needs \"box\" or \"at\"");
        continue;
      }
      Json c = placement(sym, piece.value("name", std::string()), x, y);
      if (sx != 1) c["scaleX"] = sx;
      if (sy != 1) c["scaleY"] = sy;
      double rot = piece.value("rotation", 0.0);
      if (rot != 0) {
        // Turned about the centre of its box.
        double a = rot * 3.14159265358979323846 / 180, hw = pw * sx / 2, hh = ph * sy / 2;
        // Rotation turns the prop about its origin, the top left corner, so the origin is moved to
        // keep the centre in place. A 40 by 20 prop at 0, 0 turned by 90 degrees has hw = 20 and
        // hh = 10 and goes to (30, -10); its centre stays at (20, 10).
        c["x"] = x + hw - (hw * std::cos(a) - hh * std::sin(a));
        c["y"] = y + hh - (hw * std::sin(a) + hh * std::cos(a));
        c["rotation"] = rot;
      }
      if (piece.contains("alpha")) c["alpha"] = piece["alpha"];
      out.push_back(c);
    } else if (piece.contains("icon")) {
      double a[4];
      if (!piece["icon"].is_number_integer() || !piece.contains("at") || !box(piece["at"], a, w + ".at", true)) {
        fail(w, "an icon needs an item number and \"at\"");
        continue;
      }
      int n = piece["icon"].get<int>();
      // Called for the fault it reports when the item is unknown; the flag itself is not needed,
      // and the icon is placed either way.
      takenFlag(n, w);
      Json c = placement(iconSymbol(n), "", a[0], a[1]);
      double s = piece.value("scale", 1.0);
      if (s != 1) c["scaleX"] = c["scaleY"] = s;
      out.push_back(c);
    } else if (piece.contains("say")) {
      if (!allowSay) {
        fail(w, "a translated text stands only in a view's drawing");
        continue;
      }
      double b[4];
      if (!piece["say"].is_string() || !piece.contains("box") || !box(piece["box"], b, w + ".box")) {
        fail(w, "a translated text needs a text key and its box");
        continue;
      }
      Json c = {{"text", piece["say"]}, {"x", b[0]}, {"y", b[1]}, {"w", b[2]}, {"h", b[3]}, {"size", piece.value("size", 18.0)}};
      // The colour is resolved here because a translated text becomes an instance of its own and
      // does not pass through resolveArt().
      if (piece.contains("color")) c["color"] = colour(piece["color"], w + ".color");
      if (piece.value("multiline", false)) c["multiline"] = true;
      out.push_back(c);
    } else {
      fail(w, "a piece is a shape (rect, roundRect, ellipse, polygon, polyline, text), a prop, an icon or a say");
    }
  }
  // Shapes at the end of the list have no later piece to end their run.
  flush();
  return out;
}

}  // namespace vr::engine
