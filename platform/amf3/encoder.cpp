// AMF 3 encoder: writes one value and the graph it reaches into a growing buffer.
//
// The string and object reference tables of the format are kept as hash maps from
// what was written to its index: strings by their text, objects (arrays, objects,
// byte arrays) by their address. Dates take a slot in the object table too, as readers
// count them, but being values they are always written inline. Of the traits table
// only one entry is ever referenced: the traits of an anonymous dynamic object.
//
// The encoder refuses what the decoder would: each object-table entry carries its
// height once written (open while its members are written), so a reference to an
// open entry is a cycle, and a graph deeper than kMaxDepth, inline or through
// references, is refused too. Its own recursion therefore never goes deeper either.

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/amf3/amf3.h"
#include "platform/amf3/index_map.h"
#include "platform/amf3/markers.h"

namespace vr::amf3 {
namespace {

// Strings up to this length are found by hash; longer ones (cached pictures as
// Base64 text, say) only by length and then content, so a megabyte of text is never
// hashed just to learn that it is new.
constexpr std::size_t kHashedStringMax = 512;

std::uint64_t mix(std::uint64_t x) {
  x ^= x >> 32;
  x *= 0x9E3779B97F4A7C15ull;
  return x ^ (x >> 29);
}

// Keys are short ("inven12", "puz_solvd3"): up to 16 bytes they are hashed from two
// words, longer texts by the standard hash.
std::size_t hashText(std::string_view s) {
  const std::size_t n = s.size();
  if (n > 16) return std::hash<std::string_view>{}(s);
  std::uint64_t a = 0, b = 0;
  if (n >= 8) {
    std::memcpy(&a, s.data(), 8);
    std::memcpy(&b, s.data() + n - 8, 8);
  } else {
    for (std::size_t i = 0; i < n; ++i) a = (a << 8) | static_cast<unsigned char>(s[i]);
  }
  return mix(a ^ mix(b ^ n));
}

// The hash tables of the reference tables, kept from one encode to the next on the
// same thread so that they are not grown anew for every write of the settings file.
struct Tables {
  IndexMap<std::string_view> strings;
  IndexMap<const void*> objects;
  std::vector<std::uint32_t> heights;  // of each object-table entry, or kOpen
  std::unordered_map<std::size_t, std::vector<std::pair<const char*, std::uint32_t>>> longStrings;

  void clear() {
    strings.clear();
    objects.clear();
    heights.clear();
    longStrings.clear();
  }
};

// The height of an object-table entry whose members are still being written.
constexpr std::uint32_t kOpen = std::numeric_limits<std::uint32_t>::max();

class Encoder {
 public:
  Encoder(std::vector<std::uint8_t>& out, Tables& tables)
      : out_(out),
        strings_(tables.strings),
        objects_(tables.objects),
        heights_(tables.heights),
        longStrings_(tables.longStrings) {}

  // Writes `v`; returns its height (0 for anything but an array or object).
  std::uint32_t value(const Value& v) {
    switch (v.type()) {
      case Value::Type::Undefined:
        marker(Marker::Undefined);
        return 0;
      case Value::Type::Null:
        marker(Marker::Null);
        return 0;
      case Value::Type::Boolean:
        marker(v.asBool() ? Marker::True : Marker::False);
        return 0;
      case Value::Type::Integer:
        integer(v.asInteger());
        return 0;
      case Value::Type::Double:
        marker(Marker::Double);
        doubleBits(v.asDouble());
        return 0;
      case Value::Type::String:
        marker(Marker::String);
        string(v.asString());
        return 0;
      case Value::Type::Date:
        marker(Marker::Date);
        ++objectCount_;
        heights_.push_back(0);
        u29(1);
        doubleBits(v.asDate().ms);
        return 0;
      case Value::Type::ByteArray:
        byteArray(v.byteArrayPtr().get());
        return 0;
      case Value::Type::Array:
        return array(v.arrayPtr().get());
      case Value::Type::Object:
        return object(v.objectPtr().get());
    }
    return 0;
  }

 private:
  void marker(Marker m) { out_.push_back(static_cast<std::uint8_t>(m)); }

  void u29(std::uint32_t n) {
    if (n < 0x80) {
      out_.push_back(static_cast<std::uint8_t>(n));
    } else if (n < 0x4000) {
      out_.push_back(static_cast<std::uint8_t>((n >> 7) | 0x80));
      out_.push_back(static_cast<std::uint8_t>(n & 0x7F));
    } else if (n < 0x200000) {
      out_.push_back(static_cast<std::uint8_t>((n >> 14) | 0x80));
      out_.push_back(static_cast<std::uint8_t>(((n >> 7) & 0x7F) | 0x80));
      out_.push_back(static_cast<std::uint8_t>(n & 0x7F));
    } else {
      out_.push_back(static_cast<std::uint8_t>(((n >> 22) & 0x7F) | 0x80));
      out_.push_back(static_cast<std::uint8_t>(((n >> 15) & 0x7F) | 0x80));
      out_.push_back(static_cast<std::uint8_t>(((n >> 8) & 0x7F) | 0x80));
      out_.push_back(static_cast<std::uint8_t>(n & 0xFF));
    }
  }

  void doubleBits(double d) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
    for (int shift = 56; shift >= 0; shift -= 8) out_.push_back(static_cast<std::uint8_t>(bits >> shift));
  }

  void integer(std::int64_t i) {
    if (i < kIntegerMin || i > kIntegerMax) {
      marker(Marker::Double);
      doubleBits(static_cast<double>(i));
      return;
    }
    marker(Marker::Integer);
    u29(static_cast<std::uint32_t>(i) & kU29Max);
  }

  static std::uint32_t checkedLength(std::size_t n, const char* what) {
    if (n > kLengthMax) throw std::length_error(std::string(what) + " too long for AMF 3");
    return static_cast<std::uint32_t>(n);
  }

  // A string as a reference to an earlier equal one, or inline (and then numbered in
  // the string table, except the empty string, which is never in the table).
  void string(std::string_view s) {
    if (s.empty()) {
      u29(1);
      return;
    }
    const std::uint32_t index = stringCount_;
    if (index > kLengthMax) {
      // Past what a reference can name: stays inline.
    } else if (s.size() <= kHashedStringMax) {
      const std::uint32_t earlier = strings_.findOrAdd(s, hashText(s), index);
      if (earlier != IndexMap<std::string_view>::kAdded) {
        u29(earlier << 1);
        return;
      }
    } else {
      auto& sameLength = longStrings_[s.size()];
      for (const auto& [data, earlier] : sameLength) {
        if (std::memcmp(data, s.data(), s.size()) == 0) {
          u29(earlier << 1);
          return;
        }
      }
      sameLength.emplace_back(s.data(), index);
    }
    const std::uint32_t length = checkedLength(s.size(), "string");
    ++stringCount_;
    u29((length << 1) | 1);
    out_.insert(out_.end(), reinterpret_cast<const std::uint8_t*>(s.data()),
                reinterpret_cast<const std::uint8_t*>(s.data()) + s.size());
  }

  // Writes the reference and returns true when `p` was written before (its height in
  // `height`); otherwise numbers it in the object table with `height` and returns false.
  bool objectReference(const void* p, std::uint32_t& height) {
    if (objectCount_ > kLengthMax) {
      ++objectCount_;
      heights_.push_back(height);
      return false;
    }
    // Addresses are aligned and close together: the multiply spreads them over the
    // high bits, the shift brings those down to where the table looks.
    std::uint64_t hash = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)) * 0x9E3779B97F4A7C15ull;
    hash ^= hash >> 32;
    const std::uint32_t earlier = objects_.findOrAdd(p, hash, objectCount_);
    if (earlier != IndexMap<const void*>::kAdded) {
      if (heights_[earlier] == kOpen) throw std::invalid_argument("an array or object that holds itself (a cycle)");
      height = heights_[earlier];
      u29(earlier << 1);
      return true;
    }
    ++objectCount_;
    heights_.push_back(height);
    return false;
  }

  // Inline nesting, checked on the way down so that writing never recurses further.
  void enter() {
    if (++depth_ > kMaxDepth) tooDeep();
  }

  [[noreturn]] static void tooDeep() {
    throw std::invalid_argument("arrays and objects nest deeper than " + std::to_string(kMaxDepth));
  }

  // Ends the array or object numbered `entry`, whose deepest member is `deepest` high.
  std::uint32_t close(std::uint32_t entry, std::uint32_t deepest) {
    --depth_;
    const std::uint32_t height = deepest + 1;
    if (height > kMaxDepth) tooDeep();
    heights_[entry] = height;
    return height;
  }

  void byteArray(const std::vector<std::uint8_t>* bytes) {
    marker(Marker::ByteArray);
    std::uint32_t height = 0;
    if (objectReference(bytes, height)) return;
    u29((checkedLength(bytes->size(), "byte array") << 1) | 1);
    out_.insert(out_.end(), bytes->begin(), bytes->end());
  }

  std::uint32_t array(const Array* a) {
    marker(Marker::Array);
    const std::uint32_t entry = objectCount_;
    std::uint32_t height = kOpen;
    if (objectReference(a, height)) return height;
    enter();
    u29((checkedLength(a->dense.size(), "array") << 1) | 1);
    std::uint32_t deepest = 0;
    for (const auto& [key, v] : a->keyed) {
      if (key.empty()) throw std::invalid_argument("array with an empty key cannot be written in AMF 3");
      string(key);
      deepest = std::max(deepest, value(v));
    }
    u29(1);
    for (const Value& v : a->dense) deepest = std::max(deepest, value(v));
    return close(entry, deepest);
  }

  std::uint32_t object(const Object* o) {
    marker(Marker::Object);
    const std::uint32_t entry = objectCount_;
    std::uint32_t height = kOpen;
    if (objectReference(o, height)) return height;
    enter();
    std::uint32_t deepest = 0;
    const auto& entries = o->entries();
    // An empty key would end the dynamic members early, so the members up to the last
    // empty key are written as sealed members of inline traits of their own.
    std::size_t sealed = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].first.empty()) sealed = i + 1;
    }
    if (sealed == 0) {
      if (anonymousTraits_ < 0) {
        anonymousTraits_ = traitCount_++;
        u29(kObjectInline | kTraitsInline | kTraitsDynamic);
        u29(1);  // class name "": anonymous
      } else {
        u29((static_cast<std::uint32_t>(anonymousTraits_) << 2) | kObjectInline);
      }
    } else {
      ++traitCount_;
      u29((checkedLength(sealed, "object") << kSealedCountShift) | kObjectInline | kTraitsInline | kTraitsDynamic);
      u29(1);
      for (std::size_t i = 0; i < sealed; ++i) string(entries[i].first);
      for (std::size_t i = 0; i < sealed; ++i) deepest = std::max(deepest, value(entries[i].second));
    }
    for (std::size_t i = sealed; i < entries.size(); ++i) {
      string(entries[i].first);
      deepest = std::max(deepest, value(entries[i].second));
    }
    u29(1);  // end of dynamic members
    return close(entry, deepest);
  }

  std::vector<std::uint8_t>& out_;
  IndexMap<std::string_view>& strings_;
  IndexMap<const void*>& objects_;
  std::vector<std::uint32_t>& heights_;
  std::unordered_map<std::size_t, std::vector<std::pair<const char*, std::uint32_t>>>& longStrings_;
  std::uint32_t stringCount_ = 0;
  std::uint32_t objectCount_ = 0;
  std::int32_t traitCount_ = 0;
  std::int32_t anonymousTraits_ = -1;
  std::size_t depth_ = 0;
};

}  // namespace

void encode(const Value& v, std::vector<std::uint8_t>& out) {
  // The encoder calls out to nothing, so one set of tables per thread is never in use
  // twice at once.
  thread_local Tables tables;
  tables.clear();
  const std::size_t start = out.size();
  try {
    Encoder(out, tables).value(v);
  } catch (...) {
    out.resize(start);
    tables.clear();
    throw;
  }
  tables.clear();  // they hold views of `v`'s strings, which may go after this call
}

std::vector<std::uint8_t> encode(const Value& v) {
  std::vector<std::uint8_t> out;
  encode(v, out);
  return out;
}

}  // namespace vr::amf3
