/*
 * Checks loading, lookup and editing of the table that maps a key and a language to a text. Loads
 * report a fault as a returned text, which the tests search for the telling part. Lookup comes in
 * two forms: text always yields something to show, while find reports exactly what is stored.
 */
#include "platform/text/string_table.h"

#include <gtest/gtest.h>

#include <string>

namespace vr {
namespace {

// Builds the JSON for one key with a text in every language, such as "a-english" for the prefix
// "a-". Counting starts at 1 to pass over the entry that is no language.
std::string allLanguages(const std::string& prefix) {
  std::string json = "{";
  for (int i = 1; i <= kLanguageCount; ++i) {
    if (i > 1) json += ",";
    json += "\"" + std::string(LanguageArray[i]) + "\":\"" + prefix + std::string(LanguageArray[i]) + "\"";
  }
  return json + "}";
}

TEST(StringTable, SampleFileHasEveryTextInEveryLanguage) {
  StringTable table;
  ASSERT_EQ(table.loadFile(VR_TEST_DATA_DIR "/sample_strings.json"), "");
  EXPECT_EQ(table.size(), 3u);
  EXPECT_TRUE(table.missing().empty());
  EXPECT_EQ(table.text("continue", "german"), "Weiter");
  EXPECT_EQ(table.text("continue", "Chinesetraditional"), "繼續");
  EXPECT_EQ(table.text("new_game", "arabic"), "لعبة جديدة");
}

TEST(StringTable, ListsEveryMissingKeyAndLanguagePair) {
  StringTable table;
  ASSERT_EQ(table.loadJson(R"({"b": {"english": "B", "dutch": "B"}, "a": )" + allLanguages("a-") + "}"), "");
  auto missing = table.missing();
  // Key "a" is complete and "b" has 2 of 20 languages, which leaves 18. They come in table order:
  // arabic is first because english is present, and Chinesetraditional last because dutch, which
  // follows it, is present.
  ASSERT_EQ(missing.size(), 18u);
  EXPECT_EQ(missing.front(), (StringTable::Missing{"b", "arabic"}));
  EXPECT_EQ(missing.back(), (StringTable::Missing{"b", "Chinesetraditional"}));
  table.set("b", "arabic", "ب");
  EXPECT_EQ(table.missing().size(), 17u);
}

TEST(StringTable, LookupFallsBackToEnglishThenToTheKey) {
  StringTable table;
  ASSERT_EQ(table.loadJson(R"({"hi": {"english": "Hello", "french": "Bonjour"}, "empty": {"english": ""}})"), "");
  EXPECT_EQ(table.text("hi", "french"), "Bonjour");
  EXPECT_EQ(table.text("hi", "polish"), "Hello");
  EXPECT_EQ(table.text("hi", "not-a-language"), "Hello");
  EXPECT_EQ(table.text("nope", "french"), "nope");
  // find does not fall back, so it gives null where text has just returned the English "Hello".
  EXPECT_EQ(table.find("hi", "polish"), nullptr);
  ASSERT_NE(table.find("empty", "english"), nullptr);
  EXPECT_EQ(*table.find("empty", "english"), "") << "an empty text is a text, not a missing one";
}

TEST(StringTable, LaterLoadsAddKeysAndReplaceTheSameKey) {
  StringTable table;
  ASSERT_EQ(table.loadJson(R"({"a": {"english": "one"}, "b": {"english": "B"}})"), "");
  ASSERT_EQ(table.loadJson(R"({"a": {"german": "zwei"}, "c": {"english": "C"}})"), "");
  EXPECT_EQ(table.keys(), (std::vector<std::string>{"a", "b", "c"}));
  // A later load replaces the whole entry of a key and does not merge languages: the English "one"
  // is gone once "a" arrives with German only.
  EXPECT_EQ(table.find("a", "english"), nullptr);
  EXPECT_EQ(table.text("a", "german"), "zwei");
}

TEST(StringTable, MalformedDataIsRejectedWithItsFaultAndChangesNothing) {
  struct Case {
    const char* json;
    const char* error;
  } cases[] = {
      {"", "not valid JSON"},
      {"{\"a\": ", "not valid JSON"},
      {"[1, 2]", "must be a JSON object"},
      {R"({"a": "Hello"})", "key \"a\": must be an object"},
      {R"({"a": {"englsh": "Hello"}})", "unknown language \"englsh\""},
      {R"({"a": {"English": "Hello"}})", "unknown language \"English\""},
      {R"({"a": {"english": 3}})", "the english text is not a string"},
      {R"({"ok": {"english": "fine"}, "a": {"german": null}})", "the german text is not a string"},
      {R"({"": {"english": "x"}})", "a key is empty"},
      {"{\"a\": {\"english\": \"\xff\"}}", "not valid JSON"},
  };
  // Each case starts from a table that already holds "keep", so a partial load would show. The
  // case with a valid "ok" before the faulty "a" proves that nothing is stored until the whole
  // text has been accepted.
  for (const Case& c : cases) {
    StringTable table;
    ASSERT_EQ(table.loadJson(R"({"keep": {"english": "kept"}})"), "");
    std::string error = table.loadJson(c.json);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " gave: " << error;
    EXPECT_EQ(table.keys(), (std::vector<std::string>{"keep"})) << c.json;
  }
}

TEST(StringTable, UnreadableFileIsAnErrorNamingIt) {
  StringTable table;
  std::string error = table.loadFile("/nonexistent/strings.json");
  EXPECT_NE(error.find("/nonexistent/strings.json"), std::string::npos) << error;
  // A path that exists but cannot be read as a file must also give an error, not an empty table.
  EXPECT_NE(table.loadFile(VR_TEST_DATA_DIR), "") << "a folder is not a string table";
}

TEST(StringTable, SetTakesOnlyTheTwentyLanguages) {
  StringTable table;
  EXPECT_TRUE(table.set("k", "korean", "열쇠"));
  EXPECT_FALSE(table.set("k", "Korean", "x"));
  EXPECT_FALSE(table.set("", "korean", "x"));
  EXPECT_EQ(table.text("k", "korean"), "열쇠");
  // The refused calls added no key, and the misspelled language did not disturb the stored text.
  EXPECT_EQ(table.size(), 1u);
}

}  // namespace
}  // namespace vr
