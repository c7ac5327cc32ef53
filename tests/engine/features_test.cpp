// The engine's behaviours played on the fixture game: pick-ups, inner views, drops,
// the socket group, the lock, the clock, pause, sound, hints and the end of play.
#include "fixture_test_base.h"

namespace vr::engine::testing {
namespace {

using FeatureTest = FixtureTest;

TEST_F(FeatureTest, APickUpFliesUnderTheInputLockAndLandsInTheFirstFreeSlot) {
  FixtureGame g(host);
  newGame(g);
  ASSERT_TRUE(g.tap("keyPick.oc"));
  // The item is hidden at once; its flag is set only when the icon lands.
  EXPECT_FALSE(g.at("keyPick.oc")->visible());
  EXPECT_FALSE(g.engine().flag("key_taken"));
  EXPECT_FALSE(g.engine().inputEnabled());
  EXPECT_EQ(plays("itemcollect_9"), 1);
  ASSERT_NE(g.at("flyingIcon"), nullptr);
  g.wait(600);
  EXPECT_TRUE(g.engine().flag("key_taken"));
  EXPECT_EQ(g.at("flyingIcon"), nullptr);
  Value rec = g.engine().saveRecord();
  EXPECT_TRUE(rec.get("key_taken").toBoolean());
  EXPECT_EQ(rec.get("saved").toString(), "saved");
  EXPECT_EQ(rec.get("inven1").array().dense[3].asString(), "i1");
  g.wait(300);
  EXPECT_TRUE(g.engine().inputEnabled());
  // Re-entered, the room shows the pick-up without its item.
  ASSERT_TRUE(g.goTo("main2"));
  ASSERT_TRUE(g.goTo("main1"));
  EXPECT_FALSE(g.at("keyPick.oc")->visible());
}

TEST_F(FeatureTest, AFarPictureHidesOnceItsItemIsTaken) {
  FixtureGame g(host);
  newGame(g);
  EXPECT_TRUE(g.at("boxFar")->visible());
  stepsUpTo(g, 2);
  ASSERT_TRUE(g.goTo("main1"));
  EXPECT_FALSE(g.at("boxFar")->visible());
}

TEST_F(FeatureTest, AnExaminedItemOpensItsInnerViewAndItsCloseReturns) {
  FixtureGame g(host);
  newGame(g);
  stepsUpTo(g, 2);
  ASSERT_TRUE(g.goTo("zoom1"));
  ASSERT_TRUE(g.pressSlot(2));
  g.releaseAt(g.stage().pointer());
  ASSERT_EQ(g.label(), "iner1");
  EXPECT_EQ(g.engine().lastFrame(), "zoom1");
  EXPECT_EQ(g.engine().lastobj(), "i2");
  EXPECT_FALSE(g.at("mcContent.mcContainer.i2")->visible());
  EXPECT_TRUE(g.engine().flag("clue_seen"));  // the inner view's entry flag
  // Inner views record no view to resume.
  EXPECT_EQ(g.engine().saveRecord().get("labelname").toString(), "zoom1");
  // An item that is not examined drags inside an inner view too (its rules may use
  // it there) and comes back on release.
  ASSERT_TRUE(g.pressSlot(1));
  EXPECT_TRUE(g.at("mcContent.mcContainer.i1")->dragging());
  g.releaseAt({100, 300});
  EXPECT_FALSE(g.at("mcContent.mcContainer.i1")->dragging());
  EXPECT_EQ(g.label(), "iner1");
  int arrows = plays("arrowsnd_9");
  ASSERT_TRUE(g.tap("closeBtn"));
  EXPECT_EQ(g.label(), "zoom1");
  EXPECT_TRUE(g.at("mcContent.mcContainer.i2")->visible());
  EXPECT_EQ(plays("arrowsnd_9"), arrows + 1);
  EXPECT_EQ(g.held(), (std::vector<int>{1, 2}));
}

TEST_F(FeatureTest, ClosingTheInnerViewAfterItsProductIsTakenRemovesTheItem) {
  FixtureGame g(host);
  newGame(g);
  stepsUpTo(g, 2);
  ASSERT_TRUE(g.goTo("main2"));
  ASSERT_TRUE(g.tap("coinPick.oc"));  // a third item below the box
  g.wait(1000);
  ASSERT_EQ(g.held(), (std::vector<int>{1, 2, 5}));
  ASSERT_TRUE(g.goTo("zoom1"));
  ASSERT_TRUE(g.pressSlot(2));
  g.releaseAt(g.stage().pointer());
  ASSERT_TRUE(g.tap("lid.mc"));
  g.wait(1000);
  ASSERT_TRUE(g.tap("lid.oc"));
  g.wait(1000);
  // The gem landed while the box's slot was hidden: the open view still follows it.
  EXPECT_EQ(g.held(), (std::vector<int>{1, 2, 5, 3}));
  ASSERT_TRUE(g.tap("closeBtn"));
  EXPECT_EQ(g.held(), (std::vector<int>{1, 5, 3}));
  Value rec = g.engine().saveRecord();
  EXPECT_EQ(rec.get("inven2").array().dense[2].toInt(), 5);
  EXPECT_TRUE(rec.get("inven4").array().dense.empty());
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(g.at("mcContent.mcContainer.i" + std::to_string(k))->visible()) << k;
  EXPECT_FALSE(g.at("mcContent.mcContainer.i4")->visible());
}

TEST_F(FeatureTest, AContinuedGameWithTheProductTakenStartsWithoutTheExaminedItem) {
  FixtureGame g(host);
  newGame(g);
  stepsUpTo(g, 2);
  ASSERT_TRUE(g.goTo("zoom1"));
  ASSERT_TRUE(g.pressSlot(2));
  g.releaseAt(g.stage().pointer());
  ASSERT_TRUE(g.tap("lid.mc"));
  g.wait(1000);
  ASSERT_TRUE(g.tap("lid.oc"));
  g.wait(1000);
  // Left with the inner view open: the stored inventory still holds the box.
  ASSERT_TRUE(g.tap("menuBtn.MainMeneumc"));
  g.load();
  g.handOver();
  ASSERT_TRUE(g.tap("continuebtn"));
  g.wait(10);
  EXPECT_EQ(g.label(), "zoom1");
  EXPECT_EQ(g.held(), (std::vector<int>{1, 3}));
}

TEST_F(FeatureTest, ADropOnlyFiresOnItsTargetPartInItsState) {
  FixtureGame g(host);
  newGame(g);
  stepsUpTo(g, 3);  // key, box, gem
  ASSERT_TRUE(g.goTo("zoom2"));
  // The gem is refused while the chest is shut; released elsewhere the key returns.
  ASSERT_TRUE(g.dragSlot(slotOf(g, 3), "B.f"));
  EXPECT_FALSE(g.engine().flag("gem_set"));
  auto home = g.at("mcContent.mcContainer.i1");
  double homeX = home->x(), homeY = home->y();
  ASSERT_TRUE(g.pressSlot(1));
  g.releaseAt({60, 420});
  EXPECT_EQ(home->x(), homeX);
  EXPECT_EQ(home->y(), homeY);
  EXPECT_FALSE(g.engine().flag("chest_open"));
  EXPECT_EQ(g.held(), (std::vector<int>{1, 3}));
  // On its part the key opens the chest, leaves the inventory and the gem moves up.
  ASSERT_TRUE(g.dragSlot(1, "B.f"));
  EXPECT_TRUE(g.engine().flag("chest_open"));
  EXPECT_TRUE(g.engine().saveRecord().get("chest_open").toBoolean());
  EXPECT_EQ(g.held(), std::vector<int>{3});
  g.wait(100);
  EXPECT_FALSE(g.engine().inputEnabled());  // the chest animates with input off
  g.wait(1000);
  EXPECT_TRUE(g.engine().inputEnabled());
  EXPECT_EQ(clip(g, "B")->currentLabel(), "a");
  ASSERT_TRUE(g.dragSlot(1, "B.f"));
  EXPECT_TRUE(g.engine().flag("gem_set"));
}

TEST_F(FeatureTest, ATwoStageTargetRestoresFromItsFlagsWithoutAnimation) {
  FixtureGame g(host);
  newGame(g);
  stepsUpTo(g, 4);  // the chest opened
  ASSERT_TRUE(g.goTo("main2"));
  ASSERT_TRUE(g.goTo("zoom2"));
  EXPECT_EQ(clip(g, "B")->currentFrame(), 10);
  EXPECT_TRUE(g.engine().inputEnabled());
  stepsUpTo(g, 0);
  ASSERT_TRUE(walkthrough()[4].run(g));  // the gem set, the coin taken
  ASSERT_TRUE(g.goTo("main2"));
  ASSERT_TRUE(g.goTo("zoom2"));
  EXPECT_EQ(clip(g, "B")->currentFrame(), 20);
  EXPECT_FALSE(g.at("B.oc")->visible());  // the reward, once taken, is not offered again
  EXPECT_TRUE(g.engine().inputEnabled());
}

TEST_F(FeatureTest, TheSocketGroupFillsInOrderAndTheBoardOpensHalfASecondAfterTheLast) {
  FixtureGame g(host);
  newGame(g);
  stepsUpTo(g, 6);  // both coins held
  ASSERT_TRUE(g.goTo("zoom3"));
  // A coin over the second socket fills the second; the first stays free.
  ASSERT_TRUE(g.dragSlot(slotOf(g, 5), "board.i2"));
  EXPECT_TRUE(g.engine().flag("socket2"));
  EXPECT_FALSE(g.engine().flag("socket1"));
  // Over the filled socket nothing happens.
  ASSERT_TRUE(g.dragSlot(slotOf(g, 4), "board.i2"));
  EXPECT_EQ(g.held(), std::vector<int>{4});
  ASSERT_TRUE(g.dragSlot(slotOf(g, 4), "board.i1"));
  EXPECT_TRUE(g.engine().flag("board_done"));
  EXPECT_TRUE(g.held().empty());
  g.wait(300);
  EXPECT_EQ(clip(g, "board")->currentFrame(), 1);
  g.wait(400);
  EXPECT_GT(clip(g, "board")->currentFrame(), 1);
  g.wait(1000);
  EXPECT_EQ(clip(g, "board")->currentFrame(), 10);
  EXPECT_TRUE(g.at("board.zoom4")->displayed());
}

TEST_F(FeatureTest, ABoardLeftWithinItsDelayOpensInItsSolvedStateLater) {
  FixtureGame g(host);
  newGame(g);
  stepsUpTo(g, 7);  // one coin in
  ASSERT_TRUE(g.goTo("zoom3"));
  ASSERT_TRUE(g.dragSlot(slotOf(g, 5), "board.i2"));
  ASSERT_TRUE(g.tap("downbtn"));
  g.wait(1000);
  EXPECT_TRUE(g.engine().inputEnabled());
  ASSERT_TRUE(g.goTo("zoom3"));
  EXPECT_EQ(clip(g, "board")->currentFrame(), 10);
  EXPECT_EQ(clip(g, "board")->currentFrame(), clip(g, "board")->totalFrames());
}

TEST_F(FeatureTest, TheLockOpensOnlyWithItsClueAndAfterItsDelay) {
  // Reached with the board open but without the clue of the box's inside.
  Value rec = host.settings.get("Game9");
  rec.set("saved", "saved");
  rec.set("labelname", "zoom4");
  rec.set("board_done", true);
  FixtureGame g(host);
  g.handOver();
  ASSERT_TRUE(g.tap("continuebtn"));
  g.wait(10);
  ASSERT_EQ(g.label(), "zoom4");
  EXPECT_FALSE(g.at("hint3")->visible());
  ASSERT_TRUE(g.tap("lock.N1"));
  ASSERT_TRUE(g.tap("lock.N2"));
  ASSERT_TRUE(g.tap("lock.N2"));
  g.wait(1000);
  EXPECT_FALSE(g.engine().flag("lock_open"));
  EXPECT_EQ(clip(g, "lock")->currentFrame(), 1);
  // With the clue, the wheels must be turned to the code again: a full cycle of N3.
  g.engine().setFlag("clue_seen");
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(g.tap("lock.N3"));
  EXPECT_TRUE(g.engine().flag("lock_open"));
  EXPECT_TRUE(rec.get("lock_open").toBoolean());
  // Leaving within the half second: nothing plays, input stays usable.
  ASSERT_TRUE(g.tap("downbtn"));
  g.wait(1000);
  EXPECT_TRUE(g.engine().inputEnabled());
  ASSERT_TRUE(g.goTo("zoom4"));
  EXPECT_EQ(clip(g, "lock")->currentFrame(), 12);
  EXPECT_TRUE(g.at("lock.oc")->visible());
  EXPECT_FALSE(g.at("hint3")->visible());
}

TEST_F(FeatureTest, HintsShowByTheirConditionsAndToggleWhenTapped) {
  FixtureGame g(host);
  newGame(g);
  ASSERT_TRUE(g.goTo("zoom1"));
  MovieClip* hint = clip(g, "hint1");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->visible());
  EXPECT_EQ(hint->currentFrame(), 1);
  ASSERT_TRUE(g.tap("hint1"));
  EXPECT_EQ(hint->currentFrame(), 2);
  EXPECT_EQ(g.engine().data().hintnum, 1);
  ASSERT_TRUE(g.tap("hint1"));
  EXPECT_EQ(hint->currentFrame(), 1);
  stepsUpTo(g, 2);
  ASSERT_TRUE(g.goTo("main1"));
  ASSERT_TRUE(g.goTo("zoom1"));
  EXPECT_FALSE(clip(g, "hint1")->visible());
}

TEST_F(FeatureTest, TheClockCountsUnpausedSecondsAndSavesThem) {
  FixtureGame g(host);
  newGame(g);
  EXPECT_EQ(text(g, "timeText"), "0:0");
  g.wait(1000);
  EXPECT_EQ(text(g, "timeText"), "00:01");
  EXPECT_EQ(g.engine().saveRecord().get("timeCount").toInt(), 1);
  g.wait(64000);
  EXPECT_EQ(text(g, "timeText"), "01:05");
  // Pause: the clock stands, the overlay shows; its resume starts it again.
  ASSERT_TRUE(g.tap("pausebut"));
  EXPECT_EQ(clip(g, "pauseMc")->currentFrame(), 2);
  EXPECT_TRUE(g.engine().pausevar());
  g.wait(5000);
  EXPECT_EQ(g.engine().data().timeCount, 65);
  // The host's continue after an interruption leaves it paused under the overlay.
  g.engine().soundreset();
  EXPECT_TRUE(g.engine().pausevar());
  ASSERT_TRUE(g.tap("pauseMc.MC"));
  EXPECT_EQ(clip(g, "pauseMc")->currentFrame(), 1);
  EXPECT_FALSE(g.engine().pausevar());
  g.wait(1000);
  EXPECT_EQ(g.engine().data().timeCount, 66);
  // The host's pause (idle, background) and its continue.
  g.engine().setPausevar(true);
  g.wait(3000);
  EXPECT_EQ(g.engine().data().timeCount, 66);
  g.engine().soundreset();
  g.wait(1000);
  EXPECT_EQ(g.engine().data().timeCount, 67);
}

TEST_F(FeatureTest, SoundsPlayWithTheGamesSuffixAndVolumeOnlyWhileEffectsAreOn) {
  FixtureGame g(host);
  newGame(g);
  ASSERT_TRUE(g.tap("main2"));
  ASSERT_FALSE(player.log().empty());
  EXPECT_EQ(player.log().back().name, "arrowsnd_9");
  EXPECT_DOUBLE_EQ(player.log().back().volume, 0.8);
  // Mute: the button's frame and the host's setting change; nothing plays after.
  EXPECT_EQ(clip(g, "btnMute")->currentFrame(), 1);
  ASSERT_TRUE(g.tap("btnMute"));
  EXPECT_EQ(clip(g, "btnMute")->currentFrame(), 2);
  EXPECT_FALSE(host.effectsOn);
  std::size_t before = player.log().size();
  ASSERT_TRUE(g.tap("downbtn"));
  EXPECT_EQ(g.label(), "main1");
  EXPECT_EQ(player.log().size(), before);
}

TEST_F(FeatureTest, TheMuteButtonStartsOnTheHostsSetting) {
  host.effectsOn = false;
  FixtureGame g(host);
  newGame(g);
  EXPECT_EQ(clip(g, "btnMute")->currentFrame(), 2);
}

TEST_F(FeatureTest, TheCoinTextShowsTheHostsBalance) {
  host.coins = 1234;
  FixtureGame g(host);
  newGame(g);
  EXPECT_EQ(text(g, "txtCoins"), "1234");
}

TEST_F(FeatureTest, TheMainMenuButtonStopsPlayBeforeTheHostStoresTheRecord) {
  FixtureGame g(host);
  newGame(g);
  g.wait(2500);
  host.onMainMenu = [] {};  // the package stays on the stage
  ASSERT_TRUE(g.tap("menuBtn.MainMeneumc"));
  EXPECT_EQ(host.file.get("Game9").get("timeCount").toInt(), 2);
  EXPECT_GE(player.stopAllCount(), 1);
  g.wait(5000);
  EXPECT_EQ(g.engine().data().timeCount, 2);
  ASSERT_TRUE(g.tap("main2"));
  EXPECT_EQ(g.label(), "main1");  // no engine listener is left
}

TEST_F(FeatureTest, NavigationNamesFollowTheTable) {
  FixtureGame g(host);
  newGame(g);
  ASSERT_TRUE(g.tap("zoom5"));
  EXPECT_EQ(g.label(), "zoom5");
  EXPECT_EQ(g.engine().backFrame(), "main1");
  EXPECT_EQ(g.engine().saveRecord().get("labelname").toString(), "zoom5");
  ASSERT_TRUE(g.tap("downbtn"));
  EXPECT_EQ(g.label(), "main1");
  // The first room records its label but neither "saved" nor a back target.
  EXPECT_EQ(g.engine().saveRecord().get("labelname").toString(), "main1");
  EXPECT_EQ(g.engine().backFrame(), "main1");
}

TEST_F(FeatureTest, ScrollingMovesTheColumnAndAPickUpStillFindsItsSlot) {
  FixtureGame g(host);
  newGame(g);
  // A press at the bottom of the scrollbar's track scrolls to the end.
  DisplayObject* bar = g.at("mcScrollbar");
  Rect b = bar->getBounds(nullptr);
  Point bottom{b.x + b.w / 2, b.y + b.h - 2};
  g.stage().pointerDown(bottom);
  g.stage().pointerUp(bottom);
  g.wait(600);
  double y = g.at("mcContent.mcContainer")->y();
  EXPECT_LT(y, -3000);
  ASSERT_TRUE(g.tap("keyPick.oc"));
  g.wait(1000);
  EXPECT_EQ(g.held(), std::vector<int>{1});
  EXPECT_TRUE(g.engine().inputEnabled());
}

}  // namespace
}  // namespace vr::engine::testing
