/*
 * Writes game packages with writePackage, reads them back with readPackage, and spoils good bytes
 * to see which check refuses them. validPackage is the starting point: withBytes patches a copy at
 * a fixed header offset, while rawPackage swaps in another body and rewrites the declared length.
 * The offsets used are 0 for the magic, 8 for the version, 12 for the game number and 16 for the
 * body length, with the body starting at kHeaderBytes. A change to the header layout therefore has
 * to be followed here in the helpers and in the table of bad packages.
 */
#include "platform/package/package_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace vr::package {
namespace {

using ::testing::HasSubstr;

// Must stay under 256 bytes (it is 79 now), because the layout test compares the single length
// byte at offset 16 with the whole size. Its inner game number is 4, yet it is also packed for
// games 1, 3, 77 and 101, so that number is not matched against the header.
const std::string kBody = R"({"symbols": {"GameRootMc": {"frames": 1}}, "content": {"profile": {"game": 4}}})";

std::vector<std::uint8_t> validPackage(int game = 4, const std::string& body = kBody) {
  std::string error;
  auto bytes = writePackage(game, body, &error);
  // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value; a
  // refused write is recorded as a failure and gives an empty vector.
  EXPECT_TRUE(bytes) << error;
  return bytes.value_or(std::vector<std::uint8_t>{});
}

// Overwrites in place on its own copy, so the caller's bytes stay good for the next case. The
// value must fit between `at` and the end, as nothing grows the vector.
std::vector<std::uint8_t> withBytes(std::vector<std::uint8_t> bytes, std::size_t at, std::vector<std::uint8_t> value) {
  std::copy(value.begin(), value.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  return bytes;
}

// A package of `body` written by hand, so bodies the writer refuses can be tried.
std::vector<std::uint8_t> rawPackage(const std::string& body, int game = 4) {
  // The magic, version and game number come from a good package, so a refusal can be traced to the
  // body alone.
  std::vector<std::uint8_t> bytes = validPackage(game);
  bytes.resize(kHeaderBytes);
  bytes.insert(bytes.end(), body.begin(), body.end());
  std::uint64_t n = body.size();
  // Little-endian, low byte first: a body of 300 bytes (0x012C) puts 0x2C at offset 16 and 0x01 at
  // 17. Without this the reader would stop at the length mismatch and not reach the body checks.
  for (int i = 0; i < 8; ++i) bytes[16 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n >> (8 * i));
  return bytes;
}

TEST(PackageFile, RoundTripsTheGameNumberAndTheBody) {
  // 1 and 101 are the two ends of the allowed range.
  for (int game : {1, 3, 101}) {
    std::vector<std::uint8_t> bytes = validPackage(game);
    ASSERT_EQ(bytes.size(), kHeaderBytes + kBody.size());
    std::string error;
    std::optional<PackageFile> file = readPackage(bytes, game, &error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->gameNumber, game);
    EXPECT_EQ(file->body, kBody);
  }
}

TEST(PackageFile, TheHeaderIsLaidOutAsDocumented) {
  std::vector<std::uint8_t> bytes = validPackage(77);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), std::string("VRPK\r\n\x1a\n", 8));
  EXPECT_EQ(bytes[8], 1);    // version, little-endian
  EXPECT_EQ(bytes[12], 77);  // game
  EXPECT_EQ(bytes[16], kBody.size());
}

TEST(PackageFile, RefusesBadPackagesWithAClearText) {
  const std::vector<std::uint8_t> good = validPackage(4);
  std::vector<std::uint8_t> tooLarge = good;
  // One byte over the limit. The declared length is wrong here too, so the expected text also
  // fixes that the limit is reported before the mismatch.
  tooLarge.resize(kMaxPackageBytes + 1, ' ');
  const std::string n = std::to_string(kBody.size());
  // With the 79-byte body this reads "declares 79 bytes of content but holds 78". The table keeps
  // c_str() pointers, so both strings have to outlive it.
  const std::string cutShort = "declares " + n + " bytes of content but holds " + std::to_string(kBody.size() - 1);
  const std::string tooLong = "declares " + n + " bytes of content but holds " + std::to_string(kBody.size() + 1);
  // The expected text tells which check refused the bytes, not just that one did. Game 5 is a
  // legal number, so it passes the range check and fails against the wanted game 4, while 102
  // fails the range itself.
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* error;
  } cases[] = {
      {"empty", {}, "empty"},
      {"truncated header", {good.begin(), good.begin() + 23}, "cut short"},
      {"wrong magic", withBytes(good, 0, {'P', 'K', 3, 4}), "not a game package"},
      {"future version", withBytes(good, 8, {2, 0, 0, 0}), "format version 2"},
      {"version 0", withBytes(good, 8, {0, 0, 0, 0}), "format version 0"},
      {"game 0", withBytes(good, 12, {0, 0, 0, 0}), "names game 0; game numbers are 1 to 101"},
      {"game 102", withBytes(good, 12, {102, 0, 0, 0}), "names game 102"},
      {"huge game number", withBytes(good, 12, {0xFF, 0xFF, 0xFF, 0xFF}), "names game 4294967295"},
      {"wrong game", withBytes(good, 12, {5, 0, 0, 0}), "is game 5, not game 4"},
      {"body cut short", {good.begin(), good.end() - 1}, cutShort.c_str()},
      {"body too long", [&] { auto b = good; b.push_back(' '); return b; }(), tooLong.c_str()},
      {"huge declared length", withBytes(good, 16, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), "declares"},
      {"over the limit", tooLarge, "more than the limit of 67108864 bytes"},
      {"body not JSON", rawPackage(R"({"symbols": {}, "content": )"), "not valid JSON"},
      {"body with trailing text", rawPackage(R"({"symbols": {}, "content": {}} x)"), "not valid JSON"},
      {"body not UTF-8", rawPackage("{\"symbols\": {}, \"content\": {\"a\": \"\xFF\"}}"), "not valid JSON"},
      {"body an array", rawPackage(R"([{"symbols": {}, "content": {}}])"), "not a JSON object"},
      {"body a string", rawPackage(R"("symbols")"), "not a JSON object"},
      {"no symbols", rawPackage(R"({"content": {}})"), "no \"symbols\" object"},
      {"no content", rawPackage(R"({"symbols": {}})"), "no \"content\" object"},
      {"content not an object", rawPackage(R"({"symbols": {}, "content": []})"), "no \"content\" object"},
      {"content only nested", rawPackage(R"({"symbols": {"content": {}}, "x": {}})"), "no \"content\" object"},
      {"content repeated as a number", rawPackage(R"({"symbols": {}, "content": {}, "content": 1})"),
       "no \"content\" object"},
      {"nested too deep", rawPackage(R"({"symbols": {}, "content": )" + std::string(300, '[') +
                                     std::string(300, ']') + "}"),
       "nested deeper than 256 levels"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(readPackage(c.bytes, 4, &error)) << c.name;
    EXPECT_THAT(error, HasSubstr(c.error)) << c.name;
  }
}

TEST(PackageFile, WritingRefusesWhatReadingWould) {
  std::string error;
  EXPECT_FALSE(writePackage(0, kBody, &error));
  EXPECT_THAT(error, HasSubstr("game numbers are 1 to 101"));
  EXPECT_FALSE(writePackage(102, kBody, &error));
  EXPECT_FALSE(writePackage(1, R"({"symbols": {}})", &error));
  EXPECT_THAT(error, HasSubstr("no \"content\" object"));
  // The body alone would fit; with the header the package is one byte over. Blanks are not JSON
  // either, so the size has to be judged before the body is parsed.
  EXPECT_FALSE(writePackage(1, std::string(kMaxPackageBytes - kHeaderBytes + 1, ' '), &error));
  EXPECT_THAT(error, HasSubstr("more than the limit"));
}

TEST(PackageFile, DeepButAllowedNestingIsAccepted) {
  // 250 arrays inside two objects make 252 levels, just under the 256 allowed; the refused case
  // above has 300 arrays in one object, so 301.
  std::string body = R"({"symbols": {}, "content": {"a": )" + std::string(250, '[') + std::string(250, ']') + "}}";
  EXPECT_TRUE(readPackage(rawPackage(body), 4));
}

}  // namespace
}  // namespace vr::package
