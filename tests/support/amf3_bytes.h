// AMF 3 bytes written by hand, for tests that need input our encoder never makes
// (references that build deep or cyclic graphs).
#pragma once

#include <cstdint>
#include <vector>

namespace vr::test {

using Amf3Bytes = std::vector<std::uint8_t>;

// A U29 of less than 2^21.
void appendU29(Amf3Bytes& b, std::uint32_t n);

// An array of `n` arrays, the first empty and each other holding a reference to the
// one before: n + 1 deep, written flat. `first` is the array's object-table index.
void appendReferenceChain(Amf3Bytes& b, std::uint32_t first, std::uint32_t n);

}  // namespace vr::test
