// AMF 3, the object graph encoding of the Action Message Format, version 3: one value
// and everything it reaches. Objects reached twice are written once and referenced;
// reading keeps that identity.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/value/value.h"

namespace vr::amf3 {

// Appends the encoding of `v` to `out`. Integers outside the 29-bit range are written
// as doubles; objects are anonymous dynamic objects. An object, array or byte array
// reached twice is written once and then referenced, so shared records and cycles
// come back as they were.
//
// Throws, leaving `out` as it was, for a value that AMF 3 cannot hold:
// std::length_error for a string, array or byte array longer than 2^28-1 bytes or
// elements, std::invalid_argument for an array with an empty key in its keyed part
// (an empty key ends that part on the wire). An object may have an empty key.
void encode(const Value& v, std::vector<std::uint8_t>& out);
std::vector<std::uint8_t> encode(const Value& v);

struct DecodeLimits {
  std::size_t maxDepth = 256;  // nesting of arrays and objects
  // A string or key that the input names again by reference is copied for every use;
  // all those copies together may come to at most this many times the input's size
  // (or 1 MiB, whichever is more), so a small file cannot unfold into gigabytes.
  std::size_t maxCopiedTextFactor = 64;
};

// Reads one value that must fill `bytes` exactly. Returns nothing, and a reason in
// `error` when given, for input that is truncated, malformed, refers past a table,
// nests too deep, or holds a value that is not plain data.
//
// Plain data: undefined, null, Booleans, integers, doubles, strings, dates, byte
// arrays, arrays and objects. An object of a named class is read as an anonymous
// object with its sealed and dynamic members (the class name is dropped); the typed
// vectors (int, uint, double, object) are read as arrays. Refused: externalizable
// objects, XML and XML documents, and dictionaries (their keys may be objects).
std::optional<Value> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                            const DecodeLimits& limits = {});

}  // namespace vr::amf3
