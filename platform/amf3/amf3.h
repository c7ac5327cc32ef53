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
// as doubles; objects are anonymous dynamic objects.
void encode(const Value& v, std::vector<std::uint8_t>& out);
std::vector<std::uint8_t> encode(const Value& v);

struct DecodeLimits {
  std::size_t maxDepth = 256;  // nesting of arrays and objects
};

// Reads one value that must fill `bytes` exactly. Returns nothing, and a reason in
// `error` when given, for input that is truncated, malformed, refers past a table,
// nests too deep, or holds a value that is not plain data.
std::optional<Value> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr,
                            const DecodeLimits& limits = {});

}  // namespace vr::amf3
