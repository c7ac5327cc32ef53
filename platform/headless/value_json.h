// A dynamic value as one line of JSON, for the driver's `settings` command and its
// replies. Undefined and null are null, a date is {"date": ms}, a byte array is
// {"bytes": length}, a non-finite number is null, and an object or array met again
// inside itself is written as the text "[circular]" so a cycle cannot loop.
#pragma once

#include <string>

#include "platform/value/value.h"

namespace vr::headless {

std::string toJson(const Value& value);

// A text as a JSON string literal (quotes included).
std::string jsonString(const std::string& text);

}  // namespace vr::headless
