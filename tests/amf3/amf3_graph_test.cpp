// The settings object through the codec: the whole graph comes back, shared records
// stay shared, and repeated keys and texts are written once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/amf3/amf3.h"
#include "tests/support/settings_fixture.h"
#include "tests/support/value_graph.h"

namespace vr {
namespace {

std::size_t occurrences(const std::vector<std::uint8_t>& bytes, std::string_view text) {
  std::size_t n = 0;
  auto it = bytes.begin();
  while ((it = std::search(it, bytes.end(), text.begin(), text.end())) != bytes.end()) {
    ++n;
    ++it;
  }
  return n;
}

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    settings = test::makeSettingsObject();
    // A record filed under a second game number, and the completed map under a second
    // name, as the shell's holder keeps it.
    settings.set("Game102", settings.get("Game7"));
    settings.set("sharedobj", settings.get("completed"));
    // The banner text also cached under another key.
    settings.set("encoded3", settings.get("encoded2").asString());
    bytes = amf3::encode(settings);
  }

  Value settings;
  std::vector<std::uint8_t> bytes;
};

TEST_F(SettingsFile, ReadsBackAsTheSameGraph) {
  std::string error;
  const auto read = amf3::decode(bytes, &error);
  ASSERT_TRUE(read) << error;
  std::string why;
  EXPECT_TRUE(test::sameGraph(*read, settings, &why)) << why;
  EXPECT_TRUE(read->get("Game102").sameAs(read->get("Game7")));
  EXPECT_TRUE(read->get("sharedobj").sameAs(read->get("completed")));
  EXPECT_FALSE(read->get("Game6").sameAs(read->get("Game7")));
  EXPECT_EQ(read->get("encoded2").asString().size(), test::kEncoded2Length);
  // Writing what was read gives the same bytes.
  EXPECT_EQ(amf3::encode(*read), bytes);
}

TEST_F(SettingsFile, WritesRepeatedKeysAndTextsOnce) {
  // Every record has inven1..inven66 and the same flags: each key is spelt once.
  EXPECT_EQ(occurrences(bytes, "inven66"), 1u);
  EXPECT_EQ(occurrences(bytes, "matchbox_taken1"), 1u);
  EXPECT_EQ(occurrences(bytes, "saved"), 1u);  // the key, then the text "saved" by reference
  // The banner text, stored twice, is written once.
  const std::string head = settings.get("encoded2").asString().substr(0, 64);
  EXPECT_EQ(occurrences(bytes, head), 1u);
  // The pictures are most of the file; the records and keys fit in well under 100 KB.
  EXPECT_LT(bytes.size(), test::kEncoded1Length + test::kEncoded2Length + 100'000);
}

TEST(SettingsFileRecord, EmptyAndFilledSlotsReadBack) {
  const Value record = test::makeGameRecord(5);
  const auto read = amf3::decode(amf3::encode(record));
  ASSERT_TRUE(read);
  const Value slot1 = read->get("inven1");
  ASSERT_TRUE(slot1.isArray());
  ASSERT_EQ(slot1.array().dense.size(), 4u);
  EXPECT_TRUE(slot1.array().dense[2].isInteger());
  EXPECT_EQ(slot1.array().dense[3].asString(), "i" + std::to_string(slot1.array().dense[2].asInteger()));
  EXPECT_TRUE(read->get("inven66").isArray());
  EXPECT_TRUE(read->get("inven66").array().dense.empty());
  EXPECT_EQ(read->get("timeCount").asInteger(), 61 * 5 + 7);
}

}  // namespace
}  // namespace vr
