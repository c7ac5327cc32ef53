// The daily gift end to end: the opening and its draw, the countdown and its texts on
// the wall clock, across restarts and with the clock set back or forward.
#include <gtest/gtest.h>

#include <string>

#include "shell/gift/gift_draw.h"
#include "tests/screen_support/screen_support.h"

namespace vr::test {
namespace {

constexpr int kSeed = 42;

struct Timer {
  std::string h, m, s;
  bool operator==(const Timer&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Timer& t) { return o << '"' << t.h << "\" \"" << t.m << "\" \"" << t.s << '"'; }

Timer timer(ShellHarness& h) {
  return {textAt(h, "mcEarnCoins.GiftTimer.Ttxt1"), textAt(h, "mcEarnCoins.GiftTimer.Ttxt2"),
          textAt(h, "mcEarnCoins.GiftTimer.Ttxt3")};
}

int boxFrame(ShellHarness& h) { return h.clip("mcEarnCoins.mcGiftBox")->currentFrame(); }

void start(ShellHarness& h) {
  ASSERT_EQ(h.settings.set("gift.seed", std::to_string(kSeed)), "");
  h.start();
  h.toGrid();
  closeNewGamePanel(h);
  ASSERT_TRUE(openEarnCoins(h));
}

// Opens the ready gift and plays the opening to its end; returns the gift drawn.
shell::GiftDraw openTheGift(ShellHarness& h) {
  shell::GiftRandom random(kSeed);
  shell::GiftDraw expected = shell::drawGift(random);
  EXPECT_EQ(boxFrame(h), 1);
  EXPECT_TRUE(h.tap("mcEarnCoins.mcGiftBox"));
  EXPECT_EQ(boxFrame(h), 3);
  h.frames(71);  // the opening's frame 72: the amount shows
  MovieClip* coinNo = h.clip("mcEarnCoins.mcGiftBox.mcGiftBox.coinNo");
  EXPECT_TRUE(coinNo != nullptr);
  if (coinNo != nullptr) {
    EXPECT_EQ(coinNo->currentFrame(), expected.frame);
  }
  h.frames(81);  // frame 153: credited
  EXPECT_EQ(boxFrame(h), 2);
  return expected;
}

TEST(GiftFlow, OpeningCreditsTheDrawnAmountAndStartsTheCountdown) {
  ShellHarness h;
  start(h);
  EXPECT_FALSE(shown(h, "mcEarnCoins.GiftTimer"));
  ASSERT_TRUE(h.tap("mcEarnCoins.mcGiftBox"));
  // Taps during the opening are ignored.
  h.frames(10);
  ASSERT_TRUE(h.tap("mcEarnCoins.mcGiftBox"));
  EXPECT_EQ(boxFrame(h), 3);
  EXPECT_FALSE(shown(h, "mcEarnCoins.mcGiftNotFound"));
  h.frames(71 - 10);
  shell::GiftRandom random(kSeed);
  shell::GiftDraw expected = shell::drawGift(random);
  EXPECT_EQ(h.clip("mcEarnCoins.mcGiftBox.mcGiftBox.coinNo")->currentFrame(), expected.frame);
  const double openedAt = h.clock.wallMs();
  h.frames(81);
  EXPECT_EQ(boxFrame(h), 2);
  EXPECT_EQ(textAt(h, "mcEarnCoins.txtCoins"), std::to_string(expected.coins));
  EXPECT_EQ(textAt(h, "coinTxt"), std::to_string(expected.coins));
  Value file = h.fileObject();
  EXPECT_EQ(file.get("tcoin"), Value(expected.coins));
  EXPECT_EQ(file.get("isGiftBoxAvaiable"), Value(false));
  EXPECT_EQ(file.get("GofferTimeFinish"), Value(true));
  EXPECT_NEAR(file.get("GsaveTime").toNumber(), openedAt + 80 * 1000.0 / 24, 1000);
  const auto& last = h.services.analytics.events.back();
  EXPECT_EQ(last, (services::RecordingAnalytics::Event{"Vorarevir-dailygiftOpen", "Gift0", "Gift", 1}));
  // The first texts come with the first tick, a second later.
  EXPECT_TRUE(shown(h, "mcEarnCoins.GiftTimer"));
  h.wait(1000);
  EXPECT_EQ(timer(h), (Timer{"24 :", "00", "00"}));
  h.wait(1000);
  EXPECT_EQ(timer(h), (Timer{"23 :", "59 :", "59"}));
  // The waiting box tells the player so.
  ASSERT_TRUE(h.tap("mcEarnCoins.mcGiftBox"));
  EXPECT_TRUE(shown(h, "mcEarnCoins.mcGiftNotFound"));
  ASSERT_TRUE(h.tap("mcEarnCoins.mcGiftNotFound.btnClose"));
  EXPECT_FALSE(shown(h, "mcEarnCoins.mcGiftNotFound"));
  EXPECT_EQ(boxFrame(h), 2);
}

TEST(GiftFlow, TheCountdownFollowsTheWallClockAcrossRestarts) {
  ScratchDir dir;
  double saveTime = 0;
  {
    ShellHarness h(dir.path());
    start(h);
    openTheGift(h);
    saveTime = h.fileObject().get("GsaveTime").toNumber();
    ASSERT_TRUE(h.tap("mcEarnCoins.btnClose"));
  }
  ShellHarness h(dir.path());
  start(h);
  // Opening the panel recomputes what is left from the start time; one tick follows
  // at once. Each case: seconds since the start, and what the timer shows.
  struct Case {
    double elapsed;
    Timer shows;
  };
  const Case cases[] = {
      {82675, {"01 :", "02 :", "05"}},     // 3725 seconds left
      {82795, {"01 :", "00", "05"}},       // minutes at zero: "00" without " :"
      {86340, {"00", "01 :", "00"}},
      {-5000, {"24 :", "00", "00"}},       // a clock set back before the start
      {10, {"23 :", "59 :", "50"}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(h.tap("mcEarnCoins.btnClose"));
    h.clock.setWallMs(saveTime + c.elapsed * 1000 + 500);
    ASSERT_TRUE(openEarnCoins(h));
    EXPECT_EQ(boxFrame(h), 2) << c.elapsed;
    EXPECT_EQ(timer(h), c.shows) << c.elapsed;
  }
  // Closed, nothing ticks.
  ASSERT_TRUE(h.tap("mcEarnCoins.btnClose"));
  double left = h.root().st().GtaotalRtime;
  h.wait(3000);
  EXPECT_EQ(h.root().st().GtaotalRtime, left);
  EXPECT_EQ(h.root().gift().GidT2T(), 0u);

  // At exactly 86400 seconds the immediate tick makes the gift ready.
  h.clock.setWallMs(saveTime + 86400 * 1000.0 + 500);
  ASSERT_TRUE(openEarnCoins(h));
  EXPECT_EQ(boxFrame(h), 1);
  EXPECT_FALSE(shown(h, "mcEarnCoins.GiftTimer"));
  Value file = h.fileObject();
  EXPECT_EQ(file.get("isGiftBoxAvaiable"), Value(true));
  EXPECT_EQ(file.get("GofferTimeFinish"), Value(false));
  EXPECT_EQ(h.root().gift().GidT2T(), 0u);
}

TEST(GiftFlow, AClockSetForwardShortensTheWaitAndTheNextGiftCanBeOpened) {
  ShellHarness h;
  start(h);
  shell::GiftDraw first = openTheGift(h);
  ASSERT_TRUE(h.tap("mcEarnCoins.btnClose"));
  h.clock.moveWall(90000);
  ASSERT_TRUE(openEarnCoins(h));
  ASSERT_EQ(boxFrame(h), 1);
  // The second gift is drawn after the first from the same generator.
  shell::GiftRandom random(kSeed);
  shell::drawGift(random);
  shell::GiftDraw second = shell::drawGift(random);
  ASSERT_TRUE(h.tap("mcEarnCoins.mcGiftBox"));
  h.frames(152);
  EXPECT_EQ(boxFrame(h), 2);
  EXPECT_EQ(h.fileObject().get("tcoin"), Value(first.coins + second.coins));
  EXPECT_EQ(h.services.analytics.count("Vorarevir-dailygiftOpen"), 2);
}

TEST(GiftFlow, WhileThePanelIsOpenEachSecondTicksAndTheLastTickMakesTheGiftReady) {
  ShellHarness h;
  start(h);
  openTheGift(h);
  const double saveTime = h.fileObject().get("GsaveTime").toNumber();
  // One tick a second, counted down from the whole wait (for less than the idle
  // time, after which the pause pop-up would cover the panel).
  h.runtime.advance(30 * 1000.0);
  EXPECT_EQ(h.root().st().GtaotalRtime, 86371);
  EXPECT_EQ(timer(h), (Timer{"23 :", "59 :", "31"}));
  // Near the end of the wait (the clock moved on while the panel was closed) ...
  ASSERT_TRUE(h.tap("mcEarnCoins.btnClose"));
  h.clock.setWallMs(saveTime + 86396 * 1000.0 + 500);
  ASSERT_TRUE(openEarnCoins(h));
  EXPECT_EQ(timer(h), (Timer{"00", "00", "04"}));
  // ... the ticks of the open panel finish it: still waiting a second before the end.
  h.runtime.advance(3000);
  EXPECT_EQ(boxFrame(h), 2);
  EXPECT_EQ(timer(h), (Timer{"00", "00", "01"}));
  h.runtime.advance(1000);
  EXPECT_EQ(boxFrame(h), 1);
  EXPECT_FALSE(shown(h, "mcEarnCoins.GiftTimer"));
  EXPECT_EQ(h.fileObject().get("isGiftBoxAvaiable"), Value(true));
  EXPECT_EQ(h.fileObject().get("GofferTimeFinish"), Value(false));
  EXPECT_EQ(h.root().gift().GidT2T(), 0u);
}

TEST(GiftFlow, OpeningAndClosingThePanelLeavesNoCountdownRunning) {
  ShellHarness h;
  start(h);
  openTheGift(h);
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(h.tap("mcEarnCoins.btnClose"));
    EXPECT_EQ(h.root().gift().GidT2T(), 0u);
    ASSERT_TRUE(openEarnCoins(h));
    EXPECT_NE(h.root().gift().GidT2T(), 0u);
  }
  ASSERT_TRUE(h.tap("mcEarnCoins.btnClose"));
  double left = h.root().st().GtaotalRtime;
  h.wait(5000);
  EXPECT_EQ(h.root().st().GtaotalRtime, left);
}

TEST(GiftFlow, APanelClosedDuringTheOpeningTicksNothingUntilItOpensAgain) {
  ShellHarness h;
  start(h);
  shell::GiftRandom random(kSeed);
  const shell::GiftDraw drawn = shell::drawGift(random);
  ASSERT_TRUE(h.tap("mcEarnCoins.mcGiftBox"));
  h.frames(10);
  ASSERT_TRUE(h.tap("mcEarnCoins.btnClose"));
  h.frames(142);  // the opening ends unseen, and the gift is credited
  ASSERT_EQ(boxFrame(h), 2);
  EXPECT_EQ(h.fileObject().get("tcoin"), Value(drawn.coins));
  const double saveTime = h.fileObject().get("GsaveTime").toNumber();
  EXPECT_EQ(h.root().gift().GidT2T(), 0u);
  const int writes = h.writes();
  const double left = h.root().st().GtaotalRtime;
  h.wait(5000);
  EXPECT_EQ(h.root().st().GtaotalRtime, left);
  EXPECT_EQ(h.writes(), writes);
  // Opened again, the panel counts down from the stored start time.
  h.clock.setWallMs(saveTime + 10 * 1000 + 500);
  ASSERT_TRUE(openEarnCoins(h));
  EXPECT_EQ(timer(h), (Timer{"23 :", "59 :", "50"}));
  EXPECT_NE(h.root().gift().GidT2T(), 0u);
  h.wait(1000);
  EXPECT_EQ(timer(h), (Timer{"23 :", "59 :", "49"}));
}

TEST(GiftFlow, TheNoticeOfAWaitingGiftIsGoneWhenThePanelOpensAgain) {
  ShellHarness h;
  start(h);
  openTheGift(h);
  ASSERT_TRUE(h.tap("mcEarnCoins.mcGiftBox"));
  ASSERT_TRUE(shown(h, "mcEarnCoins.mcGiftNotFound"));
  ASSERT_TRUE(h.tap("mcEarnCoins.btnClose"));
  // Meanwhile the next gift becomes ready: the first tap on the box opens it.
  h.clock.moveWall(86401);
  ASSERT_TRUE(openEarnCoins(h));
  EXPECT_FALSE(shown(h, "mcEarnCoins.mcGiftNotFound"));
  ASSERT_EQ(boxFrame(h), 1);
  ASSERT_TRUE(h.tap("mcEarnCoins.mcGiftBox"));
  EXPECT_EQ(boxFrame(h), 3);
}

TEST(GiftScreens, TheCountdownInTwoLanguages) {
  for (int tile : {1, 9}) {
    ShellHarness h;
    ASSERT_EQ(h.settings.set("gift.seed", "3"), "");
    h.start();
    h.toGrid(tile);
    ASSERT_TRUE(openEarnCoins(h));
    ASSERT_TRUE(h.tap("mcEarnCoins.mcGiftBox"));
    h.frames(90);
    EXPECT_GT(shoot(h, "gift-opening-" + h.root().st().languge), 20);
    h.frames(70);
    h.wait(3000);  // a few ticks
    EXPECT_GT(shoot(h, "gift-countdown-" + h.root().st().languge), 20);
  }
}

}  // namespace
}  // namespace vr::test
