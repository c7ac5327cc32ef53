/*
 * Decodes in one pass, gathering six bits per character and writing a byte once eight are there.
 * The ending is judged after the loop, so out can hold bytes even when the result is false.
 */
#include "platform/display/base64.h"

namespace vr {

bool decodeBase64(std::string_view text, std::vector<std::uint8_t>& out) {
  out.clear();
  out.reserve(text.size() / 4 * 3);
  std::uint32_t acc = 0;
  int bits = 0, count = 0, pad = 0;
  for (char ch : text) {
    if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') continue;
    int v;
    if (ch >= 'A' && ch <= 'Z') v = ch - 'A';
    else if (ch >= 'a' && ch <= 'z') v = ch - 'a' + 26;
    else if (ch >= '0' && ch <= '9') v = ch - '0' + 52;
    else if (ch == '+') v = 62;
    else if (ch == '/') v = 63;
    else if (ch == '=') {
      ++pad;
      ++count;
      continue;
    } else {
      return false;
    }
    if (pad) return false;  // data after padding
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    ++count;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
    }
  }
  if (pad > 2) return false;
  // Padding must complete a group of four: "TQ=" counts 3 and fails, "TQ==" and "TQ" both give one
  // byte.
  if (pad && count % 4 != 0) return false;
  int rest = (count - pad) % 4;
  if (rest == 1) return false;  // one lone character cannot hold a byte
  return true;
}

}  // namespace vr
