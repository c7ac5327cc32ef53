// AMF 3 decoder: reads one value from a span of untrusted bytes.
//
// Every length and reference is checked against the bytes left and the tables read
// so far before anything is allocated; strings in the string table are views into
// the input, so only the strings that end up in the value are copied.
//
// The graph read is bounded however it is built. Each entry of the object table
// carries its height (the longest chain of arrays and objects from it, references
// included) once it is read whole, and "open" while its members are being read. A
// reference to an open entry names an array or object that holds it: a cycle, which
// is refused. A reference to a whole entry lends the reader its height, so a chain of
// references cannot build a graph deeper than the limit either. Every value returned
// is therefore acyclic and at most `maxDepth` deep, and so is every walk over it.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>

#include "platform/amf3/amf3.h"
#include "platform/amf3/markers.h"

namespace vr::amf3 {
namespace {

constexpr std::size_t kMinCopiedTextBudget = std::size_t{1} << 20;
// The height of an object-table entry whose members are still being read.
constexpr std::uint32_t kOpen = std::numeric_limits<std::uint32_t>::max();

class Decoder {
 public:
  Decoder(std::span<const std::uint8_t> bytes, const DecodeLimits& limits)
      : begin_(bytes.data()), p_(bytes.data()), end_(bytes.data() + bytes.size()), limits_(limits) {
    const std::size_t factor = limits.maxCopiedTextFactor;
    const std::size_t budget = factor != 0 && bytes.size() > SIZE_MAX / factor ? SIZE_MAX : bytes.size() * factor;
    copiedTextBudget_ = budget > kMinCopiedTextBudget ? budget : kMinCopiedTextBudget;
  }

  std::optional<Value> run(std::string* error) {
    Value root;
    bool ok = false;
    if (p_ == end_) {
      fail("the input is empty");
    } else if (value(root)) {
      if (p_ == end_) {
        ok = true;
      } else {
        fail("trailing bytes after the value: " + std::to_string(static_cast<std::size_t>(end_ - p_)));
      }
    }
    if (ok) return root;
    if (error) *error = std::move(error_);
    return std::nullopt;
  }

 private:
  struct Traits {
    std::vector<std::string_view> sealed;
    bool dynamic = false;
  };

  std::size_t offset() const { return static_cast<std::size_t>(p_ - begin_); }
  std::size_t remaining() const { return static_cast<std::size_t>(end_ - p_); }

  bool fail(std::string reason) {
    if (error_.empty()) error_ = std::move(reason);
    return false;
  }
  bool failAt(std::size_t at, const std::string& reason) { return fail(reason + " at byte " + std::to_string(at)); }
  bool truncated() { return fail("the input ends inside a value at byte " + std::to_string(offset())); }

  bool u29(std::uint32_t& n) {
    std::uint32_t r = 0;
    for (int i = 0; i < 3; ++i) {
      if (p_ == end_) return truncated();
      const std::uint8_t b = *p_++;
      if ((b & 0x80) == 0) {
        n = (r << 7) | b;
        return true;
      }
      r = (r << 7) | (b & 0x7F);
    }
    if (p_ == end_) return truncated();
    n = (r << 8) | *p_++;
    return true;
  }

  bool doubleBits(double& d) {
    if (remaining() < 8) return truncated();
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | p_[i];
    p_ += 8;
    d = std::bit_cast<double>(bits);
    return true;
  }

  // Counts text copied out of the string table against the budget.
  bool charge(std::size_t n) {
    copiedText_ += n;
    if (copiedText_ > copiedTextBudget_) {
      return fail("strings named by reference unfold to more than " + std::to_string(limits_.maxCopiedTextFactor) +
                  " times the input");
    }
    return true;
  }

  // Reads the U29 that opens a value kept in a reference table (`table` names it in
  // errors): a reference, whose index in `bits` is checked against `tableSize`, or an
  // inline value, with the bits after the flag in `bits`.
  bool tableHeader(const char* table, std::size_t tableSize, bool& reference, std::uint32_t& bits) {
    const std::size_t at = offset();
    std::uint32_t n = 0;
    if (!u29(n)) return false;
    reference = (n & 1) == 0;
    bits = n >> 1;
    if (reference && bits >= tableSize) {
      return failAt(at, std::string(table) + " reference " + std::to_string(bits) + " past the " + table +
                            " table of " + std::to_string(tableSize));
    }
    return true;
  }

  // A string, inline or by reference; `byReference` tells which.
  bool string(std::string_view& s, bool& byReference) {
    const std::size_t at = offset();
    std::uint32_t bits = 0;
    if (!tableHeader("string", strings_.size(), byReference, bits)) return false;
    if (byReference) {
      s = strings_[bits];
      return true;
    }
    const std::uint32_t length = bits;
    if (length > remaining()) {
      return failAt(at, "string of " + std::to_string(length) + " bytes longer than the input left");
    }
    s = std::string_view(reinterpret_cast<const char*>(p_), length);
    p_ += length;
    if (length > 0) strings_.push_back(s);  // the empty string is never in the table
    return true;
  }

  // The key of a member, as a view that lives as long as the input.
  bool key(std::string_view& s) {
    bool byReference = false;
    if (!string(s, byReference)) return false;
    return !byReference || charge(s.size());
  }

  // Reads the U29 that opens every object-table value: on a reference, `out` is the
  // value it names and `inlineBits` is unset; otherwise the bits after the flag.
  bool objectHeader(Value& out, std::optional<std::uint32_t>& inlineBits) {
    bool reference = false;
    std::uint32_t bits = 0;
    const std::size_t at = offset();
    if (!tableHeader("object", objects_.size(), reference, bits)) return false;
    if (reference) {
      if (heights_[bits] == kOpen) {
        return failAt(at,
                      "object reference " + std::to_string(bits) + " names an array or object that holds it (a cycle)");
      }
      out = objects_[bits];
      height_ = heights_[bits];
    } else {
      inlineBits = bits;
    }
    return true;
  }

  bool tooDeep() { return fail("arrays and objects nest deeper than " + std::to_string(limits_.maxDepth)); }

  // Inline nesting, checked on the way down so that reading never recurses further.
  bool enter() {
    if (++depth_ > limits_.maxDepth) return tooDeep();
    return true;
  }

  // Numbers a new object-table entry; an array or object stays open until closed.
  std::size_t addEntry(Value v, std::uint32_t height) {
    objects_.push_back(std::move(v));
    heights_.push_back(height);
    return objects_.size() - 1;
  }

  // Ends the array or object at `entry`, whose deepest member is `deepest` high.
  bool close(std::size_t entry, std::uint32_t deepest) {
    const std::uint32_t height = deepest + 1;
    if (height > limits_.maxDepth) return tooDeep();
    heights_[entry] = height;
    height_ = height;
    return true;
  }

  // Reads a member and keeps the height of the deepest one in `deepest`.
  bool member(Value& v, std::uint32_t& deepest) {
    if (!value(v)) return false;
    if (height_ > deepest) deepest = height_;
    return true;
  }

  bool value(Value& out) {
    if (p_ == end_) return truncated();
    const std::size_t at = offset();
    const auto m = static_cast<Marker>(*p_++);
    height_ = 0;
    switch (m) {
      case Marker::Undefined:
        out = Value();
        return true;
      case Marker::Null:
        out = Value::null();
        return true;
      case Marker::False:
        out = Value(false);
        return true;
      case Marker::True:
        out = Value(true);
        return true;
      case Marker::Integer: {
        std::uint32_t n = 0;
        if (!u29(n)) return false;
        out = Value(static_cast<std::int64_t>(static_cast<std::int32_t>(n << 3) >> 3));
        return true;
      }
      case Marker::Double: {
        double d = 0;
        if (!doubleBits(d)) return false;
        out = Value(d);
        return true;
      }
      case Marker::String: {
        std::string_view s;
        bool byReference = false;
        if (!string(s, byReference)) return false;
        if (byReference && !charge(s.size())) return false;
        out = Value(std::string(s));
        return true;
      }
      case Marker::Date:
        return date(out);
      case Marker::Array:
        return array(out);
      case Marker::Object:
        return object(out);
      case Marker::ByteArray:
        return byteArray(out);
      case Marker::VectorInt:
      case Marker::VectorUint:
      case Marker::VectorDouble:
        return numberVector(m, out);
      case Marker::VectorObject:
        return objectVector(out);
      case Marker::Xml:
      case Marker::XmlDocument:
        return failAt(at, "an XML value is not plain data");
      case Marker::Dictionary:
        return failAt(at, "a dictionary is not plain data");
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(m));
    return failAt(at, std::string("unknown type marker ") + hex);
  }

  bool date(Value& out) {
    std::optional<std::uint32_t> bits;
    if (!objectHeader(out, bits)) return false;
    if (!bits) return true;
    double ms = 0;
    if (!doubleBits(ms)) return false;
    out = Value(Date{ms});
    addEntry(out, 0);
    return true;
  }

  bool byteArray(Value& out) {
    const std::size_t at = offset();
    std::optional<std::uint32_t> length;
    if (!objectHeader(out, length)) return false;
    if (!length) return true;
    if (*length > remaining()) {
      return failAt(at, "byte array of " + std::to_string(*length) + " bytes longer than the input left");
    }
    out = Value::newByteArray(std::vector<std::uint8_t>(p_, p_ + *length));
    p_ += *length;
    addEntry(out, 0);
    return true;
  }

  bool array(Value& out) {
    const std::size_t at = offset();
    std::optional<std::uint32_t> dense;
    if (!objectHeader(out, dense)) return false;
    if (!dense) return true;
    auto a = std::make_shared<Array>();
    out = Value(a);
    const std::size_t entry = addEntry(out, kOpen);
    if (!enter()) return false;
    std::uint32_t deepest = 0;
    for (;;) {
      std::string_view k;
      if (!key(k)) return false;
      if (k.empty()) break;
      Value v;
      if (!member(v, deepest)) return false;
      a->keyed.set(k, std::move(v));
    }
    // Every element takes at least one byte.
    if (*dense > remaining()) {
      return failAt(at, "array of " + std::to_string(*dense) + " elements longer than the input left");
    }
    a->dense.resize(*dense);
    for (Value& v : a->dense) {
      if (!member(v, deepest)) return false;
    }
    --depth_;
    return close(entry, deepest);
  }

  bool object(Value& out) {
    const std::size_t at = offset();
    std::optional<std::uint32_t> bits;
    if (!objectHeader(out, bits)) return false;
    if (!bits) return true;
    std::size_t traitsIndex = 0;
    if ((*bits & (kTraitsInline >> 1)) == 0) {
      traitsIndex = *bits >> 1;
      if (traitsIndex >= traits_.size()) {
        return failAt(at, "traits reference " + std::to_string(traitsIndex) + " past the traits table of " +
                              std::to_string(traits_.size()));
      }
    } else {
      if (*bits & (kTraitsExternalizable >> 1)) return failAt(at, "an externalizable object is not plain data");
      Traits t;
      t.dynamic = (*bits & (kTraitsDynamic >> 1)) != 0;
      const std::uint32_t sealedCount = *bits >> (kSealedCountShift - 1);
      std::string_view className;  // read past: a named class is read as plain data
      bool byReference = false;
      if (!string(className, byReference)) return false;
      // Every sealed member takes at least one byte for its name and one for its value.
      if (sealedCount > remaining()) {
        return failAt(at, "object of " + std::to_string(sealedCount) + " members longer than the input left");
      }
      t.sealed.resize(sealedCount);
      for (std::string_view& name : t.sealed) {
        if (!string(name, byReference)) return false;
      }
      traitsIndex = traits_.size();
      traits_.push_back(std::move(t));
    }
    auto o = std::make_shared<Object>();
    out = Value(o);
    const std::size_t entry = addEntry(out, kOpen);
    if (!enter()) return false;
    std::uint32_t deepest = 0;
    // traits_ may grow while members are read, so the traits are named by index. The
    // members are gathered first, so that the object is given its size once; the
    // gathering list of each depth is kept for the next object there (named by index:
    // reading a member may add deeper lists).
    const std::size_t d = depth_;
    if (pending_.size() <= d) pending_.resize(d + 1);
    pending_[d].clear();
    const std::size_t sealedCount = traits_[traitsIndex].sealed.size();
    for (std::size_t i = 0; i < sealedCount; ++i) {
      const std::string_view name = traits_[traitsIndex].sealed[i];
      if (!charge(name.size())) return false;
      Value v;
      if (!member(v, deepest)) return false;
      pending_[d].emplace_back(name, std::move(v));
    }
    if (traits_[traitsIndex].dynamic) {
      for (;;) {
        std::string_view k;
        if (!key(k)) return false;
        if (k.empty()) break;
        Value v;
        if (!member(v, deepest)) return false;
        pending_[d].emplace_back(k, std::move(v));
      }
    }
    // A key met twice keeps the last value.
    o->reserve(pending_[d].size());
    for (auto& [k, v] : pending_[d]) o->set(k, std::move(v));
    pending_[d].clear();
    --depth_;
    return close(entry, deepest);
  }

  // Vectors of int, uint and double become arrays of numbers; an element that the
  // integer marker could not hold is a double, as it would be written.
  bool numberVector(Marker m, Value& out) {
    const std::size_t at = offset();
    std::optional<std::uint32_t> count;
    if (!objectHeader(out, count)) return false;
    if (!count) return true;
    if (remaining() < 1) return truncated();
    ++p_;  // fixed-length flag
    const std::size_t width = m == Marker::VectorDouble ? 8 : 4;
    if (*count > remaining() / width) {
      return failAt(at, "vector of " + std::to_string(*count) + " elements longer than the input left");
    }
    auto a = std::make_shared<Array>();
    out = Value(a);
    const std::size_t entry = addEntry(out, kOpen);
    a->dense.resize(*count);
    for (Value& v : a->dense) {
      if (m == Marker::VectorDouble) {
        double d = 0;
        doubleBits(d);
        v = Value(d);
      } else {
        const std::uint32_t n = (std::uint32_t{p_[0]} << 24) | (std::uint32_t{p_[1]} << 16) |
                                (std::uint32_t{p_[2]} << 8) | std::uint32_t{p_[3]};
        p_ += 4;
        const std::int64_t i = m == Marker::VectorInt ? std::int64_t{static_cast<std::int32_t>(n)} : std::int64_t{n};
        v = i >= kIntegerMin && i <= kIntegerMax ? Value(i) : Value(static_cast<double>(i));
      }
    }
    return close(entry, 0);
  }

  // A vector of objects becomes an array; its element type name is dropped.
  bool objectVector(Value& out) {
    const std::size_t at = offset();
    std::optional<std::uint32_t> count;
    if (!objectHeader(out, count)) return false;
    if (!count) return true;
    if (remaining() < 1) return truncated();
    ++p_;  // fixed-length flag
    std::string_view typeName;
    bool byReference = false;
    if (!string(typeName, byReference)) return false;
    if (*count > remaining()) {
      return failAt(at, "vector of " + std::to_string(*count) + " elements longer than the input left");
    }
    auto a = std::make_shared<Array>();
    out = Value(a);
    const std::size_t entry = addEntry(out, kOpen);
    if (!enter()) return false;
    std::uint32_t deepest = 0;
    a->dense.resize(*count);
    for (Value& v : a->dense) {
      if (!member(v, deepest)) return false;
    }
    --depth_;
    return close(entry, deepest);
  }

  const std::uint8_t* begin_;
  const std::uint8_t* p_;
  const std::uint8_t* end_;
  const DecodeLimits& limits_;
  std::vector<std::string_view> strings_;
  std::vector<Value> objects_;
  std::vector<std::uint32_t> heights_;  // of each object-table entry, or kOpen
  std::vector<Traits> traits_;
  std::vector<std::vector<std::pair<std::string_view, Value>>> pending_;
  std::size_t depth_ = 0;
  std::uint32_t height_ = 0;  // of the value read last
  std::size_t copiedText_ = 0;
  std::size_t copiedTextBudget_ = 0;
  std::string error_;
};

}  // namespace

std::optional<Value> decode(std::span<const std::uint8_t> bytes, std::string* error, const DecodeLimits& limits) {
  return Decoder(bytes, limits).run(error);
}

}  // namespace vr::amf3
