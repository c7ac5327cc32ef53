// Promotion's tables: every game word has its setting, and the event texts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/config/build_settings.h"
#include "shell/config/shell_settings.h"
#include "shell/promotion/promotion_tables.h"

namespace vr::shell {
namespace {

// Gathers the game words of three tables into one set, so a word used by several is checked once.
// Each word must lead to a setting key, and that key to a store id that is not empty; a new word
// without its setting fails here.
TEST(PromotionTables, EveryGameNamedByATableHasAStoreIdSetting) {
  config::BuildSettings s({config::platformSettings(), shellSettings()});
  std::set<std::string_view> words;
  for (int k = 1; k <= kRecommendedTiles; ++k) words.insert(recommendedGame(k));
  for (const PromoLink& l : promoLinks())
    if (!l.game.empty()) words.insert(l.game);
  // The pointer is used unchecked because 1 to 3 are the valid numbers; the checks at the end show
  // that 0 and 4 give null.
  for (int f = 1; f <= 3; ++f) words.insert(exitPromotion(f)->game);
  for (std::string_view w : words) {
    std::string_view key = storeIdSetting(w);
    ASSERT_FALSE(key.empty()) << w;
    EXPECT_FALSE(s.text(key).empty()) << w;
  }
  for (const SocialLink& l : socialLinks()) EXPECT_TRUE(s.text(l.pageSetting).starts_with("https://"));
  EXPECT_EQ(recommendedGame(0), "");
  EXPECT_EQ(recommendedGame(7), "");
  EXPECT_EQ(exitPromotion(0), nullptr);
  EXPECT_EQ(exitPromotion(4), nullptr);
}

// An action is the source, five equals signs and the number, so "store" with 101 gives
// "store=====101". An exit promotion's source and game are separate words: number 2 reports
// Exit-Corvanth and names Hollisfen.
TEST(PromotionTables, EventTexts) {
  EXPECT_EQ(moreGamesAction("outNow", 0), "outNow=====0");
  EXPECT_EQ(moreGamesAction("Exit-Tessivar2", 0), "Exit-Tessivar2=====0");
  EXPECT_EQ(moreGamesAction(std::string(kTitleRecommendedSource) + std::string(recommendedGame(3)), 0),
            "title-recommentedgamesMirekeep=====0");
  EXPECT_EQ(moreGamesAction("store", 101), "store=====101");
  EXPECT_EQ(exitPromotion(2)->source, "Exit-Corvanth");
  EXPECT_EQ(exitPromotion(2)->game, "Hollisfen");
}

}  // namespace
}  // namespace vr::shell
