#include "platform/codec/base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vr {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(base64Encode(bytesOf(plain)), encoded);
    auto decoded = base64Decode(encoded);
    ASSERT_TRUE(decoded) << encoded;
    EXPECT_EQ(*decoded, bytesOf(plain));
  }
}

TEST(Base64, EveryByteValueRoundTripsAtEveryLengthRemainder) {
  std::vector<std::uint8_t> all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<std::uint8_t>(255 - i));
  for (std::size_t cut : {256u, 255u, 254u}) {
    std::vector<std::uint8_t> bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(cut));
    std::string text = base64Encode(bytes);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(base64Decode(text), bytes);
  }
}

TEST(Base64, RefusesTextThatIsNotCanonicalBase64) {
  for (const char* bad : {
           "Zg=",        // length not a multiple of 4
           "Zg",         // unpadded
           "Zg==\n",     // line break
           "Zm9v\nYmFy", // line break inside
           " Zm9v",      // blank
           "Zm9v!A==",   // character outside the alphabet
           "Zm-_",       // the URL-safe alphabet
           "Zg=a",       // padding before data
           "=Zg=",       // padding first
           "Zg==Zg==",   // padding in the middle
           "====",       // padding only
           "Z===",       // too much padding
           "Zh==",       // non-zero padding bits ("f" is "Zg==")
           "Zm9=",       // non-zero padding bits ("fo" is "Zm8=")
           "Zm9v\xC3\xA9==",
       }) {
    EXPECT_FALSE(base64Decode(bad)) << bad;
  }
  std::string withNul("Zm9v", 4);
  withNul[1] = '\0';
  EXPECT_FALSE(base64Decode(withNul));
}

}  // namespace
}  // namespace vr
