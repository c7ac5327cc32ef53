/*
 * Implements a dynamically typed value with script-style conversions and equality, and the ordered
 * keyed object beneath it. Conversions and comparisons switch on the stored type; containers sit
 * behind shared pointers, so identity is a pointer comparison. Array text goes through a bounded
 * joiner, and deep comparison carries a set of visited pairs so that cycles end. An object keeps
 * its entries in a vector in insertion order and, past a small size, a hash table of positions
 * into that vector, so whatever moves an entry must also renew the table.
 */
#include "platform/value/value.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

namespace vr {

// A null pointer is stored as Null, so that object() and its like are not left with an empty
// pointer to dereference.
Value::Value(ObjectPtr o) : v_(o ? decltype(v_){std::move(o)} : decltype(v_){Null{}}) {}
Value::Value(ArrayPtr a) : v_(a ? decltype(v_){std::move(a)} : decltype(v_){Null{}}) {}
Value::Value(ByteArrayPtr b) : v_(b ? decltype(v_){std::move(b)} : decltype(v_){Null{}}) {}

Value Value::newObject() { return Value(std::make_shared<Object>()); }
Value Value::newArray() { return Value(std::make_shared<Array>()); }
Value Value::newByteArray(std::vector<std::uint8_t> bytes) {
  return Value(std::make_shared<std::vector<std::uint8_t>>(std::move(bytes)));
}

namespace {

// Numeric text as the script runtime reads it: optional white space around a decimal
// or hexadecimal number; the empty text is 0; anything else is NaN.
double parseNumber(std::string_view s) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  if (s.empty()) return 0;
  bool negative = false;
  std::string_view body = s;
  if (body.front() == '+' || body.front() == '-') {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  if (body == "Infinity") return negative ? -INFINITY : INFINITY;
  // The sign is already off, so "-0x10" gives -16. A bare "0x" is too short for this branch; the
  // decimal parser then stops at the x and the result is NaN.
  if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
    std::uint64_t n = 0;
    auto [p, ec] = std::from_chars(body.data() + 2, body.data() + body.size(), n, 16);
    if (ec != std::errc() || p != body.data() + body.size()) return NAN;
    return negative ? -static_cast<double>(n) : static_cast<double>(n);
  }
  // from_chars accepts a minus sign itself, so a second sign, as in "+-5", has to be refused here.
  if (body.empty() || body.front() == '+' || body.front() == '-') return NAN;
  double d = 0;
  auto [p, ec] = std::from_chars(body.data(), body.data() + body.size(), d);
  if (ec == std::errc::result_out_of_range) return negative ? -INFINITY : INFINITY;
  // The whole text must be used up: "12px" stops after the 12 and gives NaN.
  if (ec != std::errc() || p != body.data() + body.size()) return NAN;
  return negative ? -d : d;
}

std::string formatNumber(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  // Catches negative zero too, which would otherwise print as "-0".
  if (d == 0) return "0";
  // Whole numbers below 1e21 are written out in full: 1e20 becomes a 1 and twenty zeros, where
  // to_chars would pick the shorter "1e+20". At most 21 digits and a sign are needed, which fits
  // the buffer.
  if (std::abs(d) < 1e21 && d == std::floor(d)) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", d);
    return buf;
  }
  // Shortest text that reads back to the same double.
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, d);
  (void)ec;
  return std::string(buf, p);
}

// Joins an array's elements with "," as the script runtime does: an undefined or null
// element adds nothing, and so does an array met again inside itself (a cycle). A
// shared array is joined again wherever it is met, but only so far: once the text
// holds kMaxJoinedText characters, or kMaxJoinedElements elements were visited in all,
// the rest is left out, and so are arrays kMaxJoinedDepth deep inside each other; so
// a graph that shares its arrays many times over cannot make the text (or the time to
// make it) grow without bound.
class ArrayJoin {
 public:
  static constexpr std::size_t kMaxJoinedText = std::size_t{1} << 20;
  static constexpr std::size_t kMaxJoinedElements = std::size_t{1} << 16;
  static constexpr std::size_t kMaxJoinedDepth = 256;

  std::string text;

  void join(const Array& a) {
    // The open list holds the arrays being joined right now, outermost first, so finding this one
    // there means a cycle. An array holding 1, itself and 2 gives "1,,2".
    if (open_.size() >= kMaxJoinedDepth || std::find(open_.begin(), open_.end(), &a) != open_.end()) return;
    open_.push_back(&a);
    // The limits are tested between elements, so one long string element may still carry the text
    // past its limit.
    for (std::size_t i = 0; i < a.dense.size() && visited_ < kMaxJoinedElements && text.size() < kMaxJoinedText; ++i) {
      ++visited_;
      if (i) text += ',';
      const Value& e = a.dense[i];
      if (e.isArray()) {
        // Stays in the same joiner, so nested arrays share its counters and its open list;
        // toString() would start with fresh ones and never notice a cycle.
        join(e.array());
      } else if (e.isPresent()) {
        text += e.toString();
      }
    }
    open_.pop_back();
  }

 private:
  std::vector<const Array*> open_;
  std::size_t visited_ = 0;
};

}  // namespace

bool Value::toBoolean() const {
  switch (type()) {
    case Type::Undefined:
    case Type::Null:
      return false;
    case Type::Boolean:
      return asBool();
    case Type::Integer:
      return asInteger() != 0;
    case Type::Double:
      return asDouble() != 0 && !std::isnan(asDouble());
    case Type::String:
      return !asString().empty();
    // Dates and containers are true whatever they hold, an empty array included.
    default:
      return true;
  }
}

double Value::toNumber() const {
  switch (type()) {
    case Type::Undefined:
      return NAN;
    case Type::Null:
      return 0;
    case Type::Boolean:
      return asBool() ? 1 : 0;
    case Type::Integer:
      return static_cast<double>(asInteger());
    case Type::Double:
      return asDouble();
    case Type::String:
      return parseNumber(asString());
    case Type::Date:
      return asDate().ms;
    default:
      return NAN;
  }
}

std::int64_t Value::toInt() const {
  // Returned directly, because a detour through double would lose low bits above 2^53.
  if (isInteger()) return asInteger();
  double d = toNumber();
  if (std::isnan(d) || std::isinf(d)) return 0;
  d = std::trunc(d);
  // Just under 2^63 (about 9.223e18): casting a double outside the 64-bit range is undefined, so
  // larger magnitudes saturate instead. 1e19, for example, gives the largest integer.
  constexpr double lim = 9.2e18;
  if (d > lim) return std::numeric_limits<std::int64_t>::max();
  if (d < -lim) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(d);
}

std::string Value::toString() const {
  switch (type()) {
    case Type::Undefined:
      return "undefined";
    case Type::Null:
      return "null";
    case Type::Boolean:
      return asBool() ? "true" : "false";
    case Type::Integer:
      return std::to_string(asInteger());
    case Type::Double:
      return formatNumber(asDouble());
    case Type::String:
      return asString();
    case Type::Date:
      return formatNumber(asDate().ms);
    case Type::ByteArray:
      // The bytes are copied as they are, with no decoding or checking.
      return std::string(byteArray().begin(), byteArray().end());
    case Type::Array: {
      ArrayJoin j;
      j.join(array());
      return std::move(j.text);
    }
    case Type::Object:
      return "[object Object]";
  }
  return {};
}

Value Value::get(std::string_view key) const {
  if (isObject()) return object().get(key);
  // Only the keyed part is searched: get("0") does not reach the first dense element.
  if (isArray()) return array().keyed.get(key);
  return {};
}

// Can be const because the change goes to the shared container, not to the pointer held here;
// other copies of this value see it.
void Value::set(std::string_view key, Value v) const {
  if (isObject()) {
    object().set(key, std::move(v));
  } else if (isArray()) {
    array().keyed.set(key, std::move(v));
  }
}

bool Value::has(std::string_view key) const {
  if (isObject()) return object().has(key);
  if (isArray()) return array().keyed.has(key);
  return false;
}

bool Value::sameAs(const Value& other) const {
  if (type() != other.type()) return false;
  switch (type()) {
    case Type::Object:
      return objectPtr() == other.objectPtr();
    case Type::Array:
      return arrayPtr() == other.arrayPtr();
    case Type::ByteArray:
      return byteArrayPtr() == other.byteArrayPtr();
    default:
      // Primitives have no identity, so even two equal integers are not the same here.
      return false;
  }
}

bool Value::operator==(const Value& other) const {
  // Types are not converted: integer 1 and double 1.0 are unequal. A NaN double is also unequal to
  // itself, unlike in deepEquals().
  if (type() != other.type()) return false;
  switch (type()) {
    case Type::Object:
    case Type::Array:
    case Type::ByteArray:
      return sameAs(other);
    case Type::Double:
      return asDouble() == other.asDouble();
    default:
      return v_ == other.v_;
  }
}

namespace {

using Seen = std::set<std::pair<const void*, const void*>>;

bool deepEq(const Value& a, const Value& b, Seen& seen);

bool objectsEqual(const Object& a, const Object& b, Seen& seen) {
  if (a.size() != b.size()) return false;
  auto ia = a.begin();
  auto ib = b.begin();
  // The sizes match, so one end test serves both iterators. Entries are paired by position, so the
  // same keys in another order compare unequal.
  for (; ia != a.end(); ++ia, ++ib) {
    if (ia->first != ib->first || !deepEq(ia->second, ib->second, seen)) return false;
  }
  return true;
}

bool deepEq(const Value& a, const Value& b, Seen& seen) {
  if (a.type() != b.type()) return false;
  switch (a.type()) {
    case Value::Type::Object: {
      if (a.sameAs(b)) return true;
      // A pair met before is either still being compared further up or was found equal, since a
      // difference ends the whole comparison at once. Returning true here stops cycles and saves
      // repeating work on shared parts.
      if (!seen.insert({a.objectPtr().get(), b.objectPtr().get()}).second) return true;
      return objectsEqual(a.object(), b.object(), seen);
    }
    case Value::Type::Array: {
      if (a.sameAs(b)) return true;
      if (!seen.insert({a.arrayPtr().get(), b.arrayPtr().get()}).second) return true;
      const auto& da = a.array().dense;
      const auto& db = b.array().dense;
      if (da.size() != db.size()) return false;
      for (std::size_t i = 0; i < da.size(); ++i) {
        if (!deepEq(da[i], db[i], seen)) return false;
      }
      return objectsEqual(a.array().keyed, b.array().keyed, seen);
    }
    case Value::Type::ByteArray:
      return a.byteArray() == b.byteArray();
    case Value::Type::Double:
    case Value::Type::Date: {
      double x = a.isDate() ? a.asDate().ms : a.asDouble();
      double y = b.isDate() ? b.asDate().ms : b.asDouble();
      return x == y || (std::isnan(x) && std::isnan(y));
    }
    default:
      return a == b;
  }
}

}  // namespace

bool Value::deepEquals(const Value& other) const {
  Seen seen;
  return deepEq(*this, other, seen);
}

namespace {

// The standard library's string hash (keys may come from a downloaded package, so not
// a hash whose collisions are trivial to make), folded to the 32 bits a slot keeps.
std::uint32_t hashKey(std::string_view key) {
  const std::size_t h = std::hash<std::string_view>{}(key);
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

}  // namespace

// The 0 is a placeholder that the linear search ignores. A hash taken while there is no index must
// not be used to fill one later.
std::uint32_t Object::keyHash(std::string_view key) const { return slots_.empty() ? 0 : hashKey(key); }

Value Object::get(std::string_view key) const {
  const Value* v = find(key);
  return v ? *v : Value{};
}

std::size_t Object::position(std::string_view key, std::uint32_t hash) const {
  if (slots_.empty()) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].first == key) return i;
    return kNone;
  }
  // The table size is a power of two, so the mask does the work of a remainder.
  const std::size_t mask = slots_.size() - 1;
  // Probing moves on slot by slot and wraps round. It ends for an absent key only because the
  // table keeps free slots.
  for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
    const std::uint64_t slot = slots_[s];
    if (slot == 0) return kNone;
    const std::size_t at = static_cast<std::uint32_t>(slot) - 1;
    // Comparing the stored hashes first spares most string comparisons; the key still decides,
    // since different keys can share a hash.
    if ((slot >> 32) == hash && entries_[at].first == key) return at;
  }
}

// The pointer leads into the entry vector, so adding or erasing entries can invalidate it.
const Value* Object::find(std::string_view key) const {
  std::size_t i = position(key, keyHash(key));
  return i == kNone ? nullptr : &entries_[i].second;
}

void Object::indexEntry(std::size_t position, std::uint32_t hash) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t s = hash & mask;
  while (slots_[s] != 0) s = (s + 1) & mask;
  // Position 0 is stored as 1, so an occupied slot cannot look free even when its hash is 0. The
  // caller ensures that there is a free slot and that the entry is not indexed yet.
  slots_[s] = (std::uint64_t{hash} << 32) | static_cast<std::uint32_t>(position + 1);
}

void Object::rebuildIndex(std::size_t capacity) {
  // Nine entries ask for 18 slots and get 32; a capacity of 100 asks for 200 and gets 256.
  slots_.assign(std::max<std::size_t>(32, std::bit_ceil(std::max(capacity, entries_.size()) * 2)), 0);
  for (std::size_t i = 0; i < entries_.size(); ++i) indexEntry(i, hashKey(entries_[i].first));
}

void Object::growIndex() {
  std::vector<std::uint64_t> old = std::move(slots_);
  slots_.assign(old.size() * 2, 0);
  // The hashes are in the old slots: no key is hashed again.
  for (std::uint64_t slot : old)
    if (slot != 0) indexEntry(static_cast<std::uint32_t>(slot) - 1, static_cast<std::uint32_t>(slot >> 32));
}

void Object::reserve(std::size_t n) {
  entries_.reserve(n);
  // Once this has built a table, even an object with few entries is searched through it.
  if (n > kLinearLimit && slots_.size() < n * 2) rebuildIndex(n);
}

void Object::set(std::string_view key, Value v) {
  // Hashed once: the same hash finds the key and, when it is new, indexes it.
  const std::uint32_t hash = keyHash(key);
  if (std::size_t i = position(key, hash); i != kNone) {
    entries_[i].second = std::move(v);
    return;
  }
  entries_.emplace_back(std::string(key), std::move(v));
  if (slots_.empty()) {
    // The new entry is already in the vector, so the rebuild indexes it as well; going on to the
    // code below would index it twice.
    if (entries_.size() > kLinearLimit) rebuildIndex(0);  // it just outgrew its linear search
    return;
  }
  // With 32 slots, the 17th entry makes 34 > 32 and doubles the table to 64. Growing only carries
  // over the old slots, so the new entry is indexed after it.
  if (entries_.size() * 2 > slots_.size()) growIndex();
  indexEntry(entries_.size() - 1, hash);
}

bool Object::erase(std::string_view key) {
  std::size_t i = position(key, keyHash(key));
  if (i == kNone) return false;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
  // Positions after it have moved down by one: index them afresh.
  slots_.clear();
  // With 8 entries or fewer left, the table stays empty and the object goes back to linear search.
  if (entries_.size() > kLinearLimit) rebuildIndex(0);
  return true;
}

void Object::clear() {
  entries_.clear();
  // Left in place, the slots would point at entries that no longer exist.
  slots_.clear();
}

}  // namespace vr
