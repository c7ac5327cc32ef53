// Dynamic values: the settings object, the per-game save records and the options
// object are trees of these. Objects, arrays and byte arrays are reference types:
// every copy of a Value that holds one names the same object, so a change made
// through one name is seen through all of them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vr {

class Value;
class Object;
class Array;

using ObjectPtr = std::shared_ptr<Object>;
using ArrayPtr = std::shared_ptr<Array>;
using ByteArrayPtr = std::shared_ptr<std::vector<std::uint8_t>>;

struct Undefined {
  bool operator==(const Undefined&) const = default;
};
struct Null {
  bool operator==(const Null&) const = default;
};
// A point in time, milliseconds since the Unix epoch (a value type, like a number).
struct Date {
  double ms = 0;
  bool operator==(const Date&) const = default;
};

class Value {
 public:
  enum class Type { Undefined, Null, Boolean, Integer, Double, String, Date, ByteArray, Array, Object };

  Value() = default;
  Value(Null) : v_(Null{}) {}
  Value(Undefined) : v_(Undefined{}) {}
  Value(bool b) : v_(b) {}
  Value(int i) : v_(static_cast<std::int64_t>(i)) {}
  Value(std::int64_t i) : v_(i) {}
  Value(double d) : v_(d) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(Date d) : v_(d) {}
  Value(ObjectPtr o);
  Value(ArrayPtr a);
  Value(ByteArrayPtr b);

  // A new empty object, array or byte array.
  static Value newObject();
  static Value newArray();
  static Value newByteArray(std::vector<std::uint8_t> bytes = {});
  static Value null() { return Value(Null{}); }

  Type type() const { return static_cast<Type>(v_.index()); }
  bool isUndefined() const { return type() == Type::Undefined; }
  bool isNull() const { return type() == Type::Null; }
  // Neither undefined nor null.
  bool isPresent() const { return !isUndefined() && !isNull(); }
  bool isBool() const { return type() == Type::Boolean; }
  bool isInteger() const { return type() == Type::Integer; }
  bool isDouble() const { return type() == Type::Double; }
  bool isNumber() const { return isInteger() || isDouble(); }
  bool isString() const { return type() == Type::String; }
  bool isDate() const { return type() == Type::Date; }
  bool isByteArray() const { return type() == Type::ByteArray; }
  bool isArray() const { return type() == Type::Array; }
  bool isObject() const { return type() == Type::Object; }

  // Exact accessors: the value must be of that type (checked; throws std::bad_variant_access).
  bool asBool() const { return std::get<bool>(v_); }
  std::int64_t asInteger() const { return std::get<std::int64_t>(v_); }
  double asDouble() const { return std::get<double>(v_); }
  const std::string& asString() const { return std::get<std::string>(v_); }
  Date asDate() const { return std::get<Date>(v_); }
  const ObjectPtr& objectPtr() const { return std::get<ObjectPtr>(v_); }
  const ArrayPtr& arrayPtr() const { return std::get<ArrayPtr>(v_); }
  const ByteArrayPtr& byteArrayPtr() const { return std::get<ByteArrayPtr>(v_); }
  Object& object() const { return *objectPtr(); }
  Array& array() const { return *arrayPtr(); }
  std::vector<std::uint8_t>& byteArray() const { return *byteArrayPtr(); }

  // Script-style conversions of any value: undefined, null, false, 0, NaN and "" are
  // false; numbers from numeric text ("3" is 3, anything else NaN, and 0 as int); an
  // array's text is its elements joined by "," (bounded: see value.cpp).
  bool toBoolean() const;
  double toNumber() const;
  std::int64_t toInt() const;
  std::string toString() const;

  // Member access on an object (or the keyed part of an array); undefined when this
  // is not an object or the key is absent. set() on a non-object does nothing.
  Value get(std::string_view key) const;
  void set(std::string_view key, Value v) const;
  bool has(std::string_view key) const;

  // True when both name the very same object, array or byte array.
  bool sameAs(const Value& other) const;
  // Deep structural equality (objects compared key by key in order). Cycles are not
  // followed: a pair already under comparison counts as equal.
  bool deepEquals(const Value& other) const;
  // Shallow equality: same type and primitive value, or the same reference.
  bool operator==(const Value& other) const;

 private:
  std::variant<Undefined, Null, bool, std::int64_t, double, std::string, Date, ByteArrayPtr, ArrayPtr,
               ObjectPtr>
      v_;
};

// A keyed object whose string keys keep their insertion order. Small objects (most of
// a save record's) are searched in order; larger ones keep a flat hashed index of
// entry positions, so a key is stored once and an insert allocates nothing per key.
class Object {
 public:
  using Entry = std::pair<std::string, Value>;

  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // The value under key, or undefined.
  Value get(std::string_view key) const;
  const Value* find(std::string_view key) const;
  bool has(std::string_view key) const { return find(key) != nullptr; }
  // Sets key; a new key goes to the end, an existing one keeps its place.
  void set(std::string_view key, Value v);
  // Removes key; the others keep their order. Returns whether it was there.
  bool erase(std::string_view key);
  void clear();
  // Makes room for `n` entries in all, in the index too.
  void reserve(std::size_t n);

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& entries() const { return entries_; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  // Objects of up to this many entries have no index.
  static constexpr std::size_t kLinearLimit = 8;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // The hash a look-up of `key` needs: none while there is no index.
  std::uint32_t keyHash(std::string_view key) const;
  std::size_t position(std::string_view key, std::uint32_t hash) const;
  void indexEntry(std::size_t position, std::uint32_t hash);
  // Indexes every entry afresh in a table with room for `capacity` entries at least.
  void rebuildIndex(std::size_t capacity);
  void growIndex();

  std::vector<Entry> entries_;
  // Open addressing over a power-of-two table kept at most half full: each slot holds
  // the key's hash in its high half and the entry's position + 1 in its low half, or 0
  // when free (so growing the table never hashes a key again). Empty while the object
  // is small.
  std::vector<std::uint64_t> slots_;
};

// An array: a dense part indexed 0..n-1 and a keyed part of string keys.
class Array {
 public:
  Array() = default;
  Array(const Array&) = delete;
  Array& operator=(const Array&) = delete;

  std::vector<Value> dense;
  Object keyed;
};

}  // namespace vr
