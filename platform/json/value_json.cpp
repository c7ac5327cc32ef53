#include "platform/json/value_json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace vr {
namespace {

using json = nlohmann::ordered_json;

Value fromJson(const json& j, int depth) {
  if (depth > kJsonMaxDepth) return Value::null();
  switch (j.type()) {
    case json::value_t::boolean:
      return Value(j.get<bool>());
    case json::value_t::number_integer:
      return Value(j.get<std::int64_t>());
    case json::value_t::number_unsigned: {
      auto u = j.get<std::uint64_t>();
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

// Objects and arrays being written: one met again inside itself is a cycle.
using OpenSet = std::unordered_set<const void*>;

json toJson(const Value& v, OpenSet& open, int depth) {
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
      const void* key = v.arrayPtr().get();
      if (!open.insert(key).second) return "[circular]";
      const Array& a = v.array();
      json out;
      if (a.keyed.empty()) {
        out = json::array();
        for (const Value& e : a.dense) out.push_back(toJson(e, open, depth + 1));
      } else {
        out = json::object();
        for (std::size_t i = 0; i < a.dense.size(); ++i) out[std::to_string(i)] = toJson(a.dense[i], open, depth + 1);
        for (const auto& [k, e] : a.keyed) out[k] = toJson(e, open, depth + 1);
      }
      open.erase(key);
      return out;
    }
    case Value::Type::Object: {
      const void* key = v.objectPtr().get();
      if (!open.insert(key).second) return "[circular]";
      json out = json::object();
      for (const auto& [k, e] : v.object()) out[k] = toJson(e, open, depth + 1);
      open.erase(key);
      return out;
    }
  }
  return nullptr;
}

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
  OpenSet open;
  return toJson(value, open, 0).dump(pretty ? 2 : -1, ' ', false, json::error_handler_t::replace);
}

std::string jsonString(std::string_view text) {
  return json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace vr
