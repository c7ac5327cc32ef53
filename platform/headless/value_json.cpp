/*
 * Writes a Value as JSON on a single line by converting it recursively into a JSON tree and then
 * dumping that. The set of open containers travels down the recursion and stops cycles. Key order
 * is the order of insertion, since the tree is an ordered one.
 */
#include "platform/headless/value_json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace vr::headless {
namespace {

using json = nlohmann::ordered_json;

json convert(const Value& v, std::unordered_set<const void*>& open) {
  switch (v.type()) {
    case Value::Type::Undefined:
    case Value::Type::Null:
      return nullptr;
    case Value::Type::Boolean:
      return v.asBool();
    case Value::Type::Integer:
      return v.asInteger();
    case Value::Type::Double:
      // JSON has no NaN or infinity, so they become null.
      return std::isfinite(v.asDouble()) ? json(v.asDouble()) : json(nullptr);
    case Value::Type::String:
      return v.asString();
    case Value::Type::Date:
      return json{{"date", v.asDate().ms}};
    case Value::Type::ByteArray:
      return json{{"bytes", v.byteArray().size()}};
    case Value::Type::Array: {
      const void* key = v.arrayPtr().get();
      // The set holds only the containers being converted right now, so meeting one again means a
      // cycle. Erasing the key afterwards lets an array that is merely shared by two places be
      // written out in both.
      if (!open.insert(key).second) return "[circular]";
      const Array& a = v.array();
      json out;
      if (a.keyed.empty()) {
        out = json::array();
        for (const Value& e : a.dense) out.push_back(convert(e, open));
      } else {
        // JSON arrays have no named entries, so one keyed entry turns the whole array into an
        // object: dense 7, 8 with x = 9 gives {"0":7,"1":8,"x":9}.
        out = json::object();
        for (std::size_t i = 0; i < a.dense.size(); ++i) out[std::to_string(i)] = convert(a.dense[i], open);
        for (const auto& [k, e] : a.keyed) out[k] = convert(e, open);
      }
      open.erase(key);
      return out;
    }
    case Value::Type::Object: {
      const void* key = v.objectPtr().get();
      if (!open.insert(key).second) return "[circular]";
      json out = json::object();
      for (const auto& [k, e] : v.object()) out[k] = convert(e, open);
      open.erase(key);
      return out;
    }
  }
  return nullptr;
}

}  // namespace

std::string toJson(const Value& value) {
  std::unordered_set<const void*> open;
  // Invalid UTF-8 in a text is replaced rather than thrown out of the driver.
  return convert(value, open).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string jsonString(const std::string& text) {
  return json(text).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace vr::headless
