// JSON text to and from dynamic values (objects keep their key order).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/value/value.h"

namespace vr::engine {

// The value of a JSON text, or nothing with `error` set.
std::optional<Value> parseJsonValue(std::string_view text, std::string* error);
// JSON text of a value; undefined and null become null, byte arrays and dates are not
// JSON and become null as well.
std::string toJsonText(const Value& value, bool pretty = false);

}  // namespace vr::engine
