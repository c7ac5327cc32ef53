/*
 * Converts JSON text to a `Value` tree and back with two mirrored recursions, one for each
 * direction. `ordered_json` is used because the plain `json` type would sort object keys. Text
 * that does not parse yields no value, while nesting beyond the depth limit does not fail: the
 * part too deep becomes null.
 */
#include "engine/content/json_value.h"

#include <nlohmann/json.hpp>

namespace vr::engine {
namespace {

// Bounds the recursion in both directions. The root is depth 0, so a value inside 200 containers
// is still converted and one inside 201 becomes null.
constexpr int kMaxDepth = 200;

Value fromJson(const nlohmann::ordered_json& j, int depth) {
  if (depth > kMaxDepth) return Value::null();
  switch (j.type()) {
    case nlohmann::ordered_json::value_t::null:
      return Value::null();
    case nlohmann::ordered_json::value_t::boolean:
      return Value(j.get<bool>());
    case nlohmann::ordered_json::value_t::number_integer:
      return Value(static_cast<std::int64_t>(j.get<std::int64_t>()));
    case nlohmann::ordered_json::value_t::number_unsigned: {
      auto u = j.get<std::uint64_t>();
      // The library stores non-negative whole numbers as unsigned, so 5 comes this way too. Above
      // INT64_MAX a cast to signed would turn negative; such a number becomes a double instead and
      // may lose its low digits.
      if (u > static_cast<std::uint64_t>(INT64_MAX)) return Value(static_cast<double>(u));
      return Value(static_cast<std::int64_t>(u));
    }
    case nlohmann::ordered_json::value_t::number_float:
      return Value(j.get<double>());
    case nlohmann::ordered_json::value_t::string:
      return Value(j.get<std::string>());
    case nlohmann::ordered_json::value_t::array: {
      Value a = Value::newArray();
      for (const auto& e : j) a.array().dense.push_back(fromJson(e, depth + 1));
      return a;
    }
    case nlohmann::ordered_json::value_t::object: {
      Value o = Value::newObject();
      for (auto it = j.begin(); it != j.end(); ++it) o.object().set(it.key(), fromJson(it.value(), depth + 1));
      return o;
    }
    default:
      return Value::null();
  }
}

nlohmann::ordered_json toJson(const Value& v, int depth) {
  if (depth > kMaxDepth) return nullptr;
  switch (v.type()) {
    case Value::Type::Boolean:
      return v.asBool();
    case Value::Type::Integer:
      return v.asInteger();
    case Value::Type::Double:
      // JSON has no NaN or infinity; the library writes either one as null.
      return v.asDouble();
    case Value::Type::String:
      return v.asString();
    case Value::Type::Array: {
      auto a = nlohmann::ordered_json::array();
      for (const Value& e : v.array().dense) a.push_back(toJson(e, depth + 1));
      return a;
    }
    case Value::Type::Object: {
      auto o = nlohmann::ordered_json::object();
      for (const auto& [k, e] : v.object()) o[k] = toJson(e, depth + 1);
      return o;
    }
    default:
      return nullptr;
  }
}

}  // namespace

std::optional<Value> parseJsonValue(std::string_view text, std::string* error) {
  try {
    auto j = nlohmann::ordered_json::parse(text.begin(), text.end());
    return fromJson(j, 0);
  } catch (const std::exception& e) {
    // The caller may pass a null `error` when it only needs to know that parsing failed.
    if (error != nullptr) *error = std::string("not valid JSON: ") + e.what();
    return std::nullopt;
  }
}

std::string toJsonText(const Value& value, bool pretty) {
  // An indent of -1 puts everything on one line. The `replace` handler substitutes U+FFFD for
  // invalid UTF-8, where the library's default would throw.
  return toJson(value, 0).dump(pretty ? 2 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace vr::engine
