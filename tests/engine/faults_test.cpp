// The faults of the written behaviour that the engine mends, each played on the
// fixture game.
#include "fixture_test_base.h"

namespace vr::engine::testing {
namespace {

using FaultTest = FixtureTest;

TEST_F(FaultTest, CompletionReachesTheFileNoLaterThanTheEmptiedRecord) {
  FixtureGame g(host);
  newGame(g);
  stepsUpTo(g, walkthrough().size() - 1);
  // A write of the file during play (the sound setting) holds the game in progress.
  ASSERT_TRUE(g.tap("btnMute"));
  ASSERT_TRUE(g.tap("btnMute"));
  stepsUpTo(g, 0);
  ASSERT_TRUE(walkthrough().back().run(g));
  g.wait(1100);
  ASSERT_EQ(g.label(), "cong");
  bool played = false;
  for (const Value& file : host.fileHistory) {
    bool saved = inProgress(file.get("Game9"));
    played = played || saved;
    if (played && !saved) {
      EXPECT_TRUE(file.get("completed").get("Game9").toBoolean()) << "an emptied record without completion";
    }
  }
  EXPECT_TRUE(played);
}

TEST_F(FaultTest, LeavingDuringTheExitDoorsWaitLosesNeitherProgressNorCompletion) {
  host.onMainMenu = [] {};
  FixtureGame g(host);
  newGame(g);
  stepsUpTo(g, walkthrough().size());
  ASSERT_NE(g.label(), "cong");
  // Within the second before the end screen the player leaves through the main menu.
  ASSERT_TRUE(g.tap("menuBtn.MainMeneumc"));
  g.unload();
  g.wait(1500);
  ASSERT_TRUE(inProgress(host.file.get("Game9")));
  EXPECT_TRUE(host.file.get("Game9").get("door_open").toBoolean());
  EXPECT_EQ(host.count("shared_object 9"), 0);
  // Continued, the open door ends the game at once, and the completion is recorded.
  g.load();
  g.handOver();
  ASSERT_TRUE(g.tap("continuebtn"));
  g.wait(1200);
  EXPECT_EQ(g.label(), "cong");
  EXPECT_EQ(host.count("shared_object 9"), 1);
  EXPECT_TRUE(host.file.get("completed").get("Game9").toBoolean());
  EXPECT_FALSE(inProgress(host.file.get("Game9")));
}

TEST_F(FaultTest, TheExitDoorsDelayedStepActsOnlyWhileThePackageIsShown) {
  FixtureGame g(host);
  newGame(g);
  stepsUpTo(g, walkthrough().size());
  g.unload();
  g.wait(2000);
  EXPECT_EQ(host.count("shared_object 9"), 0);
  EXPECT_NE(g.engine().currentLabel(), "cong");
}

// A record read back is checked before it is used.
TEST_F(FaultTest, ARestoredRecordIsChecked) {
  struct Case {
    const char* name;
    Value label, time;
    std::string wantLabel;
    std::int64_t wantTime;
  };
  const Case cases[] = {
      {"an inner view", Value("iner1"), Value(12), "main1", 12},
      {"no such view", Value("zoom99"), Value(12), "main1", 12},
      {"the end screen", Value("cong"), Value(12), "main1", 12},
      {"a negative clock", Value("zoom2"), Value(-40), "zoom2", 0},
      {"a fractional clock", Value("zoom2"), Value(3.5), "zoom2", 0},
      {"a clock as text", Value("zoom2"), Value("77"), "zoom2", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost h(kFixtureGame);
    Value rec = h.settings.get("Game9");
    rec.set("saved", "saved");
    rec.set("labelname", c.label);
    rec.set("timeCount", c.time);
    FixtureGame g(h);
    g.handOver();
    ASSERT_TRUE(g.tap("continuebtn"));
    g.wait(10);
    EXPECT_EQ(g.label(), c.wantLabel);
    EXPECT_EQ(g.engine().data().timeCount, c.wantTime);
    g.wait(1000);
    EXPECT_EQ(g.engine().data().timeCount, c.wantTime + 1);
  }
}

TEST_F(FaultTest, InventoryEntriesNamingNoItemOfTheGameAreEmptySlots) {
  Value rec = host.settings.get("Game9");
  rec.set("saved", "saved");
  rec.set("labelname", "main2");
  auto entry = [](Value frame, Value id) {
    Value a = Value::newArray();
    a.array().dense = {Value(true), Value(true), frame, id};
    return a;
  };
  rec.set("inven1", entry(Value(40), Value("i40")));
  rec.set("inven2", entry(Value(3), Value("i3")));
  rec.set("inven3", entry(Value("x"), Value("ix")));
  rec.set("inven4", entry(Value(6), Value("i6")));
  FixtureGame g(host);
  g.handOver();
  ASSERT_TRUE(g.tap("continuebtn"));
  g.wait(10);
  EXPECT_EQ(g.held(), (std::vector<int>{3, 6}));
  EXPECT_EQ(rec.get("inven1").array().dense[3].asString(), "i3");
  EXPECT_TRUE(rec.get("inven3").array().dense.empty());
}

TEST_F(FaultTest, ARecordWithoutInventoryEntriesRestoresAndThePickUpCreatesItsEntry) {
  Value rec = host.settings.get("Game9");
  rec.set("saved", "saved");
  rec.set("labelname", "main1");
  FixtureGame g(host);
  g.handOver();
  ASSERT_TRUE(g.tap("continuebtn"));
  g.wait(10);
  EXPECT_TRUE(g.held().empty());
  ASSERT_TRUE(walkthrough()[0].run(g));
  ASSERT_TRUE(rec.get("inven1").isArray());
  ASSERT_EQ(rec.get("inven1").array().dense.size(), 4u);
  EXPECT_EQ(rec.get("inven1").array().dense[2].toInt(), 1);
}

TEST_F(FaultTest, APickUpWithEverySlotFullLeavesTheItemWithInputOn) {
  Value rec = host.settings.get("Game9");
  rec.set("saved", "saved");
  rec.set("labelname", "main1");
  for (int k = 1; k <= kSlotCount; ++k) {
    Value a = Value::newArray();
    a.array().dense = {Value(true), Value(true), Value(5), Value("i5")};
    rec.set(invenKey(k), a);
  }
  FixtureGame g(host);
  g.handOver();
  ASSERT_TRUE(g.tap("continuebtn"));
  g.wait(10);
  ASSERT_EQ(g.held().size(), static_cast<std::size_t>(kSlotCount));
  ASSERT_TRUE(g.tap("keyPick.oc"));
  EXPECT_TRUE(g.at("keyPick.oc")->visible());
  EXPECT_TRUE(g.engine().inputEnabled());
  EXPECT_EQ(plays("itemcollect_9"), 0);
  g.wait(1000);
  EXPECT_FALSE(g.engine().flag("key_taken"));
  EXPECT_FALSE(rec.has("key_taken"));
  // Input is on: the room's buttons still work.
  ASSERT_TRUE(g.tap("main2"));
  EXPECT_EQ(g.label(), "main2");
}

TEST_F(FaultTest, TwoPickUpsInFlightLandInTwoSlots) {
  FixtureGame g(host);
  newGame(g);
  // One clip starts a pick-up; another releases the input lock early and starts a second.
  ASSERT_TRUE(g.engine().clickFunction(1, "key_taken"));
  g.engine().data().enabletrue();
  ASSERT_TRUE(g.engine().clickFunction(5, "coinB_taken"));
  g.wait(1000);
  EXPECT_EQ(g.held(), (std::vector<int>{1, 5}));
  EXPECT_TRUE(g.engine().flag("key_taken"));
  EXPECT_TRUE(g.engine().flag("coinB_taken"));
  EXPECT_TRUE(g.engine().inputEnabled());
}

TEST_F(FaultTest, AnInputLockThatStartsDuringADragDoesNotSwallowItsRelease) {
  FixtureGame g(host);
  newGame(g);
  stepsUpTo(g, 1);
  ASSERT_TRUE(g.goTo("zoom2"));
  Point target = g.centre("B.f");
  ASSERT_TRUE(g.pressSlot(1));
  g.stage().pointerMove(target);
  g.engine().data().enablefalse();  // an animation begins while the key is dragged
  g.releaseAt(target);
  EXPECT_FALSE(g.engine().clicked());
  DisplayObject* slot = g.at("mcContent.mcContainer.i1");
  EXPECT_FALSE(slot->dragging());
  EXPECT_EQ(clip(g, "B")->currentFrame(), 1);  // nothing used under the lock
  EXPECT_EQ(g.held(), std::vector<int>{1});
  // Once input is back, the next drag works.
  g.engine().data().enabletrue();
  ASSERT_TRUE(g.dragSlot(1, "B.f"));
  EXPECT_TRUE(g.engine().flag("chest_open"));
}

TEST_F(FaultTest, AReleaseSwallowedByALockAfterAnExaminePressStillEndsThePress) {
  FixtureGame g(host);
  newGame(g);
  stepsUpTo(g, 2);
  ASSERT_TRUE(g.goTo("zoom1"));
  ASSERT_TRUE(g.pressSlot(2));
  ASSERT_EQ(g.label(), "iner1");
  g.engine().data().enablefalse();
  g.releaseAt(g.stage().pointer());
  EXPECT_FALSE(g.engine().clicked());
  g.engine().data().enabletrue();
  ASSERT_TRUE(g.tap("closeBtn"));
  EXPECT_EQ(g.label(), "zoom1");
  // The next press is taken.
  ASSERT_TRUE(g.pressSlot(2));
  EXPECT_EQ(g.label(), "iner1");
}

TEST_F(FaultTest, TheTooltipShowsTheItemNameInTheCurrentLanguage) {
  FixtureGame g(host);
  g.handOver("german");
  ASSERT_TRUE(g.tap("playbtn"));
  ASSERT_TRUE(g.tap("backbtn"));
  g.wait(10);
  stepsUpTo(g, 2);
  g.stage().pointerMove(g.centre("mcContent.mcContainer.i2"));
  MovieClip* tip = clip(g, "text_mc");
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->visible());
  EXPECT_EQ(tip->currentLabel(), "german");
  EXPECT_EQ(clip(g, "text_mc.e")->currentFrame(), 2);
  g.stage().pointerMove({300, 300});
  EXPECT_FALSE(tip->visible());
}

TEST_F(FaultTest, AnEmptyBackTargetOrReturnLabelLeavesTheView) {
  FixtureGame g(host);
  newGame(g);
  // The first room has no back target: a down arrow there does nothing.
  auto arrow = std::make_shared<MovieClip>();
  arrow->setName("downbtn");
  VectorArt art;
  Shape s;
  s.box = {0, 0, 40, 40};
  s.fill.kind = Paint::Kind::Solid;
  art.shapes.push_back(s);
  arrow->setGraphics(art);
  arrow->setPosition(300, 200);
  g.engine().addChild(arrow);
  ASSERT_TRUE(g.tap("downbtn"));
  EXPECT_EQ(g.label(), "main1");
  EXPECT_EQ(plays("arrowsnd_9"), 0);
  g.engine().removeChild(arrow.get());
  // An inner view reached without a slot press has no return label: its close stays.
  ASSERT_TRUE(g.goTo("zoom1"));
  g.engine().gotoAndStop("iner1");
  ASSERT_TRUE(g.tap("closeBtn"));
  EXPECT_EQ(g.label(), "iner1");
}

}  // namespace
}  // namespace vr::engine::testing

namespace vr::engine::testing {
namespace {

TEST_F(FaultTest, APackageRemovedWithoutItsOwnMainMenuLeavesNothingBehindOnTheStage) {
  auto g = std::make_unique<FixtureGame>(host);
  newGame(*g);
  Stage& stage = g->stage();
  g->unload();
  // The engine clip is gone; a release on the stage reaches nothing of it.
  g->root().removeChildren();
  stage.pointerDown({100, 100});
  stage.pointerUp({100, 100});
  EXPECT_FALSE(stage.hasEventListener(events::kMouseUp));
}

}  // namespace
}  // namespace vr::engine::testing
