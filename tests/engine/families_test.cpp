// The room clip families' variants that games use beyond the fixture game: tap
// stages, moves without animation, a pick-up followed by a delayed move, stages that
// start by themselves, a holder moved by its part, a lock given back by a clip that
// leaves, and the exit door's three ways to start.
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/package/package_builder.h"
#include "fixture_test_base.h"

namespace vr::engine::testing {
namespace {

// Each close-up holds one variant, and the frame numbers have to agree across the two halves. In H
// the drop stage locks input at frame 2, unlocks at 4 and rests on label a, frame 5; mc is placed
// on frame 5 alone, so it can be tapped just at that rest. The tap stage then runs from a1, frame
// 6, to frame 9, the one frame that has mc2. Moving a rest frame without moving the matching
// child's frames would leave the tests nothing to tap.
constexpr const char* kRig = R"({
 "texts": {"title": {"english": "Rig"}, "hint1": {"english": "Pull the handle."}},
 "content": {
  "profile": {"game": 12, "startLabel": "main1", "firstRoom": "main1", "exitDoorDelayMs": 500,
   "screens": {"start": 1, "inst": 11, "game": 21, "cong": 40},
   "navigation": [{"names": ["downbtn"], "action": "back"}, {"contains": "zoom", "action": "show"},
                  {"names": ["main1"], "action": "show"}]},
  "flags": ["d1", "t1", "x", "r1", "r2", "gem_taken", "a1", "go", "done2", "h1", "m1", "door_play", "far_taken"],
  "items": [{"n": 1, "names": {"english": "Gem"}}],
  "views": [
   {"label": "main1", "frame": 22, "kind": "room",
    "instances": [{"symbol": "Far", "name": "far", "x": 10, "y": 60, "params": {"flag": "far_taken", "hideOc": true}}]},
   {"label": "zoom1", "frame": 23, "kind": "closeup", "back": "main1", "hints": [{"hint": "hint1"}],
    "instances": [{"symbol": "H", "name": "H", "x": 100, "y": 100, "params": {"stages": [
      {"flag": "d1", "lock": 2, "unlock": 4, "rest": "a"},
      {"flag": "t1", "trigger": "tap", "part": "mc", "start": "a1", "lock": "a1", "unlock": 8, "rest": 9,
       "hideHint": "hint1", "atRest": {"tapView": {"part": "mc2", "view": "zoom2", "unless": ["x"]}}}]}}]},
   {"label": "zoom2", "frame": 24, "kind": "closeup", "back": "main1",
    "instances": [{"symbol": "R", "name": "R", "x": 100, "y": 100, "params": {"stages": [
      {"flag": "r1", "jump": true, "rest": "a"},
      {"flag": "r2", "part": "mc1", "jump": true, "rest": "b",
       "atRest": {"offer": {"item": 1, "flag": "gem_taken", "then": {"delayMs": 300, "goto": "c"}}}},
      {"flag": "gem_taken", "trigger": "flag", "rest": "c"}]}}]},
   {"label": "zoom3", "frame": 25, "kind": "closeup", "back": "main1",
    "instances": [{"symbol": "A", "name": "A", "x": 100, "y": 100, "params": {"stages": [
      {"flag": "a1", "lock": 2, "unlock": 2, "rest": 3},
      {"flag": "done2", "trigger": "auto", "when": {"all": ["go"]}, "start": 4, "lock": 4, "unlock": 6, "rest": 7,
       "atRest": {"setFlags": ["done2"]}}]}},
     {"symbol": "Hold", "name": "Hold", "x": 300, "y": 100, "params": {"flag": "h1"}}]},
   {"label": "zoom4", "frame": 26, "kind": "closeup", "back": "main1",
    "instances": [{"symbol": "Door", "name": "door", "x": 100, "y": 100,
                   "params": {"flag": "door_play", "start": "play", "lock": 2, "unlock": 4, "rest": 5}}]},
   {"label": "zoom5", "frame": 27, "kind": "closeup", "back": "main1",
    "instances": [{"symbol": "Door", "name": "door", "x": 100, "y": 100,
                   "params": {"start": "auto", "unlock": 5, "rest": 5}}]}
  ]},
 "symbols": {
  "Box": {"kind": "clip", "art": [{"kind": "rect", "box": [0, 0, 60, 60], "fill": "#888888"}]},
  "H": {"kind": "clip", "class": "ItemUseMc", "frames": 9, "labels": {"a": 5, "a1": 6},
        "children": [{"symbol": "Box", "name": "mc", "frames": [5, 5]}, {"symbol": "Box", "name": "mc2", "frames": [9, 9], "x": 100}]},
  "R": {"kind": "clip", "class": "ClickRevealMc", "frames": 4, "labels": {"a": 2, "b": 3, "c": 4},
        "children": [{"symbol": "Box", "name": "mc", "frames": [1, 1]}, {"symbol": "Box", "name": "mc1", "frames": [2, 2]},
                     {"symbol": "Box", "name": "oc", "frames": [3, 3]}]},
  "A": {"kind": "clip", "class": "ItemUseMc", "frames": 7, "children": [{"symbol": "Box", "frames": [1, 7]}]},
  "M": {"kind": "clip", "class": "ItemUseMc", "frames": 4, "children": [{"symbol": "Box", "frames": [1, 4]}]},
  "Hold": {"kind": "clip", "class": "SlotMirrorMc", "frames": 2,
           "children": [{"symbol": "M", "name": "M1", "frames": [1, 1],
                         "params": {"stages": [{"flag": "m1", "lock": 2, "unlock": 3, "rest": 4,
                                                "atRest": {"parentGoto": 2, "setFlags": ["h1"]}}]}},
                        {"symbol": "Box", "frames": [2, 2]}]},
  "Door": {"kind": "clip", "class": "ExitDoorMc", "frames": 5, "children": [{"symbol": "Box", "frames": [1, 5]}]},
  "Far": {"kind": "clip", "class": "TakenMirrorMc", "children": [{"symbol": "Box", "name": "oc"}]}
 }
})";

// Builds the package from the rig and the engine's texts. EXPECT does not stop the function, so a
// failed build is reported and its body still returned; the check for an empty error list keeps
// front from being called on nothing.
std::string rigBody() {
  std::ifstream in(VR_ENGINE_TEXTS);
  std::stringstream texts;
  texts << in.rdbuf();
  BuiltBody built = buildPackageBody({kRig}, texts.str());
  EXPECT_TRUE(built.ok()) << (built.errors.empty() ? "" : built.errors.front());
  return built.body;
}

// The tests have their own host numbered 12, because the rig's profile declares game 12 and its
// record is kept under Game12.
class FamilyTest : public FixtureTest {
 protected:
  FamilyTest() : host12(12) {}
  // Enters a view through Continue: the saved record is written before handOver, so the game
  // restores the given flags and view. A failed ASSERT in here returns from this helper alone, and
  // the calling test goes on.
  void start(FixtureGame& g, const std::vector<std::pair<std::string, bool>>& flags, const std::string& view) {
    Value rec = host12.settings.get("Game12");
    rec.set("saved", "saved");
    rec.set("labelname", view);
    for (auto& [f, v] : flags) rec.set(f, v);
    g.handOver();
    ASSERT_TRUE(g.tap("continuebtn"));
    g.wait(10);
    ASSERT_EQ(g.label(), view);
  }
  TestHost host12;
};

TEST_F(FamilyTest, ATapStageFollowsADropStageAndItsRestLeadsOn) {
  FixtureGame g(host12, rigBody());
  start(g, {}, "zoom1");
  MovieClip* h = clip(g, "H");
  // The drop stage, as its rule plays it.
  g.engine().setFlag("d1");
  // Frame 2 is the stage's lock frame, so input is off soon after the play starts and comes back
  // at frame 4, before the rest.
  h->gotoAndPlay(2);
  g.wait(50);
  EXPECT_FALSE(g.engine().inputEnabled());
  g.wait(500);
  EXPECT_EQ(h->currentLabel(), "a");
  EXPECT_TRUE(g.engine().inputEnabled());
  // The flag is expected in the engine and in the save record straight after the tap, before the
  // animation has reached its rest.
  ASSERT_TRUE(g.tap("H.mc"));
  EXPECT_TRUE(g.engine().flag("t1"));
  EXPECT_TRUE(g.engine().saveRecord().get("t1").toBoolean());
  g.wait(500);
  EXPECT_EQ(h->currentFrame(), 9);
  EXPECT_FALSE(g.at("hint1")->visible());
  ASSERT_TRUE(g.tap("H.mc2"));
  EXPECT_EQ(g.label(), "zoom2");
  // Entered again, the clip stands on its end at once, input on.
  ASSERT_TRUE(g.tap("downbtn"));
  g.engine().showView("zoom1");
  EXPECT_EQ(clip(g, "H")->currentFrame(), 9);
  EXPECT_TRUE(g.engine().inputEnabled());
  // Its way on does nothing once the condition is set.
  g.engine().setFlag("x");
  // The tap itself still lands on mc2; the "unless" list naming x is what keeps the view from
  // changing.
  ASSERT_TRUE(g.tap("H.mc2"));
  EXPECT_EQ(g.label(), "zoom1");
}

TEST_F(FamilyTest, TapsThatMoveWithoutAnimationAndAPickUpFollowedByADelayedMove) {
  FixtureGame g(host12, rigBody());
  start(g, {}, "zoom2");
  MovieClip* r = clip(g, "R");
  // Jump stages put the clip on the rest label within the tap, so no wait is needed before the
  // checks.
  ASSERT_TRUE(g.tap("R.mc"));
  EXPECT_EQ(r->currentLabel(), "a");
  ASSERT_TRUE(g.tap("R.mc1"));
  EXPECT_EQ(r->currentLabel(), "b");
  ASSERT_TRUE(g.at("R.oc")->visible());
  ASSERT_TRUE(g.tap("R.oc"));
  // The move to c is due 300 ms after the pick-up: at 200 ms the clip still shows b, at 400 ms it
  // shows c.
  g.wait(200);
  EXPECT_EQ(r->currentLabel(), "b");
  g.wait(200);
  EXPECT_EQ(r->currentLabel(), "c");
  // The item is looked for in the inventory 1000 ms after the tap, well after the clip itself has
  // moved on.
  g.wait(600);
  EXPECT_EQ(g.held(), std::vector<int>{1});
}

// With r1 and r2 saved the clip comes back on b with the gem still on offer; with gem_taken as
// well it comes back on c, without the delay of live play.
TEST_F(FamilyTest, TheRestoreWalksTheSameChain) {
  {
    FixtureGame g(host12, rigBody());
    start(g, {{"r1", true}, {"r2", true}}, "zoom2");
    EXPECT_EQ(clip(g, "R")->currentLabel(), "b");
    EXPECT_TRUE(g.at("R.oc")->visible());
  }
  // A fresh host keeps the record used by the first game out of the second case.
  TestHost other(12);
  Value rec = other.settings.get("Game12");
  rec.set("saved", "saved");
  rec.set("labelname", "zoom2");
  rec.set("r1", true);
  rec.set("r2", true);
  rec.set("gem_taken", true);
  FixtureGame g(other, rigBody());
  g.handOver();
  ASSERT_TRUE(g.tap("continuebtn"));
  g.wait(10);
  EXPECT_EQ(clip(g, "R")->currentLabel(), "c");
}

TEST_F(FamilyTest, AStageStartsByItselfWhenItsConditionHoldsOnEntry) {
  FixtureGame g(host12, rigBody());
  start(g, {{"a1", true}}, "zoom3");
  EXPECT_EQ(clip(g, "A")->currentFrame(), 3);
  g.engine().setFlag("go");
  // The view is left and entered again because the automatic stage's condition is tested on entry.
  g.engine().showView("main1");
  g.engine().showView("zoom3");
  // The automatic stage starts at frame 4, just past the rest of the first stage at 3, so any
  // higher frame shows that it has begun.
  EXPECT_GT(clip(g, "A")->currentFrame(), 3);
  g.wait(500);
  EXPECT_EQ(clip(g, "A")->currentFrame(), 7);
  EXPECT_TRUE(g.engine().flag("done2"));
  g.engine().showView("main1");
  g.engine().showView("zoom3");
  // The stage set its own flag done2 on reaching its rest, so this entry finds it finished and
  // shows frame 7 at once instead of playing again.
  EXPECT_EQ(clip(g, "A")->currentFrame(), 7);
}

TEST_F(FamilyTest, APartMovesItsHolderFromItsRestAndLeavesWithIt) {
  FixtureGame g(host12, rigBody());
  start(g, {}, "zoom3");
  g.engine().setFlag("m1");
  // M1 rests on frame 4, which sends Hold to frame 2. M1 is placed on Hold's frame 1 alone, so it
  // disappears through its own action, yet h1 must still be set and input must be on.
  clip(g, "Hold.M1")->gotoAndPlay(2);
  g.wait(300);
  EXPECT_EQ(clip(g, "Hold")->currentFrame(), 2);
  EXPECT_EQ(g.at("Hold.M1"), nullptr);
  EXPECT_TRUE(g.engine().flag("h1"));
  EXPECT_TRUE(g.engine().inputEnabled());
}

TEST_F(FamilyTest, AClipLeftDuringItsLockedStretchGivesInputBack) {
  FixtureGame g(host12, rigBody());
  start(g, {}, "zoom1");
  g.engine().setFlag("d1");
  clip(g, "H")->gotoAndPlay(2);
  g.wait(50);
  ASSERT_FALSE(g.engine().inputEnabled());
  // The clip leaves before its unlock frame 4, so without a release on leaving, input would stay
  // off for good.
  g.engine().showView("main1");  // left by a way outside the engine's buttons
  EXPECT_TRUE(g.engine().inputEnabled());
}

TEST_F(FamilyTest, AnExitDoorThatPlaysWhenItsFlagIsFoundSet) {
  FixtureGame g(host12, rigBody());
  start(g, {{"door_play", true}}, "zoom4");
  EXPECT_GT(clip(g, "door")->currentFrame(), 1);
  // The door rests on frame 5 and the end screen follows 500 ms later: not yet at 400 ms after
  // entry, reached by 1000 ms. The completion must be reported exactly once.
  g.wait(400);
  EXPECT_NE(g.label(), "cong");
  g.wait(600);
  EXPECT_EQ(g.label(), "cong");
  EXPECT_EQ(host12.count("shared_object 12"), 1);
}

TEST_F(FamilyTest, AnExitDoorThatPlaysFromItsFirstFrameWithInputOff) {
  FixtureGame g(host12, rigBody());
  start(g, {}, "main1");
  // This door has no flag and no lock frame; its automatic start alone turns input off on entry,
  // and frame 5 is both where input returns and where it rests.
  g.engine().showView("zoom5");
  EXPECT_FALSE(g.engine().inputEnabled());
  g.wait(300);
  EXPECT_TRUE(g.engine().inputEnabled());
  g.wait(600);
  EXPECT_EQ(g.label(), "cong");
}

TEST_F(FamilyTest, AFarPictureWithItsOwnItemHidesOnlyTheItem) {
  FixtureGame g(host12, rigBody());
  start(g, {{"far_taken", true}, {"d1", true}}, "zoom1");
  // Entering the room after the restore makes the far picture read far_taken; hideOc limits the
  // effect to the child oc, so the picture stays.
  g.engine().showView("main1");
  EXPECT_TRUE(g.at("far")->visible());
  EXPECT_FALSE(g.at("far.oc")->visible());
}

}  // namespace
}  // namespace vr::engine::testing

namespace vr::engine::testing {
namespace {

TEST_F(FamilyTest, APackageWhoseContentCannotBeReadOffersNoEngineClip) {
  nlohmann::ordered_json body = nlohmann::ordered_json::parse(rigBody());
  // The profile's game is a number in the rig, so text in its place makes the content unreadable
  // while the package remains valid JSON.
  body["symbols"]["GameRootMc"]["children"][0]["params"]["content"]["profile"]["game"] = "twelve";
  FixtureGame g(host12, body.dump());
  g.handOver();
  // The root offers no engine clip, but the errors can still be read through g.engine(), and
  // storeData1 must not have been called on the host.
  EXPECT_EQ(g.root().gameMc(), nullptr);
  EXPECT_FALSE(g.engine().contentErrors().empty());
  EXPECT_EQ(host12.count("storeData1"), 0);
}

}  // namespace
}  // namespace vr::engine::testing
