/*
 * Compares two value graphs node by node, and takes graphs apart so that cycles do not keep them
 * alive. sameGraph runs a GraphMatch, which pairs each container of one graph with its counterpart
 * in the other and builds the path to the first difference as it unwinds. releaseGraph walks
 * without recursion, collects every container once and only then empties them.
 */
#include "tests/support/value_graph.h"

#include <bit>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vr::test {
namespace {

// The address of the shared storage is the identity of a node; primitives have none and give null.
const void* nodeOf(const Value& v) {
  switch (v.type()) {
    case Value::Type::Object:
      return v.objectPtr().get();
    case Value::Type::Array:
      return v.arrayPtr().get();
    case Value::Type::ByteArray:
      return v.byteArrayPtr().get();
    default:
      return nullptr;
  }
}

// Comparing bits tells 0.0 from -0.0, which == would not; NaNs match whatever their payload.
bool sameNumber(double x, double y) {
  return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y) || (std::isnan(x) && std::isnan(y));
}

class GraphMatch {
 public:
  std::string why;

  bool same(const Value& a, const Value& b) {
    if (a.type() != b.type()) return differ("types differ");
    switch (a.type()) {
      case Value::Type::Double:
        return sameNumber(a.asDouble(), b.asDouble()) || differ(a.toString() + " != " + b.toString());
      case Value::Type::Date:
        return sameNumber(a.asDate().ms, b.asDate().ms) || differ("dates differ");
      case Value::Type::ByteArray:
      case Value::Type::Array:
      case Value::Type::Object:
        return sameNode(a, b);
      default:
        return a == b || differ(a.toString() + " != " + b.toString());
    }
  }

 private:
  bool differ(const std::string& what) {
    why = ": " + what;
    return false;
  }

  bool sameNode(const Value& a, const Value& b) {
    const void* na = nodeOf(a);
    const void* nb = nodeOf(b);
    // Both directions are looked up. If one graph holds two equal arrays where the other holds one
    // array twice, the second array is new to forward_, and only backward_ shows that its partner
    // is already taken.
    auto ia = forward_.find(na);
    auto ib = backward_.find(nb);
    if (ia != forward_.end() || ib != backward_.end()) {
      if (ia != forward_.end() && ia->second == nb && ib != backward_.end() && ib->second == na) return true;
      return differ("shared differently");
    }
    // The pair is recorded before the members are compared; otherwise a cycle would recurse for
    // ever.
    forward_.emplace(na, nb);
    backward_.emplace(nb, na);
    if (a.isByteArray()) return a.byteArray() == b.byteArray() || differ("byte arrays differ");
    if (a.isObject()) return sameMembers(a.object(), b.object());
    const auto& da = a.array().dense;
    const auto& db = b.array().dense;
    if (da.size() != db.size()) return differ("array lengths differ");
    for (std::size_t i = 0; i < da.size(); ++i) {
      if (!same(da[i], db[i])) return inside("/" + std::to_string(i));
    }
    return sameMembers(a.array().keyed, b.array().keyed);
  }

  bool sameMembers(const Object& a, const Object& b) {
    if (a.size() != b.size()) return differ("member counts differ");
    for (std::size_t i = 0; i < a.size(); ++i) {
      const auto& [ka, va] = a.entries()[i];
      const auto& [kb, vb] = b.entries()[i];
      if (ka != kb) return differ("key \"" + ka + "\" != \"" + kb + "\"");
      if (!same(va, vb)) return inside("/" + ka);
    }
    return true;
  }

  // Steps are put in front while the calls return, innermost first: ": types differ" becomes "/0:
  // types differ" and then "/list/0: types differ".
  bool inside(const std::string& step) {
    why = step + why;
    return false;
  }

  std::unordered_map<const void*, const void*> forward_, backward_;
};

}  // namespace

bool sameGraph(const Value& a, const Value& b, std::string* why) {
  GraphMatch m;
  if (m.same(a, b)) return true;
  if (why) *why = m.why.empty() ? "graphs differ" : m.why;
  return false;
}

void releaseGraph(const Value& v) {
  std::vector<Value> found;
  std::unordered_set<const void*> seen;
  std::vector<Value> todo{v};
  while (!todo.empty()) {
    Value cur = std::move(todo.back());
    todo.pop_back();
    if (!cur.isObject() && !cur.isArray()) continue;
    // A node already seen is skipped, which ends the walk on cycles and keeps each container in
    // the list once.
    if (!seen.insert(nodeOf(cur)).second) continue;
    const Object& members = cur.isObject() ? cur.object() : cur.array().keyed;
    for (const auto& [k, child] : members) todo.push_back(child);
    if (cur.isArray()) {
      for (const Value& child : cur.array().dense) todo.push_back(child);
    }
    found.push_back(std::move(cur));
  }
  // While found holds every container, clearing one cannot destroy another, so even a very deep
  // graph is freed without nested destructor calls.
  for (const Value& n : found) {
    if (n.isObject()) {
      n.object().clear();
    } else {
      n.array().dense.clear();
      n.array().keyed.clear();
    }
  }
}

}  // namespace vr::test
