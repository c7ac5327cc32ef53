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
  // Each unknown name once, in name order.
  template <class N>
  void onlyFields(const N& o, const std::string& where, std::initializer_list<std::string_view> allowed) {
    std::vector<std::string_view> unknown;
    o.eachKey([&](std::string_view name) {
      for (std::string_view a : allowed)
        if (name == a) return;
      unknown.push_back(name);
    });
    if (unknown.empty()) return;
    std::sort(unknown.begin(), unknown.end());
    unknown.erase(std::unique(unknown.begin(), unknown.end()), unknown.end());
    for (std::string_view name : unknown) fail(where, "unknown field \"" + std::string(name) + "\"");
  }

  template <class N>
  bool number(const N& o, const char* key, double& out, const std::string& where) {
    std::optional<N> it = o.find(key);
    if (!it) return true;
    if (!it->isNumber() || !std::isfinite(it->number())) {
      fail(where, std::string("\"") + key + "\" must be a number");
      return false;
    }
    out = it->number();
    return true;
  }

  template <class N>
  bool integer(const N& o, const char* key, int& out, const std::string& where, long long lo, long long hi) {
    std::optional<N> it = o.find(key);
    if (!it) return true;
    if (!it->isInteger() || it->integer() < lo || it->integer() > hi) {
      fail(where, std::string("\"") + key + "\" must be a whole number " + std::to_string(lo) + ".." + std::to_string(hi));
      return false;
    }
    out = static_cast<int>(it->integer());
    return true;
  }

  template <class N>
  bool boolean(const N& o, const char* key, bool& out, const std::string& where) {
    std::optional<N> it = o.find(key);
    if (!it) return true;
    if (!it->isBool()) {
      fail(where, std::string("\"") + key + "\" must be true or false");
      return false;
    }
    out = it->boolean();
    return true;
  }

  template <class N>
  bool string(const N& o, const char* key, std::string& out, const std::string& where) {
    std::optional<N> it = o.find(key);
    if (!it) return true;
    if (!it->isString()) {
      fail(where, std::string("\"") + key + "\" must be a string");
      return false;
    }
    out = std::string(it->string());
    return true;
  }

  template <class N>
  bool box(const N& o, const char* key, Rect& out, const std::string& where) {
    std::optional<N> it = o.find(key);
    if (!it) return true;
    if (!it->isArray() || it->size() != 4) {
      fail(where, std::string("\"") + key + "\" must be [x, y, w, h]");
      return false;
    }
    double v[4];
    bool numbers = it->each([&](const N& n, std::size_t i) {
      if (!n.isNumber() || !std::isfinite(n.number())) return false;
      v[i] = n.number();
      return true;
    });
    if (!numbers) {
      fail(where, std::string("\"") + key + "\" must hold four numbers");
      return false;
    }
    if (v[2] < 0 || v[3] < 0) {
      fail(where, std::string("\"") + key + "\" must not have a negative size");
      return false;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }

  // A non-negative whole number is read as nlohmann reads it: unsigned, kept whole while
  // it fits 64 signed bits.
  template <class N>
  Value toValue(const N& j, int depth, const std::string& where) {
    if (depth > kMaxParamDepth) {
      fail(where, "parameters nest too deep");
      return Value();
    }
    if (j.isNull()) return Value::null();
    if (j.isBool()) return Value(j.boolean());
    if (j.isInteger()) return j.beyondInt64() ? Value(j.number()) : Value(static_cast<std::int64_t>(j.integer()));
    if (j.isNumber()) return Value(j.number());
    if (j.isString()) return Value(std::string(j.string()));
    if (j.isArray()) {
      Value a = Value::newArray();
      j.each([&](const N& x, std::size_t) {
        a.array().dense.push_back(toValue(x, depth + 1, where));
        return true;
      });
      return a;
    }
    if (j.isObject()) {
      Value o = Value::newObject();
      j.eachField([&](std::string_view name, const N& x) { o.object().set(std::string(name), toValue(x, depth + 1, where)); });
      return o;
    }
    return Value();
  }

  template <class N>
  bool textSpec(const N& style, TextSpec& out, const std::string& where) {
    std::string err = textFromNode(style, out, "text");
    if (!err.empty()) {
      fail(where, err);
      return false;
    }
    return true;
  }

  template <class N>
  void frames(const N& j, Placement& p, int total, const std::string& where) {
    if (j.isInteger()) {
      p.firstFrame = p.lastFrame = static_cast<int>(std::clamp<long long>(j.integer(), -1, 1LL << 30));
    } else if (j.isArray() && j.size() == 2 && j.at(0).isInteger() && j.at(1).isInteger()) {
      p.firstFrame = static_cast<int>(std::clamp<long long>(j.at(0).integer(), -1, 1LL << 30));
      p.lastFrame = static_cast<int>(std::clamp<long long>(j.at(1).integer(), -1, 1LL << 30));
    } else {
      fail(where, "\"frames\" must be a frame number or [first, last]");
      p.firstFrame = 1;
      p.lastFrame = total;
    }
  }

  template <class N>
  void placement(const N& c, Timeline& t, const std::string& where) {
    if (!c.isObject()) {
      fail(where, "must be an object");
      return;
    }
    onlyFields(c, where, {"symbol", "name", "frames", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "visible",
                          "keys", "params"});
    Placement p;
    p.lastFrame = t.totalFrames;
    std::optional<N> symbolName = c.find("symbol");
    if (!symbolName || !symbolName->isString())
      fail(where, "\"symbol\" (a symbol name) is required");
    else
      p.symbol = std::string(symbolName->string());
    string(c, "name", p.name, where);
    if (std::optional<N> f = c.find("frames")) frames(*f, p, t.totalFrames, where);
    number(c, "x", p.x, where);
    number(c, "y", p.y, where);
    number(c, "scaleX", p.scaleX, where);
    number(c, "scaleY", p.scaleY, where);
    number(c, "rotation", p.rotation, where);
    number(c, "alpha", p.alpha, where);
    boolean(c, "visible", p.visible, where);
    if (std::optional<N> params = c.find("params")) {
      if (!params->isObject())
        fail(where, "\"params\" must be an object");
      else
        p.params = toValue(*params, 0, where);
    }
    if (std::optional<N> keys = c.find("keys")) {
      if (!keys->isArray()) {
        fail(where, "\"keys\" must be an array");
      } else {
        keys->each([&](const N& k, std::size_t) {
          if (!k.isObject()) {
            fail(where, "a key must be an object");
            return true;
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
          return true;
        });
      }
    }
    t.placements.push_back(std::move(p));
  }

  template <class N>
  bool symbol(const std::string& name, const N& j, Symbol& s) {
    const std::string where = "symbol \"" + name + "\": ";
    std::size_t before = errors.size();
    s.name = name;
    if (!j.isObject()) {
      fail(where, "must be an object");
      return false;
    }
    std::optional<N> kindNode = j.find("kind");
    if (!kindNode || !kindNode->isString()) {
      fail(where, "\"kind\" is required");
      return false;
    }
    const std::string_view kind = kindNode->string();
    if (kind == "clip") {
      s.kind = Symbol::Kind::Clip;
      onlyFields(j, where, {"kind", "class", "frames", "labels", "art", "children"});
      string(j, "class", s.className, where);
      auto t = std::make_shared<Timeline>();
      integer(j, "frames", t->totalFrames, where, 1, options_.limits.maxFrames);
      if (std::optional<N> labels = j.find("labels")) {
        if (!labels->isObject()) {
          fail(where, "\"labels\" must map names to frames");
        } else {
          labels->eachField([&](std::string_view label, const N& frame) {
            if (!frame.isInteger()) {
              fail(where, "label \"" + std::string(label) + "\" must be a frame number");
              return;
            }
            t->labels.push_back(
                {std::string(label), static_cast<int>(std::clamp<long long>(frame.integer(), -1, 1LL << 30))});
          });
          std::stable_sort(t->labels.begin(), t->labels.end(),
                           [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
        }
      }
      if (std::optional<N> art = j.find("art")) {
        std::string err = artFromNode(*art, s.art);
        if (!err.empty()) fail(where, "art: " + err);
      }
      if (std::optional<N> children = j.find("children")) {
        if (!children->isArray()) {
          fail(where, "\"children\" must be an array");
        } else if (children->size() > options_.limits.maxPlacements) {
          fail(where, "too many children");
        } else {
          t->placements.reserve(children->size());
          children->each([&](const N& c, std::size_t i) {
            placement(c, *t, where + "child " + std::to_string(i + 1) + ": ");
            return true;
          });
        }
      }
      s.timeline = std::move(t);
    } else if (kind == "shape") {
      s.kind = Symbol::Kind::Shape;
      onlyFields(j, where, {"kind", "art"});
      if (std::optional<N> art = j.find("art")) {
        std::string err = artFromNode(*art, s.art);
        if (!err.empty()) fail(where, "art: " + err);
      } else {
        fail(where, "\"art\" is required");
      }
    } else if (kind == "text") {
      s.kind = Symbol::Kind::Text;
      onlyFields(j, where, {"kind", "box", "text", "input", "maxChars", "restrict"});
      box(j, "box", s.box, where);
      if (std::optional<N> text = j.find("text")) textSpec(*text, s.text, where);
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
      if (std::optional<N> a = j.find("argb")) {
        if (a->isString())
          text = a->string();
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
      if (std::optional<N> style = j.find("style")) {
        if (!style->isObject() || style->contains("key") || style->contains("text"))
          fail(where, "\"style\" must be a text style without \"key\" or \"text\"");
        else
          textSpec(*style, s.text, where);
      }
      std::optional<N> key = j.find("key");
      if (!key || !key->isString())
        fail(where, "\"key\" (a string-table key) is required");
      else
        s.text.key = std::string(key->string());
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
      fail(where, "unknown kind \"" + std::string(kind) + "\"");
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

  template <class N>
  void symbol(const std::string& name, const N& value) {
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

// A node (see art_json.h) on a simdjson value, read as nlohmann's parser would read the
// same text: a whole number is unsigned when not negative, and of a name given twice in
// one object the last value counts.
class SimdNode {
 public:
  explicit SimdNode(simdjson::dom::element e) : e_(e), type_(e.type()) {}
  using Type = simdjson::dom::element_type;

  bool isNull() const { return type_ == Type::NULL_VALUE; }
  bool isBool() const { return type_ == Type::BOOL; }
  bool isInteger() const { return type_ == Type::INT64 || type_ == Type::UINT64; }
  bool isNumber() const { return isInteger() || type_ == Type::DOUBLE; }
  bool isString() const { return type_ == Type::STRING; }
  bool isArray() const { return type_ == Type::ARRAY; }
  bool isObject() const { return type_ == Type::OBJECT; }
  bool boolean() const { return e_.get_bool().value_unsafe(); }
  double number() const {
    switch (type_) {
      case Type::INT64: return static_cast<double>(e_.get_int64().value_unsafe());
      case Type::UINT64: return static_cast<double>(e_.get_uint64().value_unsafe());
      case Type::DOUBLE: return e_.get_double().value_unsafe();
      default: return 0;
    }
  }
  // As nlohmann's get<long long>, which wraps an unsigned value above INT64_MAX.
  long long integer() const {
    if (type_ == Type::UINT64) return static_cast<long long>(e_.get_uint64().value_unsafe());
    if (type_ == Type::INT64) return e_.get_int64().value_unsafe();
    return static_cast<long long>(number());
  }
  // simdjson keeps a whole number as unsigned only when it does not fit 64 signed bits.
  bool beyondInt64() const { return type_ == Type::UINT64; }
  std::string_view string() const { return e_.get_string().value_unsafe(); }

  std::size_t size() const {
    if (type_ == Type::ARRAY) {
      simdjson::dom::array a = array();
      std::size_t n = a.size();
      if (n < 0xFFFFFF) return n;  // simdjson's count saturates there: count by hand
      n = 0;
      for ([[maybe_unused]] simdjson::dom::element item : a) ++n;
      return n;
    }
    if (type_ == Type::OBJECT) {
      std::size_t n = 0;
      eachField([&](std::string_view, const SimdNode&) { ++n; });
      return n;
    }
    return 0;
  }
  SimdNode at(std::size_t i) const { return SimdNode(array().at(i).value_unsafe()); }
  template <class F>
  bool each(F&& f) const {
    std::size_t i = 0;
    for (simdjson::dom::element item : array())
      if (!f(SimdNode(item), i++)) return false;
    return true;
  }

  std::optional<SimdNode> find(std::string_view key) const {
    if (type_ != Type::OBJECT) return std::nullopt;
    std::optional<SimdNode> found;
    for (simdjson::dom::key_value_pair m : object())
      if (m.key == key) found.emplace(m.value);
    return found;
  }
  bool contains(std::string_view key) const { return find(key).has_value(); }
  template <class F>
  void eachKey(F&& f) const {
    for (simdjson::dom::key_value_pair m : object()) f(std::string_view(m.key));
  }
  template <class F>
  void eachMember(F&& f) const {
    for (simdjson::dom::key_value_pair m : object()) f(std::string_view(m.key), SimdNode(m.value));
  }
  template <class F>
  void eachField(F&& f) const {
    std::vector<std::pair<std::string_view, simdjson::dom::element>> fields;
    for (simdjson::dom::key_value_pair m : object()) fields.emplace_back(m.key, m.value);
    std::stable_sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < fields.size(); ++i)
      if (i + 1 == fields.size() || fields[i + 1].first != fields[i].first) f(fields[i].first, SimdNode(fields[i].second));
  }

 private:
  // Only called once the type is known.
  simdjson::dom::object object() const { return e_.get_object().value_unsafe(); }
  simdjson::dom::array array() const { return e_.get_array().value_unsafe(); }

  simdjson::dom::element e_;
  Type type_;
};

// The library read through simdjson, each symbol read where it lies in simdjson's
// document, or nothing when simdjson refuses the text.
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
  for (const Member& m : symbols) builder.symbol(std::string(m.first), SimdNode(m.second));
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
  for (auto it = symbols->begin(); it != symbols->end(); ++it) builder.symbol(it.key(), JsonNode(it.value()));
  return builder.finish();
}

}  // namespace

// simdjson reads a library many times faster than nlohmann's parser, and the readers
// work on its document in place rather than on a copy made of nlohmann values. A text that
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
