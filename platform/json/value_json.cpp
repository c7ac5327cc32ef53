/*
 * Turns JSON text into dynamic values and dynamic values back into JSON text, going through an
 * ordered nlohmann document both ways so that keys keep their order. Reading is one recursive
 * walk, fromJson, under a parse whose exceptions end in parseJsonValue. Writing uses a JsonWriter
 * made afresh for one toJsonText call: write, member and the enter/leave pair recurse together and
 * share its record of which arrays and objects are open, met before, or repeated.
 */
#include "platform/json/value_json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace vr {
namespace {

using json = nlohmann::ordered_json;

// Recurses with the depth of the value, the top being 0, so a value at depth 1000 is still read
// and one at 1001 becomes null.
Value fromJson(const json& j, int depth) {
  if (depth > kJsonMaxDepth) return Value::null();
  switch (j.type()) {
    case json::value_t::boolean:
      return Value(j.get<bool>());
    case json::value_t::number_integer:
      return Value(j.get<std::int64_t>());
    case json::value_t::number_unsigned: {
      auto u = j.get<std::uint64_t>();
      // Integers are held as signed 64-bit: 9223372036854775807 still fits, while
      // 9223372036854775808 would turn negative in the cast and so becomes a double. Larger ones
      // may lose their last digits that way.
      if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return Value(static_cast<double>(u));
      }
      return Value(static_cast<std::int64_t>(u));
    }
    case json::value_t::number_float:
      return Value(j.get<double>());
    case json::value_t::string:
      return Value(j.get<std::string>());
    case json::value_t::array: {
      Value a = Value::newArray();
      for (const json& e : j) a.array().dense.push_back(fromJson(e, depth + 1));
      return a;
    }
    case json::value_t::object: {
      Value o = Value::newObject();
      for (auto it = j.begin(); it != j.end(); ++it) o.object().set(it.key(), fromJson(it.value(), depth + 1));
      return o;
    }
    default:
      return Value::null();
  }
}

// Writes a value as JSON. An object or array met again inside itself is a cycle; one
// met again elsewhere (shared) is written in full again while the repeats stay small.
class JsonWriter {
 public:
  json write(const Value& v, int depth) {
    if (depth > kJsonMaxDepth) return nullptr;
    switch (v.type()) {
      case Value::Type::Undefined:
      case Value::Type::Null:
        return nullptr;
      case Value::Type::Boolean:
        return v.asBool();
      case Value::Type::Integer:
        return v.asInteger();
      case Value::Type::Double:
        return std::isfinite(v.asDouble()) ? json(v.asDouble()) : json(nullptr);
      case Value::Type::String:
        return v.asString();
      case Value::Type::Date:
        return json{{"date", v.asDate().ms}};
      case Value::Type::ByteArray:
        return json{{"bytes", v.byteArray().size()}};
      case Value::Type::Array: {
        const Array& a = v.array();
        // A mark means enter opened nothing, so this return skips leave. Past this line leave must
        // be reached, or the node would stay open and a later meeting would read as a cycle.
        if (const char* mark = enter(&a)) return mark;
        json out;
        if (a.keyed.empty()) {
          out = json::array();
          for (const Value& e : a.dense) out.push_back(member({}, e, depth));
        } else {
          out = json::object();
          for (std::size_t i = 0; i < a.dense.size(); ++i) out[std::to_string(i)] = member({}, a.dense[i], depth);
          for (const auto& [k, e] : a.keyed) out[k] = member(k, e, depth);
        }
        leave(&a);
        return out;
      }
      case Value::Type::Object: {
        const Object& o = v.object();
        if (const char* mark = enter(&o)) return mark;
        json out = json::object();
        for (const auto& [k, e] : o) out[k] = member(k, e, depth);
        leave(&o);
        return out;
      }
    }
    return nullptr;
  }

 private:
  // Opens an array or object for writing, or gives the text that stands for it.
  const char* enter(const void* node) {
    // The cycle test comes first, since an open node is also in written_ and would otherwise pass
    // for a mere repeat.
    if (open_.count(node)) return "[circular]";
    const bool repeat = !written_.insert(node).second;
    if (repeat && repeatedSize_ >= kJsonMaxRepeatedSize) return "[shared]";
    open_.emplace(node, repeat);
    if (repeat) ++openRepeats_;
    return nullptr;
  }
  void leave(const void* node) {
    auto it = open_.find(node);
    // The flag stored by enter tells whether this node raised openRepeats_, so the count is back
    // at 0 once the outermost repeat closes.
    if (it->second) --openRepeats_;
    open_.erase(it);
  }
  json member(std::string_view key, const Value& e, int depth) {
    // Outside repeats nothing is counted. Inside one, a key of 4 bytes with a text of 3 adds 1 + 4
    // + 3 = 8; array elements pass an empty key.
    if (openRepeats_ > 0) repeatedSize_ += 1 + key.size() + (e.isString() ? e.asString().size() : 0);
    return write(e, depth + 1);
  }

  std::unordered_map<const void*, bool> open_;  // arrays and objects being written: a repeat?
  std::unordered_set<const void*> written_;     // every array and object met so far
  std::size_t openRepeats_ = 0;
  std::size_t repeatedSize_ = 0;  // of the members written inside repeats
};

}  // namespace

std::optional<Value> parseJsonValue(std::string_view text, std::string* error) {
  try {
    return fromJson(json::parse(text.begin(), text.end()), 0);
  } catch (const json::exception& e) {
    // The parser's message names the place of the fault.
    if (error != nullptr) *error = std::string("not valid JSON: ") + e.what();
    return std::nullopt;
  }
}

std::string toJsonText(const Value& value, bool pretty) {
  JsonWriter writer;
  // Without the replace handler, dump throws on a text that is not UTF-8. An indent of -1 asks for
  // a single line.
  return writer.write(value, 0).dump(pretty ? 2 : -1, ' ', false, json::error_handler_t::replace);
}

std::string jsonString(std::string_view text) {
  return json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace vr
