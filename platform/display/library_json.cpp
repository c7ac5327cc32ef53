// Reading a symbol library from its JSON form (see symbol_library.h).
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/codec/base64.h"
#include "platform/display/symbol_library.h"
#include "platform/graphics/art_json.h"

namespace vr {

namespace {

using json = nlohmann::json;

constexpr int kMaxParamDepth = 32;

class Reader {
 public:
  explicit Reader(const LibraryOptions& options) : options_(options) {}
  std::vector<std::string> errors;

  void fail(const std::string& where, const std::string& what) { errors.push_back(where + what); }

  // Fields of `o` that are not in `allowed` are errors.
  void onlyFields(const json& o, const std::string& where, std::initializer_list<const char*> allowed) {
    for (auto it = o.begin(); it != o.end(); ++it) {
      bool known = false;
      for (const char* a : allowed) known = known || it.key() == a;
      if (!known) fail(where, "unknown field \"" + it.key() + "\"");
    }
  }

  bool number(const json& o, const char* key, double& out, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
      fail(where, std::string("\"") + key + "\" must be a number");
      return false;
    }
    out = it->get<double>();
    return true;
  }

  bool integer(const json& o, const char* key, int& out, const std::string& where, long long lo, long long hi) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_number_integer() || it->get<long long>() < lo || it->get<long long>() > hi) {
      fail(where, std::string("\"") + key + "\" must be a whole number " + std::to_string(lo) + ".." + std::to_string(hi));
      return false;
    }
    out = static_cast<int>(it->get<long long>());
    return true;
  }

  bool boolean(const json& o, const char* key, bool& out, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_boolean()) {
      fail(where, std::string("\"") + key + "\" must be true or false");
      return false;
    }
    out = it->get<bool>();
    return true;
  }

  bool string(const json& o, const char* key, std::string& out, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_string()) {
      fail(where, std::string("\"") + key + "\" must be a string");
      return false;
    }
    out = it->get<std::string>();
    return true;
  }

  bool box(const json& o, const char* key, Rect& out, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_array() || it->size() != 4) {
      fail(where, std::string("\"") + key + "\" must be [x, y, w, h]");
      return false;
    }
    double v[4];
    for (std::size_t i = 0; i < 4; ++i) {
      const json& n = (*it)[i];
      if (!n.is_number() || !std::isfinite(n.get<double>())) {
        fail(where, std::string("\"") + key + "\" must hold four numbers");
        return false;
      }
      v[i] = n.get<double>();
    }
    if (v[2] < 0 || v[3] < 0) {
      fail(where, std::string("\"") + key + "\" must not have a negative size");
      return false;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }

  Value toValue(const json& j, int depth, const std::string& where) {
    if (depth > kMaxParamDepth) {
      fail(where, "parameters nest too deep");
      return Value();
    }
    switch (j.type()) {
      case json::value_t::null: return Value::null();
      case json::value_t::boolean: return Value(j.get<bool>());
      case json::value_t::number_integer: return Value(static_cast<std::int64_t>(j.get<std::int64_t>()));
      case json::value_t::number_unsigned: {
        auto u = j.get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(INT64_MAX) ? Value(static_cast<std::int64_t>(u)) : Value(static_cast<double>(u));
      }
      case json::value_t::number_float: return Value(j.get<double>());
      case json::value_t::string: return Value(j.get<std::string>());
      case json::value_t::array: {
        Value a = Value::newArray();
        for (const json& x : j) a.array().dense.push_back(toValue(x, depth + 1, where));
        return a;
      }
      case json::value_t::object: {
        Value o = Value::newObject();
        for (auto it = j.begin(); it != j.end(); ++it) o.object().set(it.key(), toValue(it.value(), depth + 1, where));
        return o;
      }
      default: return Value();
    }
  }

  bool textSpec(const json& style, TextSpec& out, const std::string& where) {
    std::string err = textFromJson(style, out, "text");
    if (!err.empty()) {
      fail(where, err);
      return false;
    }
    return true;
  }

  void frames(const json& j, Placement& p, int total, const std::string& where) {
    if (j.is_number_integer()) {
      p.firstFrame = p.lastFrame = static_cast<int>(std::clamp<long long>(j.get<long long>(), -1, 1LL << 30));
    } else if (j.is_array() && j.size() == 2 && j[0].is_number_integer() && j[1].is_number_integer()) {
      p.firstFrame = static_cast<int>(std::clamp<long long>(j[0].get<long long>(), -1, 1LL << 30));
      p.lastFrame = static_cast<int>(std::clamp<long long>(j[1].get<long long>(), -1, 1LL << 30));
    } else {
      fail(where, "\"frames\" must be a frame number or [first, last]");
      p.firstFrame = 1;
      p.lastFrame = total;
    }
  }

  void placement(const json& c, Timeline& t, const std::string& where) {
    if (!c.is_object()) {
      fail(where, "must be an object");
      return;
    }
    onlyFields(c, where, {"symbol", "name", "frames", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible",
                          "keys", "params"});
    Placement p;
    p.lastFrame = t.totalFrames;
    if (!c.contains("symbol") || !c["symbol"].is_string())
      fail(where, "\"symbol\" (a symbol name) is required");
    else
      p.symbol = c["symbol"].get<std::string>();
    string(c, "name", p.name, where);
    if (c.contains("frames")) frames(c["frames"], p, t.totalFrames, where);
    number(c, "x", p.x, where);
    number(c, "y", p.y, where);
    number(c, "scaleX", p.scaleX, where);
    number(c, "scaleY", p.scaleY, where);
    number(c, "rotation", p.rotation, where);
    number(c, "alpha", p.alpha, where);
    boolean(c, "visible", p.visible, where);
    if (c.contains("params")) {
      if (!c["params"].is_object())
        fail(where, "\"params\" must be an object");
      else
        p.params = toValue(c["params"], 0, where);
    }
    if (c.contains("keys")) {
      if (!c["keys"].is_array()) {
        fail(where, "\"keys\" must be an array");
      } else {
        for (const json& k : c["keys"]) {
          if (!k.is_object()) {
            fail(where, "a key must be an object");
            continue;
          }
          onlyFields(k, where + "key: ", {"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible", "tween"});
          PropertyKey key;
          if (!k.contains("frame")) fail(where, "a key needs \"frame\"");
          integer(k, "frame", key.frame, where, -1, 1LL << 30);
          auto opt = [&](const char* name, std::optional<double>& out) {
            double v = 0;
            if (k.contains(name) && number(k, name, v, where)) out = v;
          };
          opt("x", key.x);
          opt("y", key.y);
          opt("scaleX", key.scaleX);
          opt("scaleY", key.scaleY);
          opt("rotation", key.rotation);
          opt("alpha", key.alpha);
          if (k.contains("visible")) {
            bool v = true;
            if (boolean(k, "visible", v, where)) key.visible = v;
          }
          boolean(k, "tween", key.tween, where);
          p.keys.push_back(key);
        }
      }
    }
    t.placements.push_back(std::move(p));
  }

  bool symbol(const std::string& name, const json& j, Symbol& s) {
    const std::string where = "symbol \"" + name + "\": ";
    std::size_t before = errors.size();
    s.name = name;
    if (!j.is_object()) {
      fail(where, "must be an object");
      return false;
    }
    std::string kind;
    if (!j.contains("kind") || !j["kind"].is_string()) {
      fail(where, "\"kind\" is required");
      return false;
    }
    kind = j["kind"].get<std::string>();
    if (kind == "clip") {
      s.kind = Symbol::Kind::Clip;
      onlyFields(j, where, {"kind", "class", "frames", "labels", "art", "children"});
      string(j, "class", s.className, where);
      auto t = std::make_shared<Timeline>();
      integer(j, "frames", t->totalFrames, where, 1, options_.limits.maxFrames);
      if (j.contains("labels")) {
        if (!j["labels"].is_object()) {
          fail(where, "\"labels\" must map names to frames");
        } else {
          for (auto it = j["labels"].begin(); it != j["labels"].end(); ++it) {
            if (!it->is_number_integer()) {
              fail(where, "label \"" + it.key() + "\" must be a frame number");
              continue;
            }
            t->labels.push_back({it.key(), static_cast<int>(std::clamp<long long>(it->get<long long>(), -1, 1LL << 30))});
          }
          std::stable_sort(t->labels.begin(), t->labels.end(),
                           [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
        }
      }
      if (j.contains("art")) {
        std::string err = artFromJson(j["art"], s.art);
        if (!err.empty()) fail(where, "art: " + err);
      }
      if (j.contains("children")) {
        if (!j["children"].is_array()) {
          fail(where, "\"children\" must be an array");
        } else {
          if (j["children"].size() > options_.limits.maxPlacements) {
            fail(where, "too many children");
          } else {
            std::size_t i = 0;
            for (const json& c : j["children"]) placement(c, *t, where + "child " + std::to_string(++i) + ": ");
          }
        }
      }
      s.timeline = std::move(t);
    } else if (kind == "shape") {
      s.kind = Symbol::Kind::Shape;
      onlyFields(j, where, {"kind", "art"});
      if (!j.contains("art")) {
        fail(where, "\"art\" is required");
      } else {
        std::string err = artFromJson(j["art"], s.art);
        if (!err.empty()) fail(where, "art: " + err);
      }
    } else if (kind == "text") {
      s.kind = Symbol::Kind::Text;
      onlyFields(j, where, {"kind", "box", "text", "input", "maxChars", "restrict"});
      box(j, "box", s.box, where);
      if (j.contains("text")) textSpec(j["text"], s.text, where);
      boolean(j, "input", s.input, where);
      integer(j, "maxChars", s.maxChars, where, 0, 1 << 20);
      string(j, "restrict", s.restrict, where);
    } else if (kind == "bitmap") {
      s.kind = Symbol::Kind::Bitmap;
      onlyFields(j, where, {"kind", "width", "height", "argb"});
      int w = 0, h = 0;
      integer(j, "width", w, where, 1, options_.limits.maxBitmapSide);
      integer(j, "height", h, where, 1, options_.limits.maxBitmapSide);
      // The Base64 text is decoded where it lies in the document, not copied out first.
      std::string_view text;
      if (auto a = j.find("argb"); a != j.end()) {
        if (a->is_string())
          text = a->get_ref<const std::string&>();
        else
          fail(where, "\"argb\" must be a string");
      }
      std::optional<std::vector<std::uint8_t>> decoded = base64Decode(text);
      if (w <= 0 || h <= 0) {
        fail(where, "a bitmap needs \"width\" and \"height\"");
      } else if (!decoded) {
        fail(where, "\"argb\" is not Base64");
      } else if (const std::vector<std::uint8_t>& bytes = *decoded;
                 bytes.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {
        fail(where, "\"argb\" holds " + std::to_string(bytes.size()) + " bytes, not " +
                        std::to_string(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) +
                        " (4 a pixel)");
      } else {
        auto data = std::make_shared<BitmapData>();
        data->width = w;
        data->height = h;
        data->argb.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (std::size_t i = 0; i < data->argb.size(); ++i)
          data->argb[i] = (std::uint32_t{bytes[4 * i]} << 24) | (std::uint32_t{bytes[4 * i + 1]} << 16) |
                          (std::uint32_t{bytes[4 * i + 2]} << 8) | std::uint32_t{bytes[4 * i + 3]};
        s.bitmap = std::move(data);
      }
    } else if (kind == "languageText") {
      s.kind = Symbol::Kind::LanguageText;
      onlyFields(j, where, {"kind", "class", "key", "box", "style", "byTile"});
      string(j, "class", s.className, where);
      box(j, "box", s.box, where);
      if (j.contains("style")) {
        if (!j["style"].is_object() || j["style"].contains("key") || j["style"].contains("text"))
          fail(where, "\"style\" must be a text style without \"key\" or \"text\"");
        else
          textSpec(j["style"], s.text, where);
      }
      if (!j.contains("key") || !j["key"].is_string())
        fail(where, "\"key\" (a string-table key) is required");
      else
        s.text.key = j["key"].get<std::string>();
      boolean(j, "byTile", s.byTile, where);
    } else if (kind == "scrollbar") {
      s.kind = Symbol::Kind::Scrollbar;
      onlyFields(j, where, {"kind", "width", "height", "thumbHeight"});
      s.width = 16;
      s.height = 400;
      s.thumbHeight = 60;
      number(j, "width", s.width, where);
      number(j, "height", s.height, where);
      number(j, "thumbHeight", s.thumbHeight, where);
    } else {
      fail(where, "unknown kind \"" + kind + "\"");
    }
    return errors.size() == before;
  }

 private:
  const LibraryOptions& options_;
};

// Turns the symbols of a parsed library, given in name order and each name once, into
// the library, or into the faults found.
class LibraryBuilder {
 public:
  explicit LibraryBuilder(const LibraryOptions& options)
      : options_(options), reader_(options), library_(std::make_shared<SymbolLibrary>(options)) {}

  // A member beside "symbols" (each name once, in name order).
  void otherMember(const std::string& name) {
    if (!options_.allowOtherMembers) reader_.fail("library: ", "unknown field \"" + name + "\"");
  }

  void symbol(const std::string& name, const json& value) {
    Symbol s;
    if (reader_.symbol(name, value, s)) library_->add(std::move(s));
  }

  LibraryLoad finish() {
    LibraryLoad out;
    out.errors = std::move(reader_.errors);
    if (out.errors.empty()) out.errors = library_->validate();
    if (out.errors.empty()) out.library = std::move(library_);
    return out;
  }

 private:
  const LibraryOptions& options_;
  Reader reader_;
  std::shared_ptr<SymbolLibrary> library_;
};

LibraryLoad refused(std::string why) {
  LibraryLoad out;
  out.errors.push_back(std::move(why));
  return out;
}

const char* const kNotJson = "the library is not valid JSON";
const char* const kNoSymbols = "the library must be an object with \"symbols\"";

std::string tooManySymbols(std::size_t count) { return "too many symbols: " + std::to_string(count); }

// ---- the fast path: simdjson ----

// Nesting that the fast path reads; a deeper text is read by the whole-document path.
constexpr std::size_t kFastMaxDepth = 512;

// A simdjson value as the nlohmann value that nlohmann's own parser would make of the
// same text: a non-negative integer is unsigned, and a key given twice keeps its last
// value.
json toJson(simdjson::dom::element e) {
  switch (e.type()) {
    case simdjson::dom::element_type::ARRAY: {
      simdjson::dom::array items = e.get_array().value_unsafe();
      json out = json::array();
      auto& list = out.get_ref<json::array_t&>();
      list.reserve(items.size());
      for (simdjson::dom::element item : items) list.push_back(toJson(item));
      return out;
    }
    case simdjson::dom::element_type::OBJECT: {
      simdjson::dom::object fields = e.get_object().value_unsafe();
      json out = json::object();
      auto& members = out.get_ref<json::object_t&>();
      for (simdjson::dom::key_value_pair m : fields) members.insert_or_assign(std::string(m.key), toJson(m.value));
      return out;
    }
    case simdjson::dom::element_type::INT64: {
      std::int64_t v = e.get_int64().value_unsafe();
      return v >= 0 ? json(static_cast<std::uint64_t>(v)) : json(v);
    }
    case simdjson::dom::element_type::UINT64: return json(e.get_uint64().value_unsafe());
    case simdjson::dom::element_type::DOUBLE: return json(e.get_double().value_unsafe());
    case simdjson::dom::element_type::STRING: return json(std::string(e.get_string().value_unsafe()));
    case simdjson::dom::element_type::BOOL: return json(e.get_bool().value_unsafe());
    case simdjson::dom::element_type::NULL_VALUE: break;
  }
  return json(nullptr);
}

// The library read through simdjson, one symbol at a time (each made a small nlohmann
// value for the reader, then let go), or nothing when simdjson refuses the text.
std::optional<LibraryLoad> loadFast(std::string_view text, const LibraryOptions& options) {
  simdjson::dom::parser parser;
  if (parser.allocate(std::max<std::size_t>(text.size(), 1), kFastMaxDepth) != simdjson::SUCCESS) return std::nullopt;
  simdjson::dom::element root;
  if (parser.parse(text.data(), text.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
  simdjson::dom::object top;
  if (root.get(top) != simdjson::SUCCESS) return refused(kNoSymbols);
  // Members by name, the last of a repeated name counting, as in a whole-document read.
  using Member = std::pair<std::string_view, simdjson::dom::element>;
  auto byName = [](std::vector<Member>& list) {
    std::stable_sort(list.begin(), list.end(), [](const Member& a, const Member& b) { return a.first < b.first; });
    auto last = std::unique(list.rbegin(), list.rend(), [](const Member& a, const Member& b) { return a.first == b.first; });
    list.erase(list.begin(), last.base());
  };
  std::vector<Member> members;
  for (simdjson::dom::key_value_pair m : top) members.emplace_back(m.key, m.value);
  byName(members);
  auto found = std::find_if(members.begin(), members.end(), [](const Member& m) { return m.first == "symbols"; });
  simdjson::dom::object symbolsObject;
  if (found == members.end() || found->second.get(symbolsObject) != simdjson::SUCCESS) return refused(kNoSymbols);
  std::vector<Member> symbols;
  symbols.reserve(symbolsObject.size());
  for (simdjson::dom::key_value_pair m : symbolsObject) symbols.emplace_back(m.key, m.value);
  byName(symbols);
  if (symbols.size() > options.limits.maxSymbols) return refused(tooManySymbols(symbols.size()));

  LibraryBuilder builder(options);
  for (const Member& m : members)
    if (m.first != "symbols") builder.otherMember(std::string(m.first));
  for (const Member& m : symbols) builder.symbol(std::string(m.first), toJson(m.second));
  return builder.finish();
}

// ---- the whole-document path: nlohmann, for what simdjson refuses ----

LibraryLoad loadWhole(std::string_view text, const LibraryOptions& options) {
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) return refused(kNotJson);
  if (!doc.is_object()) return refused(kNoSymbols);
  auto symbols = doc.find("symbols");
  if (symbols == doc.end() || !symbols->is_object()) return refused(kNoSymbols);
  if (symbols->size() > options.limits.maxSymbols) return refused(tooManySymbols(symbols->size()));
  LibraryBuilder builder(options);
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "symbols") builder.otherMember(it.key());
  for (auto it = symbols->begin(); it != symbols->end(); ++it) builder.symbol(it.key(), it.value());
  return builder.finish();
}

}  // namespace

// simdjson reads a library many times faster than nlohmann's parser, and the reader
// sees one small nlohmann value per symbol rather than the whole document. A text that
// simdjson refuses (invalid, or valid but outside what it reads: a byte order mark, an
// integer too long for 64 bits, very deep nesting) is read again whole by nlohmann,
// whose verdict stands, so both paths give the same outcome.
LibraryLoad loadLibrary(std::string_view text, LibraryOptions options) {
  if (text.size() > options.limits.maxJsonBytes)
    return refused("the library is " + std::to_string(text.size()) + " bytes, more than " +
                   std::to_string(options.limits.maxJsonBytes));
  try {
    if (std::optional<LibraryLoad> fast = loadFast(text, options)) return std::move(*fast);
    return loadWhole(text, options);
  } catch (const std::exception& e) {
    return refused(std::string("the library could not be read: ") + e.what());
  }
}

}  // namespace vr
