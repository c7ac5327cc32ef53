/*
 * Reads typed fields from a `Value` tree and appends each problem, with its path, to the caller's
 * error list instead of stopping, so one pass can report several. The single-value readers write
 * `out` only after the checks pass, so a default set beforehand survives an absent or bad field.
 * The required variants test for presence, then hand over to the optional ones.
 */
#include "engine/content/value_reader.h"

#include <cmath>

namespace vr::engine {

bool wholeNumber(const Value& v, long long& out) {
  if (v.isInteger()) {
    out = v.asInteger();
    return true;
  }
  if (v.isDouble()) {
    double d = v.asDouble();
    // The bound lies just under 2^53 (about 9.007e15), up to which a double holds whole numbers
    // exactly, and it keeps the cast below in range. 3.0 is accepted as 3; 3.5 is refused.
    if (!std::isfinite(d) || d != std::floor(d) || std::abs(d) > 9.0e15) return false;
    out = static_cast<long long>(d);
    return true;
  }
  return false;
}

std::string ValueReader::at(const std::string& where, std::string_view key) {
  // At the root `where` is empty and no dot is added: "views", then "views[3]", then
  // "views[3].back".
  return where.empty() ? std::string(key) : where + "." + std::string(key);
}

std::string ValueReader::at(const std::string& where, std::size_t index) {
  return where + "[" + std::to_string(index) + "]";
}

bool ValueReader::object(const Value& v, const std::string& where, std::initializer_list<std::string_view> known) {
  if (!v.isObject()) {
    error(where, "expected an object");
    return false;
  }
  for (const auto& [key, value] : v.object()) {
    bool ok = false;
    for (std::string_view k : known) ok = ok || k == key;
    // An unknown key is reported but does not make the result false, so the caller can still read
    // the known fields.
    if (!ok) error(at(where, key), "unknown key");
  }
  return true;
}

bool ValueReader::array(const Value& v, const std::string& where) {
  if (!v.isArray()) {
    error(where, "expected a list");
    return false;
  }
  return true;
}

void ValueReader::text(const Value& obj, std::string_view key, const std::string& where, std::string& out) {
  Value v = obj.get(key);
  if (v.isUndefined()) return;
  if (!v.isString()) {
    error(at(where, key), "expected a text");
    return;
  }
  out = v.asString();
}

void ValueReader::requireText(const Value& obj, std::string_view key, const std::string& where, std::string& out) {
  if (!obj.has(key)) {
    error(at(where, key), "missing");
    return;
  }
  text(obj, key, where, out);
}

void ValueReader::integer(const Value& obj, std::string_view key, const std::string& where, int& out, int min,
                          int max) {
  Value v = obj.get(key);
  if (v.isUndefined()) return;
  long long n = 0;
  if (!wholeNumber(v, n)) {
    error(at(where, key), "expected a whole number");
    return;
  }
  // The range is tested on the wide number before narrowing; 4294967297 is reported here rather
  // than possibly wrapping to 1 in an int.
  if (n < min || n > max) {
    error(at(where, key), "must be from " + std::to_string(min) + " to " + std::to_string(max));
    return;
  }
  out = static_cast<int>(n);
}

void ValueReader::requireInteger(const Value& obj, std::string_view key, const std::string& where, int& out, int min,
                                 int max) {
  if (!obj.has(key)) {
    error(at(where, key), "missing");
    return;
  }
  integer(obj, key, where, out, min, max);
}

void ValueReader::number(const Value& obj, std::string_view key, const std::string& where, double& out) {
  Value v = obj.get(key);
  if (v.isUndefined()) return;
  if (!v.isNumber() || !std::isfinite(v.toNumber())) {
    error(at(where, key), "expected a number");
    return;
  }
  out = v.toNumber();
}

void ValueReader::boolean(const Value& obj, std::string_view key, const std::string& where, bool& out) {
  Value v = obj.get(key);
  if (v.isUndefined()) return;
  if (!v.isBool()) {
    error(at(where, key), "expected true or false");
    return;
  }
  out = v.asBool();
}

void ValueReader::texts(const Value& obj, std::string_view key, const std::string& where,
                        std::vector<std::string>& out) {
  Value v = obj.get(key);
  if (v.isUndefined()) return;
  std::string here = at(where, key);
  if (!array(v, here)) return;
  // Clearing waits until the value is known to be a list: a present list, even an empty one,
  // replaces the default, while a value of another type leaves it alone.
  out.clear();
  const auto& dense = v.array().dense;
  for (std::size_t i = 0; i < dense.size(); ++i) {
    if (!dense[i].isString()) {
      error(at(here, i), "expected a text");
      // Reading goes on after a bad element: "a", 5, "b" gives "a" and "b" in `out` and one error
      // at index 1.
      continue;
    }
    out.push_back(dense[i].asString());
  }
}

}  // namespace vr::engine
