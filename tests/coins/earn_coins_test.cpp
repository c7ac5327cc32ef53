// The earn-coins panel end to end: its tiles, the share and video rewards with their
// writes, the promo-code page and the closing, with the services scripted.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "tests/screen_support/screen_support.h"

namespace vr::test {
namespace {

class EarnCoins : public ::testing::Test {
 protected:
  void SetUp() override {
    h.start();
    h.toGrid();
    ASSERT_TRUE(openEarnCoins(h));
  }
  std::string balance() { return textAt(h, "mcEarnCoins.txtCoins"); }
  int tile(const char* name) { return h.clip(std::string("mcEarnCoins.") + name)->currentFrame(); }

  ShellHarness h;
};

TEST_F(EarnCoins, ThePanelShowsTheBalanceItsTilesAndTheFirstGiftReady) {
  EXPECT_EQ(balance(), "0");
  EXPECT_EQ(textAt(h, "coinTxt"), "0");
  EXPECT_EQ(tile("mcGiftBox"), 1);
  EXPECT_FALSE(shown(h, "mcEarnCoins.GiftTimer"));
  EXPECT_EQ(tile("mcFBShare"), 1);
  EXPECT_EQ(tile("mcTwitterShare"), 1);
  EXPECT_EQ(tile("mcGoogleShare"), 1);
  EXPECT_FALSE(shown(h, "mcEarnCoins.mcGiftNotFound"));
  EXPECT_EQ(h.clip("mcEarnCoins.dtxt")->currentFrameLabel(), "english");
  // The two other share tiles do nothing at all.
  int writes = h.writes();
  std::size_t calls = h.services.social.log.calls().size();
  ASSERT_TRUE(h.tap("mcEarnCoins.mcTwitterShare.btnTwitterShare"));
  ASSERT_TRUE(h.tap("mcEarnCoins.mcGoogleShare.btnGoogleShare"));
  EXPECT_EQ(h.writes(), writes);
  EXPECT_EQ(h.services.social.log.calls().size(), calls);
  EXPECT_EQ(balance(), "0");
  // Closing refreshes and stores the balance: two writes.
  ASSERT_TRUE(h.tap("mcEarnCoins.btnClose"));
  EXPECT_FALSE(shown(h, "mcEarnCoins"));
  EXPECT_EQ(h.writes(), writes + 2);
}

TEST_F(EarnCoins, TheShareRewardIsPaidOnceAfterALogInAndAFinishedDialog) {
  const char* share = "mcEarnCoins.mcFBShare.btnFBShare";
  // Logged out: the tap only starts the log-in.
  ASSERT_TRUE(h.tap(share));
  EXPECT_EQ(h.services.social.log.calls().back(), "logIn(public_profile)");
  EXPECT_FALSE(h.services.social.shareOpen());
  ASSERT_EQ(h.services.script("social", "login-cancelled"), "");
  ASSERT_TRUE(h.tap(share));
  ASSERT_EQ(h.services.script("social", "login"), "");
  EXPECT_FALSE(h.services.social.shareOpen());
  EXPECT_EQ(balance(), "0");

  // Logged in: the dialog with the share's texts; cancelled or failed pays nothing.
  for (const char* answer : {"share-cancelled", "share-failed"}) {
    ASSERT_TRUE(h.tap(share));
    ASSERT_TRUE(h.services.social.shareOpen());
    EXPECT_EQ(h.services.social.log.calls().back(),
              "shareDialog(Vorarevir,I Like this Game,https://play.google.com/store/apps/details?id="
              "air.com.vorarevir.escape,http://127.0.0.1:9/Vorarevir/assets/1.jpg)");
    int writes = h.writes();
    ASSERT_EQ(h.services.script("social", answer), "");
    EXPECT_EQ(balance(), "0") << answer;
    EXPECT_EQ(tile("mcFBShare"), 1) << answer;
    EXPECT_EQ(h.writes(), writes) << answer;
  }
  ASSERT_TRUE(h.tap(share));
  int writes = h.writes();
  ASSERT_EQ(h.services.script("social", "share-finished"), "");
  EXPECT_EQ(balance(), "50");
  EXPECT_EQ(textAt(h, "coinTxt"), "50");
  EXPECT_EQ(tile("mcFBShare"), 2);
  // The flag is written, then the balance twice.
  EXPECT_EQ(h.writes(), writes + 3);
  Value file = h.fileObject();
  EXPECT_EQ(file.get("tcoin"), Value(50));
  EXPECT_EQ(file.get("isFacebookAvaiable"), Value(false));
  // The used tile takes no taps.
  std::size_t calls = h.services.social.log.calls().size();
  ASSERT_TRUE(h.tap("mcEarnCoins.mcFBShare"));
  EXPECT_EQ(h.services.social.log.calls().size(), calls);

  // Nor after a restart.
  ShellHarness again(h.dataDir());
  again.start();
  again.toGrid();
  closeNewGamePanel(again);
  ASSERT_TRUE(openEarnCoins(again));
  EXPECT_EQ(again.clip("mcEarnCoins.mcFBShare")->currentFrame(), 2);
  ASSERT_EQ(again.services.script("social", "login"), "");
  ASSERT_TRUE(again.tap("mcEarnCoins.mcFBShare"));
  EXPECT_FALSE(again.services.social.shareOpen());
  EXPECT_EQ(textAt(again, "mcEarnCoins.txtCoins"), "50");
}

TEST_F(EarnCoins, EachVideoWatchedPaysTenAndTheAppPausesWhileItShows) {
  ASSERT_TRUE(h.tap("mcEarnCoins.mcWatchVideo"));
  EXPECT_EQ(h.services.ads.log.calls().back(), "loadRewardedVideo(ca-app-pub-0000000000000000/0000000000,true)");
  ASSERT_EQ(h.services.script("ads", "presented"), "");
  EXPECT_TRUE(shown(h, "popupMc"));
  int writes = h.writes();
  ASSERT_EQ(h.services.script("ads", "rewarded"), "");
  EXPECT_EQ(balance(), "10");
  EXPECT_EQ(h.writes(), writes + 2);
  EXPECT_EQ(h.fileObject().get("tcoin"), Value(10));
  ASSERT_EQ(h.services.script("ads", "dismissed"), "");
  EXPECT_FALSE(shown(h, "popupMc"));

  // A second video: 20 in all. One closed before its reward pays nothing.
  ASSERT_TRUE(h.tap("mcEarnCoins.mcWatchVideo"));
  ASSERT_EQ(h.services.script("ads", "presented"), "");
  ASSERT_EQ(h.services.script("ads", "rewarded"), "");
  ASSERT_EQ(h.services.script("ads", "dismissed"), "");
  ASSERT_TRUE(h.tap("mcEarnCoins.mcWatchVideo"));
  ASSERT_EQ(h.services.script("ads", "presented"), "");
  ASSERT_EQ(h.services.script("ads", "dismissed"), "");
  EXPECT_EQ(balance(), "20");
  EXPECT_EQ(h.fileObject().get("tcoin"), Value(20));

  // A reward that arrives after the panel closed is still paid.
  ASSERT_TRUE(h.tap("mcEarnCoins.btnClose"));
  ASSERT_EQ(h.services.script("ads", "rewarded"), "");
  EXPECT_EQ(textAt(h, "coinTxt"), "30");
  EXPECT_EQ(h.fileObject().get("tcoin"), Value(30));

  // Without the ad service the tile does nothing.
  h.services.ads.supported = false;
  ASSERT_TRUE(openEarnCoins(h));
  std::size_t calls = h.services.ads.log.calls().size();
  ASSERT_TRUE(h.tap("mcEarnCoins.mcWatchVideo"));
  EXPECT_EQ(h.services.ads.log.calls().size(), calls);
}

// The balance is a signed 32-bit count: earnings stop at its largest value.
TEST_F(EarnCoins, TheBalanceStopsAtTheLargestCountInsteadOfWrappingRound) {
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  h.root().st().totalCoins = kMost - 5;  // as a file written near the cap holds it
  for (int video = 1; video <= 2; ++video) {
    ASSERT_TRUE(h.tap("mcEarnCoins.mcWatchVideo"));
    ASSERT_EQ(h.services.script("ads", "presented"), "");
    ASSERT_EQ(h.services.script("ads", "rewarded"), "");
    EXPECT_EQ(h.root().st().totalCoins, kMost);
  }
  // Past 29 bits AMF 3 keeps a count as a double.
  EXPECT_EQ(h.fileObject().get("tcoin").toNumber(), static_cast<double>(kMost));
  EXPECT_EQ(balance(), "2147483647");
}

TEST_F(EarnCoins, ThePromoCodeOpensItsPageAndGivesNothing) {
  int writes = h.writes();
  ASSERT_TRUE(h.tap("mcEarnCoins.btnGetPromoCode"));
  ASSERT_EQ(h.browser.opened().size(), 1u);
  EXPECT_EQ(h.browser.opened()[0], "http://walkthrough.vorarevir.invalid/page/Vessimar");
  EXPECT_EQ(balance(), "0");
  EXPECT_EQ(h.writes(), writes);
}

TEST(EarnCoinsScreens, ThePanelInThreeLanguages) {
  for (int tile : {1, 2, 18}) {
    ShellHarness h;
    h.start();
    h.toGrid(tile);
    ASSERT_TRUE(openEarnCoins(h));
    EXPECT_GT(shoot(h, "earn-coins-" + h.root().st().languge), 20);
  }
}

}  // namespace
}  // namespace vr::test
