/*
 * Copies a tree by recursion, with one map for each deepCopy call that leads from a source object
 * or array to its copy.
 */
#include "platform/display/value_copy.h"

#include <unordered_map>

namespace vr {

namespace {

// Shared objects stay shared in the copy, and a cycle is copied as a cycle.
Value copy(const Value& v, std::unordered_map<const void*, Value>& done) {
  if (v.isObject()) {
    auto it = done.find(v.objectPtr().get());
    if (it != done.end()) return it->second;
    Value out = Value::newObject();
    // Entered before the fields are copied: an object that holds itself then finds this entry,
    // where otherwise the recursion would not end.
    done.emplace(v.objectPtr().get(), out);
    for (const auto& [k, x] : v.object()) out.object().set(k, copy(x, done));
    return out;
  }
  if (v.isArray()) {
    auto it = done.find(v.arrayPtr().get());
    if (it != done.end()) return it->second;
    Value out = Value::newArray();
    // Entered early for the same reason as an object.
    done.emplace(v.arrayPtr().get(), out);
    for (const Value& x : v.array().dense) out.array().dense.push_back(copy(x, done));
    for (const auto& [k, x] : v.array().keyed) out.array().keyed.set(k, copy(x, done));
    return out;
  }
  if (v.isByteArray()) return Value::newByteArray(v.byteArray());
  return v;
}

}  // namespace

Value deepCopy(const Value& v) {
  std::unordered_map<const void*, Value> done;
  return copy(v, done);
}

}  // namespace vr
