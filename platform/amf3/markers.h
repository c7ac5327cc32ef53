// The type markers and range limits of AMF 3, shared by the encoder and the decoder.
#pragma once

#include <cstdint>

namespace vr::amf3 {

enum class Marker : std::uint8_t {
  Undefined = 0x00,
  Null = 0x01,
  False = 0x02,
  True = 0x03,
  Integer = 0x04,
  Double = 0x05,
  String = 0x06,
  XmlDocument = 0x07,
  Date = 0x08,
  Array = 0x09,
  Object = 0x0A,
  Xml = 0x0B,
  ByteArray = 0x0C,
  VectorInt = 0x0D,
  VectorUint = 0x0E,
  VectorDouble = 0x0F,
  VectorObject = 0x10,
  Dictionary = 0x11,
};

// A U29 holds 29 bits; the integer marker holds them as two's complement.
inline constexpr std::uint32_t kU29Max = (1u << 29) - 1;
inline constexpr std::int64_t kIntegerMin = -(std::int64_t{1} << 28);
inline constexpr std::int64_t kIntegerMax = (std::int64_t{1} << 28) - 1;
// A length or a table index shares its U29 with a one-bit flag.
inline constexpr std::uint32_t kLengthMax = (1u << 28) - 1;

// Object traits flags in the low bits of an object's U29.
inline constexpr std::uint32_t kObjectInline = 0x1;
inline constexpr std::uint32_t kTraitsInline = 0x2;
inline constexpr std::uint32_t kTraitsExternalizable = 0x4;
inline constexpr std::uint32_t kTraitsDynamic = 0x8;
inline constexpr int kSealedCountShift = 4;

}  // namespace vr::amf3
