// Reading a symbol library from its JSON form (see symbol_library.h).
#include <cmath>
#include <initializer_list>
#include <map>
#include <set>
#include <nlohmann/json.hpp>
#include <string>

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

// Reads a library from the parse events of its text, one symbol at a time: each member
// of "symbols" is gathered into a small document of its own and read as soon as it is
// complete, so the text is never held whole as one document, and members beside
// "symbols" are passed over without being built. The outcome is the one a reading of
// the whole document would give: a member given twice counts by its last value, and
// faults are listed by symbol name.
class LibraryEvents final : public nlohmann::json_sax<json> {
 public:
  explicit LibraryEvents(const LibraryOptions& options)
      : options_(options), reader_(options), library_(std::make_shared<SymbolLibrary>(options)) {}

  bool null() override { return value(nullptr, Begins::Scalar); }
  bool boolean(bool v) override { return value(v, Begins::Scalar); }
  bool number_integer(number_integer_t v) override { return value(v, Begins::Scalar); }
  bool number_unsigned(number_unsigned_t v) override { return value(v, Begins::Scalar); }
  bool number_float(number_float_t v, const string_t&) override { return value(v, Begins::Scalar); }
  bool string(string_t& v) override { return value(std::move(v), Begins::Scalar); }
  bool binary(binary_t& v) override { return value(std::move(v), Begins::Scalar); }
  bool start_object(std::size_t) override { return value(json::value_t::object, Begins::Object); }
  bool start_array(std::size_t) override { return value(json::value_t::array, Begins::Array); }
  bool key(string_t& k) override {
    if (!stack_.empty()) {
      // As a whole-document reading does: a key given twice keeps its last value.
      slot_ = &stack_.back()->get_ref<json::object_t&>().try_emplace(std::move(k)).first->second;
    } else if (depth_ == 1 && topIsObject_) {
      if (k != "symbols" && !options_.allowOtherMembers) otherMembers_.insert(k);
      topKey_ = std::move(k);
    } else if (depth_ == 2 && inSymbols_) {
      symbolName_ = std::move(k);
    }
    return true;
  }
  bool end_object() override { return end(); }
  bool end_array() override { return end(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

  LibraryLoad finish(bool parsed) {
    LibraryLoad out;
    if (!parsed) {
      out.errors.push_back("the library is not valid JSON");
      return out;
    }
    if (!topIsObject_ || !symbolsIsObject_) {
      out.errors.push_back("the library must be an object with \"symbols\"");
      return out;
    }
    std::size_t count = library_->size() + uncounted_.size();
    for (const auto& [name, faults] : failed_)
      if (!library_->has(name)) ++count;
    if (count > options_.limits.maxSymbols) {
      out.errors.push_back("too many symbols: " + std::to_string(count));
      return out;
    }
    for (const std::string& name : otherMembers_) out.errors.push_back("library: unknown field \"" + name + "\"");
    for (auto& [name, faults] : failed_)
      out.errors.insert(out.errors.end(), std::make_move_iterator(faults.begin()), std::make_move_iterator(faults.end()));
    if (out.errors.empty()) out.errors = library_->validate();
    if (out.errors.empty()) out.library = std::move(library_);
    return out;
  }

 private:
  enum class Begins { Scalar, Object, Array };

  // A value begins: a whole scalar, or the start of a container.
  template <typename V>
  bool value(V&& v, Begins begins) {
    bool container = begins != Begins::Scalar;
    if (!stack_.empty()) {
      // Inside a symbol: the value joins its document.
      json& parent = *stack_.back();
      json* at = slot_;
      if (parent.is_array()) {
        auto& items = parent.get_ref<json::array_t&>();
        items.emplace_back(std::forward<V>(v));
        at = &items.back();
      } else {
        *slot_ = json(std::forward<V>(v));
      }
      if (container) stack_.push_back(at);
    } else if (depth_ == 0) {
      topIsObject_ = begins == Begins::Object;
    } else if (depth_ == 1 && topIsObject_) {
      if (topKey_ == "symbols") {
        // A later "symbols" replaces any read before it.
        symbolsIsObject_ = inSymbols_ = begins == Begins::Object;
        library_ = std::make_shared<SymbolLibrary>(options_);
        failed_.clear();
        uncounted_.clear();
      }
    } else if (depth_ == 2 && inSymbols_) {
      // A symbol begins. Past the symbol limit it is only counted, never built.
      if (library_->size() > options_.limits.maxSymbols) {
        if (!library_->has(symbolName_) && !failed_.contains(symbolName_)) uncounted_.insert(symbolName_);
      } else {
        root_ = json(std::forward<V>(v));
        if (container)
          stack_.push_back(&root_);
        else
          readSymbol();
      }
    }
    // Anything else lies inside a member other than "symbols", or inside a symbol past
    // the limit, and is passed over.
    if (container) ++depth_;
    return true;
  }

  bool end() {
    --depth_;
    if (!stack_.empty()) {
      stack_.pop_back();
      if (stack_.empty()) readSymbol();
    } else if (depth_ == 1) {
      inSymbols_ = false;  // a top-level member ends
    }
    return true;
  }

  // The symbol gathered in root_ is complete: read it, then let its document go.
  void readSymbol() {
    Symbol s;
    reader_.errors.clear();
    if (reader_.symbol(symbolName_, root_, s)) {
      library_->add(std::move(s));
      if (!failed_.empty()) failed_.erase(symbolName_);
    } else {
      failed_.insert_or_assign(symbolName_, std::move(reader_.errors));
    }
    root_ = json();
  }

  const LibraryOptions& options_;
  Reader reader_;
  std::shared_ptr<SymbolLibrary> library_;
  std::map<std::string, std::vector<std::string>, std::less<>> failed_;  // symbols refused, with why
  std::set<std::string, std::less<>> uncounted_;     // names met past the symbol limit
  std::set<std::string, std::less<>> otherMembers_;  // members beside "symbols" that are not allowed
  std::size_t depth_ = 0;                            // containers open
  bool topIsObject_ = false;
  bool symbolsIsObject_ = false;  // the last "symbols" is an object
  bool inSymbols_ = false;        // inside that object, directly or deeper
  std::string topKey_, symbolName_;
  // The symbol being gathered: its document, the containers open in it, and where the
  // value after a key goes.
  json root_;
  std::vector<json*> stack_;
  json* slot_ = nullptr;
};

}  // namespace

LibraryLoad loadLibrary(std::string_view text, LibraryOptions options) {
  if (text.size() > options.limits.maxJsonBytes) {
    LibraryLoad out;
    out.errors.push_back("the library is " + std::to_string(text.size()) + " bytes, more than " +
                         std::to_string(options.limits.maxJsonBytes));
    return out;
  }
  try {
    LibraryEvents events(options);
    bool parsed = json::sax_parse(text, &events);
    return events.finish(parsed);
  } catch (const std::exception& e) {
    LibraryLoad out;
    out.errors.push_back(std::string("the library could not be read: ") + e.what());
    return out;
  }
}

}  // namespace vr
