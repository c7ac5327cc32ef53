// AMF 3, the object graph encoding of the Action Message Format, version 3: one value
// and everything it reaches. Objects reached twice are written once and referenced;
// reading keeps that identity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/value/value.h"

namespace vr::amf3 {

// The deepest graph of arrays and objects written or read: the longest chain from the
// value to a leaf, counting each array and object on it once, whether it is reached
// inline or by reference. The walks over a value (writing, comparing, destroying,
// dumping) recurse along such chains, so this bounds the stack they need.
inline constexpr std::size_t kMaxDepth = 256;

// Appends the encoding of `v` to `out`. Integers outside the 29-bit range are written
// as doubles; objects are anonymous dynamic objects. An object, array or byte array
// reached twice is written once and then referenced, so shared records come back
// shared.
//
// Throws, leaving `out` as it was, for a value that AMF 3 cannot hold or that the
// decoder would refuse: std::length_error for a string, array or byte array longer
// than 2^28-1 bytes or elements; std::invalid_argument for an array with an empty key
// in its keyed part (an empty key ends that part on the wire), for a graph deeper
// than kMaxDepth, and for an array or object that holds itself (a cycle). An object
// may have an empty key.
void encode(const Value& v, std::vector<std::uint8_t>& out);
std::vector<std::uint8_t> encode(const Value& v);

struct DecodeLimits {
  // The deepest graph accepted (see kMaxDepth), references included.
  std::size_t maxDepth = kMaxDepth;
  // A string or key that the input names again by reference is copied for every use;
  // all those copies together may come to at most this many times the input's size
  // (or 1 MiB, whichever is more), so a small file cannot unfold into gigabytes.
  std::size_t maxCopiedTextFactor = 64;
};

// Reads one value that must fill `bytes` exactly. Returns nothing, and a reason in
// `error` when given, for input that is truncated, malformed, refers past a table,
// builds a graph deeper than `maxDepth` (inline or through references), holds a
// cycle (an array or object that reaches itself), or holds a value that is not plain
// data. The app never writes a cycle, and a graph with one could not be freed: so a
// value read is always acyclic.
//
// Plain data: undefined, null, Booleans, integers, doubles, strings, dates, byte
// arrays, arrays and objects. An object of a named class is read as an anonymous
// object with its sealed and dynamic members (the class name is dropped); the typed
// vectors (int, uint, double, object) are read as arrays. Refused: externalizable
// objects, XML and XML documents, and dictionaries (their keys may be objects).
std::optional<Value> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                            const DecodeLimits& limits = {});

}  // namespace vr::amf3
