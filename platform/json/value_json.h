// Dynamic values to and from JSON text (objects keep their key order).
//
// Written as JSON: undefined and null are null, a non-finite number is null, a date is
// {"date": ms}, a byte array is {"bytes": length}, an array with a keyed part is an
// object of its indices and keys, and an object or array met again inside itself is
// the text "[circular]", so a cycle cannot loop. A text that is not UTF-8 has its
// broken bytes replaced.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/value/value.h"

namespace vr {

// The value of a JSON text, or nothing with `error` set. Values nested deeper than
// kJsonMaxDepth read as null.
std::optional<Value> parseJsonValue(std::string_view text, std::string* error);

// JSON text of a value: one line, or indented by two spaces when `pretty`. Values
// nested deeper than kJsonMaxDepth are written as null.
std::string toJsonText(const Value& value, bool pretty = false);

// A text as a JSON string literal (quotes included).
std::string jsonString(std::string_view text);

inline constexpr int kJsonMaxDepth = 1000;

}  // namespace vr
