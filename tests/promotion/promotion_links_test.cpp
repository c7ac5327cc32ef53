// The recommended-games panels, the store and social link buttons, and where each
// promotion tap goes with its event.
#include <gtest/gtest.h>

#include <string>

#include "tests/screen_support/screen_support.h"

namespace vr::test {
namespace {

// Spells the expected address out by hand, so the tests do not lean on the shell's own address
// builder. For "air.com.vorarevir.mirekeep" with `english` set it ends in
// "id=air.com.vorarevir.mirekeep&hl=en".
std::string page(const std::string& id, bool english = false) {
  return "https://play.google.com/store/apps/details?id=" + id + (english ? "&hl=en" : "");
}

// Starts a fresh shell for each test and runs it past the splash, so a test begins with the
// title's buttons ready to tap. Taps go through the harness; their results are read back from the
// recorded analytics events and the list of opened pages.
class PromotionLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    h.start();
    h.frames(shell::ShellRootMc::kSplashFrames + 2);
  }
  // The last event's action, and the last page opened.
  std::string lastAction() {
    // With nothing recorded the answer is an empty text, because back() on an empty list is
    // undefined; a comparison then fails instead of crashing the run.
    return h.services.analytics.events.empty() ? std::string() : h.services.analytics.events.back().action;
  }
  std::string lastPage() { return h.browser.opened().empty() ? std::string() : h.browser.opened().back(); }

  ShellHarness h;
};

// Opens the same six games from two places, the title (panel2) and the game selection (panel1).
// The page stays the same for a given tile and only the front of the event's action changes, so
// each tap is checked for both.
TEST_F(PromotionLinks, TheRecommendedPanelsOpenTheirGamesAndSayWhere) {
  EXPECT_FALSE(shown(h, "panel2"));
  ASSERT_TRUE(h.tap("mcmorebtn2"));
  EXPECT_TRUE(shown(h, "panel2"));
  EXPECT_TRUE(shown(h, "mcClose12"));
  EXPECT_FALSE(shown(h, "mcmorebtn2"));
  struct Case {
    int tile;
    const char* word;
    const char* id;
  };
  // A tile's number, its event word and its store id have to stay in step: tile 3 must report
  // "title-recommentedgamesMirekeep=====0" and open the mirekeep page.
  const Case cases[] = {{1, "Pellucine", "air.com.vorarevir.pellucine"}, {2, "Quoranth", "air.com.vorarevir.quoranth"},
                        {3, "Mirekeep", "air.com.vorarevir.mirekeep"},   {4, "Orvandel", "air.com.vorarevir.orvandel"},
                        {5, "Sablecrest", "air.com.vorarevir.sablecrest"},
                        {6, "Gallowmere", "air.com.vorarevir.gallowmere"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(h.tap("panel2.v" + std::to_string(c.tile)));
    EXPECT_EQ(lastPage(), page(c.id, true));
    EXPECT_EQ(lastAction(), std::string("title-recommentedgames") + c.word + "=====0");
  }
  // Read after the loop, so this is the label of the event from tile 6.
  EXPECT_EQ(h.services.analytics.events.back().label, "MoreGamesClicked");
  // Closing must also bring back the button that opening hid, or the panel could be opened only
  // once.
  ASSERT_TRUE(h.tap("mcClose12"));
  EXPECT_FALSE(shown(h, "panel2"));
  EXPECT_TRUE(shown(h, "mcmorebtn2"));

  h.toGrid();
  ASSERT_TRUE(h.tap("mcmorebtn"));
  ASSERT_TRUE(shown(h, "panel1"));
  // A blank or flat screen would give very few colours, so more than 20 shows that the panel was
  // really drawn.
  EXPECT_GT(shoot(h, "recommended-games"), 20);
  ASSERT_TRUE(h.tap("panel1.v3"));
  EXPECT_EQ(lastPage(), page("air.com.vorarevir.mirekeep", true));
  // The same tile 3 now starts with "gameselect-" in place of "title-", and the number is still 0.
  EXPECT_EQ(lastAction(), "gameselect-recommentedgamesMirekeep=====0");
  ASSERT_TRUE(h.tap("mcClose1"));
  EXPECT_FALSE(shown(h, "panel1"));
}

TEST_F(PromotionLinks, TheTitlesStoreLinksOpenTheirPagesWithoutAnEvent) {
  struct Case {
    const char* link;
    std::string page;
  };
  const Case cases[] = {
      {"linkTessivar", page("air.com.vorarevir.tessivar", true)},
      {"linkGallowmere", page("air.com.vorarevir.gallowmere")},
      {"linkQuoranth", page("air.com.vorarevir.quoranth")},
      {"linkPellucine", page("air.com.vorarevir.pellucine")},
      {"linkYarrowind", page("air.com.vorarevir.yarrowind")},
      {"linkTessivar2", page("air.com.vorarevir.tessivar2")},
  };
  // Counted before the first tap and compared after the last, so an event sent by any one of the
  // six links fails the test.
  std::size_t events = h.services.analytics.events.size();
  for (const Case& c : cases) {
    ASSERT_TRUE(h.tap(c.link));
    EXPECT_EQ(lastPage(), c.page) << c.link;
  }
  EXPECT_EQ(h.services.analytics.events.size(), events);
}

// Walks one path in order: sign in, open game 2, play, win, then use the pop-up before the links
// on the overlay. The pop-up is closed before those links are tapped.
TEST_F(PromotionLinks, ACompletedGameShowsTheFollowUsPopUpAndTheOverlaysLinks) {
  // Signed in, so that no sign-in pop-up covers the follow-us pop-up.
  ASSERT_EQ(h.services.script("gameservices", "signin"), "");
  h.toGrid();
  // The 2 chosen here is the number that ends the overlay's event actions below, as in
  // "GameIconShow-Sablecrest=====2".
  ASSERT_TRUE(h.openGame(2));
  ASSERT_TRUE(h.tap("*.btnPlay"));
  ASSERT_TRUE(h.tap("*.win"));
  ASSERT_TRUE(shown(h, "socialPopUps"));
  EXPECT_GT(shoot(h, "completed-promotion"), 20);
  const std::pair<const char*, const char*> social[] = {{"socialPopUps.facebook_btn", "https://www.facebook.com/Marrowfen"},
                                                        {"socialPopUps.twitter_btn", "https://twitter.com/Marrowfen"},
                                                        {"socialPopUps.google_btn", "https://plus.google.com/+Brindlewick"}};
  for (const auto& [button, address] : social) {
    ASSERT_TRUE(h.tap(button));
    EXPECT_EQ(lastPage(), address);
  }
  ASSERT_TRUE(h.tap("socialPopUps.mcClose"));
  EXPECT_FALSE(shown(h, "socialPopUps"));

  // The overlay's links: two send the event with the game's number first.
  ASSERT_TRUE(h.tap("*.linkSablecrest"));
  EXPECT_EQ(lastAction(), "GameIconShow-Sablecrest=====2");
  EXPECT_EQ(lastPage(), page("air.com.vorarevir.sablecrest"));
  // The event's word and the store id are separate values: this link reports Dunmarrow and opens
  // the wendlock page.
  ASSERT_TRUE(h.tap("*.linkWendlock"));
  EXPECT_EQ(lastAction(), "GameIconShow-Dunmarrow=====2");
  EXPECT_EQ(lastPage(), page("air.com.vorarevir.wendlock"));
  // Counted again here because the two links above have added events; only the tap on linkOwn is
  // measured.
  std::size_t events = h.services.analytics.events.size();
  ASSERT_TRUE(h.tap("*.linkOwn"));
  EXPECT_EQ(lastPage(), page("air.com.vorarevir.escape"));
  EXPECT_EQ(h.services.analytics.events.size(), events);
}

}  // namespace
}  // namespace vr::test
