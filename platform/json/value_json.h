// Dynamic values to and from JSON text (objects keep their key order).
//
// Written as JSON: undefined and null are null, a non-finite number is null, a date is
// {"date": ms}, a byte array is {"bytes": length}, an array with a keyed part is an
// object of its indices and keys, and an object or array met again inside itself is
// the text "[circular]", so a cycle cannot loop. A text that is not UTF-8 has its
// broken bytes replaced.
//
// A shared object or array is written in full wherever it is met, while what is
// written again for such repeats stays within kJsonMaxRepeatedSize (a member counts
// one, plus the length of its key and of its text); past that, an object or array
// already written is the text "[shared]". So a graph that shares its parts many times
// over (each level holding the one below twice, say) gives text that grows with the
// graph, not with the number of its paths.
#pragma once

#include <cstddef>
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
inline constexpr std::size_t kJsonMaxRepeatedSize = std::size_t{1} << 16;

}  // namespace vr
