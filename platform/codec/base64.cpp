// Written here rather than taken from GLib: g_base64_decode skips characters outside
// the alphabet and accepts any length, so bad text would turn into other bytes.
#include "platform/codec/base64.h"

#include <array>

namespace vr {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Alphabet values end at 63, so the two top bits are set only in this marker; the decoder can OR
// several entries and test them all at once with 0xC0.
constexpr std::uint8_t kInvalid = 0xFF;

constexpr std::array<std::uint8_t, 256> makeDecodeTable() {
  std::array<std::uint8_t, 256> table{};
  for (auto& entry : table) entry = kInvalid;
  // Stopping at 64 leaves out the literal's closing zero byte, which therefore stays invalid, as
  // does "=".
  for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}

constexpr std::array<std::uint8_t, 256> kDecode = makeDecodeTable();

}  // namespace

std::string base64Encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters, and no bytes
  // give an empty text.
  out.resize((bytes.size() + 2) / 3 * 4);
  char* o = out.data();
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    *o++ = kAlphabet[(n >> 18) & 63];
    *o++ = kAlphabet[(n >> 12) & 63];
    *o++ = kAlphabet[(n >> 6) & 63];
    *o++ = kAlphabet[n & 63];
  }
  // One or two bytes remain at most. The single byte 0x4D gives n = 0x4D0000, so the indexes 19
  // and 16, and the text "TQ==".
  std::size_t left = bytes.size() - i;
  if (left > 0) {
    std::uint32_t n = std::uint32_t{bytes[i]} << 16;
    if (left == 2) n |= std::uint32_t{bytes[i + 1]} << 8;
    *o++ = kAlphabet[(n >> 18) & 63];
    *o++ = kAlphabet[(n >> 12) & 63];
    *o++ = left == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    *o++ = '=';
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  // The length is a multiple of 4 here, so a text that is not empty has a second-to-last character
  // to look at.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  std::vector<std::uint8_t> out;
  out.resize(text.size() / 4 * 3 - padding);
  std::uint8_t* o = out.data();
  const std::size_t fullQuads = text.size() / 4 - (padding > 0 ? 1 : 0);
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  // Quads before the padded one must be pure alphabet, so a "=" too early, as in "TQ=A", is
  // refused by the table.
  for (std::size_t q = 0; q < fullQuads; ++q, in += 4) {
    std::uint8_t a = kDecode[in[0]], b = kDecode[in[1]], c = kDecode[in[2]], d = kDecode[in[3]];
    if ((a | b | c | d) & 0xC0) return std::nullopt;  // a character outside the alphabet
    std::uint32_t n = (std::uint32_t{a} << 18) | (std::uint32_t{b} << 12) | (std::uint32_t{c} << 6) | d;
    *o++ = static_cast<std::uint8_t>(n >> 16);
    *o++ = static_cast<std::uint8_t>(n >> 8);
    *o++ = static_cast<std::uint8_t>(n);
  }
  if (padding > 0) {
    std::uint8_t a = kDecode[in[0]], b = kDecode[in[1]];
    std::uint8_t c = padding == 1 ? kDecode[in[2]] : 0;
    if ((a | b | c) & 0xC0) return std::nullopt;
    // With "TQ==" n is 0x4D0000 and passes; "TR==" gives 0x4D1000, whose low 16 bits are not zero,
    // so it is refused.
    std::uint32_t n = (std::uint32_t{a} << 18) | (std::uint32_t{b} << 12) | (std::uint32_t{c} << 6);
    // The bits below the last whole byte must be zero, or two texts would give the
    // same bytes.
    if ((padding == 2 ? (n & 0xFFFF) : (n & 0xFF)) != 0) return std::nullopt;
    *o++ = static_cast<std::uint8_t>(n >> 16);
    // Two "=" leave one byte and one "=" leaves two, which fills the size reserved above exactly.
    if (padding == 1) *o++ = static_cast<std::uint8_t>(n >> 8);
  }
  return out;
}

}  // namespace vr
