/*
 * Appends hand-encoded AMF 3 integers and nested array references to a byte vector.
 */
#include "tests/support/amf3_bytes.h"

namespace vr::test {

void appendU29(Amf3Bytes& b, std::uint32_t n) {
  if (n >= 0x4000) b.push_back(static_cast<std::uint8_t>((n >> 14) | 0x80));
  if (n >= 0x80) b.push_back(static_cast<std::uint8_t>(((n >> 7) & 0x7F) | 0x80));
  b.push_back(static_cast<std::uint8_t>(n & 0x7F));
}

void appendReferenceChain(Amf3Bytes& b, std::uint32_t first, std::uint32_t n) {
  b.push_back(0x09);
  appendU29(b, n << 1 | 1);
  b.insert(b.end(), {0x01, 0x09, 0x01, 0x01});
  for (std::uint32_t i = 1; i < n; ++i) {
    b.insert(b.end(), {0x09, 0x03, 0x01, 0x09});
    // Entry i sits at first + 1 + i, so its predecessor is first + i; the clear low bit marks a
    // reference.
    appendU29(b, (first + i) << 1);
  }
}

}  // namespace vr::test
