/*
 * Pins down the language table: the names and their order, and the lookups between index, name,
 * row and tag. The order matters because a tile's number is its index in LanguageArray, with index
 * 0 kept for "no language".
 */
#include "platform/text/languages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vr {
namespace {

TEST(LanguageArray, HoldsTheTwentyNamesInTileOrderAfterAnEmptyEntry) {
  const char* expected[] = {"",         "english",    "arabic",   "danish",  "french",  "german",
                            "greek",    "italian",    "japanese", "korean",  "malay",   "polish",
                            "portuguese", "russian",  "spanish",  "swedish", "turkish", "vietnamese",
                            "Chinesesimplified", "Chinesetraditional", "dutch"};
  ASSERT_EQ(LanguageArray.size(), 21u);
  for (std::size_t i = 0; i < LanguageArray.size(); ++i) EXPECT_EQ(LanguageArray[i], expected[i]) << i;
}

TEST(LanguageArray, IndexAndRowAgreeForEveryTile) {
  std::set<std::string_view> tags;
  for (int i = 1; i <= kLanguageCount; ++i) {
    const Language* row = languageAt(i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name, LanguageArray[i]);
    // Index to row to name and back must end at the same index and the same row object, not just
    // an equal one.
    EXPECT_EQ(languageIndex(row->name), i);
    EXPECT_EQ(findLanguage(row->name), row);
    EXPECT_FALSE(row->nativeName.empty());
    tags.insert(row->tag);
  }
  // The set drops duplicates, so 20 entries prove that no two languages share a tag.
  EXPECT_EQ(tags.size(), 20u) << "each language needs its own layout tag";
}

TEST(LanguageArray, TagsSeparateTheCjkScriptsAndMarkArabic) {
  EXPECT_EQ(languageTag("japanese"), "ja");
  EXPECT_EQ(languageTag("korean"), "ko");
  EXPECT_EQ(languageTag("Chinesesimplified"), "zh-cn");
  EXPECT_EQ(languageTag("Chinesetraditional"), "zh-tw");
  EXPECT_EQ(languageTag("arabic"), "ar");
  EXPECT_TRUE(findLanguage("arabic")->rightToLeft);
  EXPECT_FALSE(findLanguage("english")->rightToLeft);
}

TEST(LanguageArray, NamesOutsideTheTableAreNoLanguage) {
  // Names match exactly, with neither case folding nor trimming. Unknown ones give index 0 and no
  // row, yet the tag still falls back to "en".
  for (const char* name : {"", "English", "chinesesimplified", "klingon", "english "}) {
    EXPECT_EQ(languageIndex(name), 0) << name;
    EXPECT_EQ(findLanguage(name), nullptr) << name;
    EXPECT_EQ(languageTag(name), "en") << name;
  }
  EXPECT_EQ(languageAt(0), nullptr);
  EXPECT_EQ(languageAt(21), nullptr);
  EXPECT_EQ(languageAt(-1), nullptr);
}

}  // namespace
}  // namespace vr
