// The engine's later revision (the copy games 2 and 3 carry) against its first: the
// same rig played with either profile over every point where the two differ, and the
// revision's other points (what a view's entry records, the item a drop holds).
#include <functional>

#include "fixture_test_base.h"
#include "platform/display/stage.h"
#include "revision_rig.h"

namespace vr::engine::testing {
namespace {

class RevisionTest : public FixtureTest {
 public:
  static std::string state(Rig& r, const std::string& path) {
    DisplayObject* o = r.g.at(path);
    return o == nullptr ? "absent" : o->visible() ? "shown" : "hidden";
  }
  MovieClip* clipAt(Rig& r, const std::string& path) { return clip(r.g, path); }

  // A game saved on `view` with these flags and items (slot 1 on), continued.
  static void continueOn(Rig& r, const std::string& view, const std::vector<std::string>& flags,
                         const std::vector<int>& items = {}) {
    Value rec = r.record();
    writeSavedRecord(rec, view, flags, items);
    r.g.handOver();
    ASSERT_TRUE(r.g.tap("continuebtn"));
    r.g.wait(10);
    ASSERT_EQ(r.g.label(), view);
  }
  static void newGame(Rig& r) {
    r.g.handOver();
    ASSERT_TRUE(r.g.tap("playbtn"));
    ASSERT_TRUE(r.g.tap("backbtn"));
    r.g.wait(10);
    ASSERT_EQ(r.g.label(), "zoom1");
  }
};

// Every point in which the two profiles differ, observed on the same rig.
TEST_F(RevisionTest, TheTwoProfilesDifferInTheirPointsOnly) {
  struct Point {
    const char* name;
    std::function<std::string(RevisionTest&, Rig&)> observe;
    const char* first;
    const char* revision;
  };
  const Point points[] = {
      {"Play and Continue show the hand cursor",
       [](RevisionTest&, Rig& r) {
         r.g.handOver();
         auto hand = [&r](const char* name) { return r.g.at(name) != nullptr && r.g.at(name)->buttonMode() ? "1" : "0"; };
         return std::string(hand("playbtn")) + hand("continuebtn");
       },
       "00", "11"},
      {"the start screen arms Continue itself",
       [](RevisionTest&, Rig& r) {
         if (DisplayObject* c = r.g.at("continuebtn")) c->setVisible(true);
         r.g.tap("continuebtn");
         return r.g.label();
       },
       "start", "game"},
      {"the set-up frame hides the tooltip, or the start of play does",
       [](RevisionTest&, Rig& r) {
         r.g.handOver();
         r.g.tap("playbtn");
         r.g.tap("backbtn");
         std::string atSetUp = state(r, "text_mc");
         r.g.wait(10);
         return atSetUp + " " + state(r, "text_mc");
       },
       "hidden hidden", "shown hidden"},
      {"every counted second writes saved",
       [](RevisionTest& t, Rig& r) {
         t.newGame(r);
         r.record().object().erase("saved");
         r.g.wait(1000);
         return std::string(inProgress(r.record()) ? "saved" : "-");
       },
       "-", "saved"},
      {"a lock waits before it opens",
       [](RevisionTest& t, Rig& r) {
         t.continueOn(r, "zoom6", {});
         r.g.tap("lock.N1");
         r.g.wait(350);
         MovieClip* lock = t.clipAt(r, "lock");
         return std::string(lock == nullptr ? "absent" : lock->currentFrame() == 1 ? "closed" : "opening");
       },
       "closed", "opening"},
      {"the exit door waits before the end screen",
       [](RevisionTest& t, Rig& r) {
         t.continueOn(r, "zoom3", {"clue3", "Gsolved"});
         r.g.wait(1200);  // the door's 12 frames, then 700 ms
         std::string early = r.g.label();
         r.g.wait(500);
         return early + " " + r.g.label();
       },
       "zoom3 cong", "cong cong"},
      {"the start of play keeps the back target",
       [](RevisionTest& t, Rig& r) {
         // Escaped from zoom3, whose back target is zoom2; Play again, and a game saved
         // on main1 (which records no back target) continued in the same load.
         t.continueOn(r, "zoom3", {"clue3", "Gsolved"});
         r.g.wait(2000);
         r.g.tap("playagnbtn");
         Value rec = r.record();
         rec.set("saved", "saved");
         rec.set("labelname", "main1");
         r.g.handOver();
         r.g.tap("continuebtn");
         r.g.wait(10);
         return r.g.label() + " back " + r.g.engine().backFrame();
       },
       "main1 back ", "main1 back zoom2"},
      {"the hand-over without a saved game keeps the host's record",
       [](RevisionTest&, Rig& r) {
         r.record().set("note_taken", true);  // a record without "saved"
         r.g.handOver();
         return std::string(r.g.engine().saveRecord().sameAs(r.record()) ? "host's" : "own");
       },
       "own", "host's"},
      {"a hand-over during play restores the record, on the view shown",
       [](RevisionTest& t, Rig& r) {
         t.newGame(r);
         r.record().set("lever_Move", true);
         r.g.handOver("french");
         return r.g.label() + (r.g.engine().flag("lever_Move") ? " restored" : " unchanged");
       },
       "zoom1 unchanged", "zoom1 restored"},
      {"the root is one object for accessibility aids",
       [](RevisionTest&, Rig& r) { return std::string(r.g.root().accessibilitySimple() ? "one" : "tree"); }, "tree",
       "one"},
  };
  for (const Point& p : points) {
    for (bool revised : {false, true}) {
      SCOPED_TRACE(std::string(p.name) + (revised ? " (revision)" : " (first revision)"));
      Rig r(revised ? revisionBody() : revisionBodyAsFirst());
      EXPECT_EQ(p.observe(*this, r), revised ? p.revision : p.first);
    }
  }
}

TEST_F(RevisionTest, AHandOverOffTheStartScreenLeavesContinueAsItIs) {
  Rig r;
  newGame(r);
  r.record().object().erase("saved");  // what a damaged record would say
  ASSERT_FALSE(r.g.at("continuebtn") != nullptr && r.g.at("continuebtn")->displayed());
  r.g.handOver("german");
  // Nothing saved: the game resets, and stays on its view.
  EXPECT_EQ(r.g.label(), "zoom1");
  EXPECT_FALSE(r.g.engine().flag("note_taken"));
  EXPECT_EQ(r.g.engine().data().currentlabel, "zoom1");
}

TEST_F(RevisionTest, AViewThatRecordsItsBackTargetOnlyIsNoPlaceToResume) {
  Rig r;
  continueOn(r, "zoom1", {"lever_Move"});
  r.g.engine().showView("zoom6");
  ASSERT_EQ(r.g.label(), "zoom6");
  EXPECT_EQ(r.g.engine().backFrame(), "zoom1");
  EXPECT_EQ(r.record().get("labelname").asString(), "zoom1");
  EXPECT_EQ(r.g.engine().data().currentlabel, "zoom1");
  // Left there, the game continues on the view recorded last.
  r.g.unload();
  r.g.load();
  r.g.handOver();
  ASSERT_TRUE(r.g.tap("continuebtn"));
  r.g.wait(10);
  EXPECT_EQ(r.g.label(), "zoom1");
}

// ---- an item held by a drop ----

class HoldTest : public RevisionTest {
 protected:
  // The brush (item 2) in slot 1, the note (item 1) in slot 2, the paint on the holder.
  static void paintReady(Rig& r) {
    continueOn(r, "zoom4", {"i5_Hit", "brush_taken", "note_taken"}, {2, 1});
    ASSERT_EQ(r.g.held(), (std::vector<int>{2, 1}));
  }
  static Value entry(Rig& r, int k) { return r.record().get("inven" + std::to_string(k)); }
  static bool shown(Rig& r, int k) { return r.g.at("mcContent.mcContainer.i" + std::to_string(k))->visible(); }
};

TEST_F(HoldTest, AStrokeHoldsTheBrushAndGivesItBackInItsPlace) {
  Rig r;
  paintReady(r);
  ASSERT_TRUE(r.g.dragSlot(1, "B.B1"));
  EXPECT_TRUE(r.g.engine().flag("i2_Hit1"));
  EXPECT_EQ(r.g.held(), (std::vector<int>{2, 1}));  // still placed, in its slot
  EXPECT_FALSE(shown(r, 1));
  EXPECT_FALSE(entry(r, 1).array().dense[1].toBoolean());  // saved as held, not as shown
  EXPECT_FALSE(r.g.engine().inputEnabled());
  r.g.wait(500);
  EXPECT_TRUE(shown(r, 1));
  EXPECT_TRUE(entry(r, 1).array().dense[1].toBoolean());
  EXPECT_TRUE(r.g.engine().inputEnabled());
  EXPECT_TRUE(r.g.at("hint4")->visible());
  // The second stroke is the last: the brush leaves and the column closes up.
  ASSERT_TRUE(r.g.dragSlot(1, "B.B2"));
  r.g.wait(500);
  EXPECT_EQ(r.g.held(), (std::vector<int>{1}));
  EXPECT_FALSE(r.g.at("hint4")->visible());
}

TEST_F(HoldTest, TheBrushOutOfOrderOrBeforeThePaintOnlyGoesBack) {
  struct Case {
    std::vector<std::string> flags;
    const char* onto;
  } cases[] = {{{"i5_Hit"}, "B.B2"}, {{"i5_Hit", "i2_Hit1"}, "B.B1"}, {{}, "B.B1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.onto);
    Rig r;
    std::vector<std::string> flags = c.flags;
    flags.push_back("brush_taken");
    continueOn(r, "zoom4", flags, {2});
    bool one = r.g.engine().flag("i2_Hit1"), two = r.g.engine().flag("i2_Hit2");
    r.g.dragSlot(1, c.onto);
    EXPECT_TRUE(shown(r, 1));
    EXPECT_TRUE(r.g.engine().inputEnabled());
    EXPECT_EQ(r.g.engine().flag("i2_Hit1"), one);
    EXPECT_EQ(r.g.engine().flag("i2_Hit2"), two);
  }
}

TEST_F(HoldTest, AGameStoppedMidStrokeGetsTheBrushBackOrLosesItOnContinue) {
  struct Case {
    const char* stroke;
    std::vector<std::string> done;
    std::vector<int> heldAfter;
  } cases[] = {
      {"B.B1", {}, {2, 1}},          // a stroke with strokes still to paint: the brush comes back
      {"B.B2", {"i2_Hit1"}, {1}},    // the last stroke: the brush leaves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stroke);
    Rig r;
    std::vector<std::string> flags = c.done;
    flags.insert(flags.end(), {"i5_Hit", "brush_taken", "note_taken"});
    continueOn(r, "zoom4", flags, {2, 1});
    ASSERT_TRUE(r.g.dragSlot(1, c.stroke));
    r.g.wait(100);
    // The app stops mid-stroke: the record as it stands is continued.
    r.g.unload();
    r.g.load();
    r.g.handOver();
    ASSERT_TRUE(r.g.tap("continuebtn"));
    r.g.wait(10);
    ASSERT_EQ(r.g.label(), "zoom4");
    EXPECT_EQ(r.g.held(), c.heldAfter);
    for (int k = 1; k <= static_cast<int>(c.heldAfter.size()); ++k) EXPECT_TRUE(shown(r, k)) << k;
    EXPECT_TRUE(r.g.engine().inputEnabled());
  }
}

TEST_F(HoldTest, AHeldItemIsNeverTakenForTheOpenInnerViewsItem) {
  // The stick, the note and the brush; the brush held by a stroke cut short, the
  // note's inner view open (its slot hidden), and a drop in the inner view that
  // closes the column up past both hidden slots.
  Rig r;
  continueOn(r, "zoom4", {"i5_Hit", "stick_taken", "brush_taken", "note_taken"}, {3, 1, 2});
  ASSERT_TRUE(r.g.dragSlot(3, "B.B1"));
  r.g.engine().showView("zoom1");  // left before the stroke's end step
  r.g.wait(600);
  ASSERT_FALSE(shown(r, 3));
  ASSERT_TRUE(r.g.pressSlot(2));
  r.g.releaseAt({760, 470});
  ASSERT_EQ(r.g.label(), "iner1");
  ASSERT_TRUE(r.g.dragSlot(1, "B"));  // the stick is used
  r.g.wait(300);
  ASSERT_EQ(r.g.held(), (std::vector<int>{1, 2}));
  EXPECT_EQ(r.g.engine().lastobj(), "i1");
  ASSERT_TRUE(r.g.tap("*.closeBtn1"));
  EXPECT_EQ(r.g.label(), "zoom1");
  EXPECT_TRUE(shown(r, 1));   // the note is back
  EXPECT_FALSE(shown(r, 2));  // the brush is still held
  // And across a reload it stays held, not shown, until its stroke shows again.
  r.g.unload();
  r.g.load();
  r.g.handOver();
  ASSERT_TRUE(r.g.tap("continuebtn"));
  r.g.wait(10);
  EXPECT_TRUE(shown(r, 1));
  EXPECT_FALSE(shown(r, 2));
  r.g.engine().showView("zoom4");
  EXPECT_TRUE(shown(r, 2));
}

}  // namespace
}  // namespace vr::engine::testing
