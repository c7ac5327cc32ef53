/*
 * Moves a ten-frame clip, built from a JSON library, through its frames and checks which children
 * exist, which scripts run and in what order. The root's scripts and the nested clip's first
 * script append to one shared log, so a single string shows the order across both clips. Scripts
 * wait for the stage, so a test calls show() before it moves the playhead, either directly with
 * goto calls or by running frames on the virtual clock. Adding a script to a frame that has one
 * replaces it, so that frame's usual log entry disappears.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/display/fixtures.h"

namespace vr {
namespace {

using testing::libraryOf;
using testing::World;

// A ten-frame root: labels "a" on 3 and "b" on 6; "kid" (a three-frame clip of class
// Kid that logs its first frame) on frames 2..4, "always" on every frame, and "late"
// on 6..10 with a tweened x key from 0 (frame 6) to 100 (frame 10).
const char* kLibrary = R"({"symbols": {
  "Dot": {"kind": "shape", "art": [{"kind": "rect", "box": [0, 0, 4, 4], "fill": "#FF0000"}]},
  "Kid": {"kind": "clip", "class": "Kid", "frames": 3,
          "children": [{"symbol": "Dot", "name": "dot"}]},
  "Root": {"kind": "clip", "frames": 10, "labels": {"a": 3, "b": 6},
           "children": [
             {"symbol": "Dot", "name": "always"},
             {"symbol": "Kid", "name": "kid", "frames": [2, 4], "x": 7, "y": 9},
             {"symbol": "Dot", "name": "late", "frames": [6, 10],
              "keys": [{"frame": 6, "x": 0, "tween": true}, {"frame": 10, "x": 100}]}]}
}})";

// Global because the library creates the Kid instances, which get no reference to the fixture. It
// outlives each test, so SetUp has to clear it.
std::string g_log;

// The script reads the name when it runs, not in init(), so the log shows the instance name given
// by the timeline.
class Kid : public MovieClip {
 public:
  void init() override {
    addFrameScript(1, [this] { g_log += "K1(" + name() + ")"; });
  }
};

struct Timeline : ::testing::Test {
  World world;
  // Declared before the library, which is handed a pointer to it, so that it is destroyed after
  // the library and the root.
  ClassRegistry registry;
  std::shared_ptr<SymbolLibrary> lib;
  MovieClipPtr root;

  void SetUp() override {
    g_log.clear();
    registry.add<Kid>("Kid");
    lib = libraryOf(kLibrary, &registry);
    ASSERT_TRUE(lib);
    root = lib->createClip("Root");
    ASSERT_TRUE(root);
    for (int f = 1; f <= 10; ++f) root->addFrameScript(f, [this, f] { g_log += "R" + std::to_string(f); });
  }
  void show() { world.stage.addChild(root); }
  // Lists the names in depth order with a space after each one, the last included, so expected
  // strings end in a space.
  std::string children() const {
    std::string s;
    for (const auto& c : root->children()) s += c->name() + " ";
    return s;
  }
};

TEST_F(Timeline, FrameOneIsBuiltAtOnceAndItsScriptWaitsForTheStage) {
  EXPECT_EQ(children(), "always ");
  EXPECT_EQ(g_log, "");
  // The script was added after frame 1 had been built, yet it still counts as pending until the
  // clip is shown.
  EXPECT_TRUE(root->scriptPending());
  show();
  EXPECT_EQ(g_log, "R1");
  EXPECT_TRUE(root->isPlaying());
}

TEST_F(Timeline, SpansLabelsAndRemadeInstances) {
  show();
  root->stop();
  // The cases share one root and run in order, each starting on the frame the previous one left,
  // so reordering them changes the results. The label is the nearest one at or before the frame:
  // frame 5 gives "a" from frame 3, while frame 1 has none. The frame label is set only on the
  // labelled frame itself. Numbers out of range are clamped, 99 to 10 and -3 to 1, and an unknown
  // label leaves the clip where it was. The text "7" works as a frame number, but true does not
  // move the clip; taken as 1 it would have led to frame 1.
  struct Case {
    std::function<void(MovieClip&)> act;
    int frame;
    std::string label, frameLabel, children;
  };
  const std::vector<Case> cases = {
      {[](MovieClip& c) { c.gotoAndStop(2); }, 2, "", "", "always kid "},
      {[](MovieClip& c) { c.gotoAndStop("a"); }, 3, "a", "a", "always kid "},
      {[](MovieClip& c) { c.gotoAndStop(5); }, 5, "a", "", "always "},
      {[](MovieClip& c) { c.gotoAndStop("missing"); }, 5, "a", "", "always "},
      {[](MovieClip& c) { c.gotoAndPlay("b"); }, 6, "b", "b", "always late "},
      {[](MovieClip& c) { c.gotoAndStop(99); }, 10, "b", "", "always late "},
      {[](MovieClip& c) { c.gotoAndStop(-3); }, 1, "", "", "always "},
      {[](MovieClip& c) { c.gotoAndStopAt(Value("a")); }, 3, "a", "a", "always kid "},
      {[](MovieClip& c) { c.gotoAndStopAt(Value("7")); }, 7, "b", "", "always late "},
      {[](MovieClip& c) { c.gotoAndStopAt(Value(4)); }, 4, "a", "", "always kid "},
      {[](MovieClip& c) { c.gotoAndStopAt(Value(true)); }, 4, "a", "", "always kid "},
      {[](MovieClip& c) { c.nextFrame(); }, 5, "a", "", "always "},
      {[](MovieClip& c) { c.prevFrame(); }, 4, "a", "", "always kid "},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i + 1));
    cases[i].act(*root);
    EXPECT_EQ(root->currentFrame(), cases[i].frame);
    EXPECT_EQ(root->currentLabel(), cases[i].label);
    EXPECT_EQ(root->currentFrameLabel(), cases[i].frameLabel);
    EXPECT_EQ(children(), cases[i].children);
  }
}

TEST_F(Timeline, AnInstanceStaysInItsSpanAndComesBackFresh) {
  show();
  root->gotoAndStop(2);
  auto kid = root->childClip("kid");
  ASSERT_TRUE(kid);
  EXPECT_EQ(kid->x(), 7);
  // Changes made by code, here x and the frame, mark this instance so that a fresh one can be told
  // from it.
  kid->setX(300);
  kid->gotoAndStop(3);
  root->gotoAndStop(4);
  EXPECT_EQ(root->childClip("kid"), kid);  // moved inside the span: the same instance
  root->gotoAndStop(5);
  EXPECT_FALSE(kid->onStage());
  root->gotoAndStop(3);
  auto again = root->childClip("kid");
  ASSERT_TRUE(again);
  // The old instance is still held here, so the new one cannot reuse its address and the
  // comparison is reliable.
  EXPECT_NE(again, kid);
  EXPECT_EQ(again->x(), 7);
  EXPECT_EQ(again->currentFrame(), 1);
}

TEST_F(Timeline, EnteringAFrameRunsTheClipScriptThenTheNewInstancesFirstScripts) {
  show();
  root->gotoAndStop(2);
  EXPECT_EQ(g_log, "R1R2K1(kid)");
  g_log.clear();
  root->gotoAndStop(3);  // kid stays: no first script again
  EXPECT_EQ(g_log, "R3");
}

TEST_F(Timeline, ChildrenOfAFrameExistBeforeItsScriptRuns) {
  bool sawKid = false;
  root->addFrameScript(2, [&] { sawKid = root->childClip("kid") != nullptr; });
  show();
  root->gotoAndStop(2);
  EXPECT_TRUE(sawKid);
}

TEST_F(Timeline, GotoFromAScriptRunsTheTargetScriptAfterTheRunningOneReturns) {
  int frameInScript = 0;
  bool kidInScript = false;
  root->addFrameScript(1, [&] {
    // The playhead and the children change inside this call, while the script of frame 3 is held
    // back until this one returns. That is why "R1end" comes before "R3" in the log.
    root->gotoAndStop("a");
    frameInScript = root->currentFrame();
    kidInScript = root->childClip("kid") != nullptr;
    g_log += "R1end";
  });
  // Frame 3 chains on to the last frame, as a frame-1 restore does through "a".
  root->addFrameScript(3, [&] {
    g_log += "R3";
    root->gotoAndStop(10);
  });
  show();
  EXPECT_EQ(frameInScript, 3);
  EXPECT_TRUE(kidInScript);
  EXPECT_EQ(g_log, "R1endR3R10");  // kid was made and removed again: its script never ran
  EXPECT_EQ(root->currentFrame(), 10);
}

TEST_F(Timeline, OnlyTheFrameTheClipEndsOnRunsItsScript) {
  root->addFrameScript(1, [&] {
    // Frame 4 is left before its script gets a turn, and so is the kid made there, so neither logs
    // anything.
    root->gotoAndStop(4);
    root->gotoAndStop(6);
  });
  show();
  EXPECT_EQ(g_log, "R6");
}

TEST_F(Timeline, GotoToTheCurrentFrameDoesNotRunItsScriptAgain) {
  show();
  root->gotoAndStop(3);
  g_log.clear();
  root->gotoAndStop(3);
  root->gotoAndStop("a");
  // Although the frame stays the same and no script runs, this call still has to set the stopped
  // clip playing.
  root->gotoAndPlay(3);
  EXPECT_EQ(g_log, "");
  EXPECT_TRUE(root->isPlaying());
}

TEST_F(Timeline, PlayingAdvancesOneFramePerTickAndLoops) {
  show();
  g_log.clear();
  world.runtime.runFrames(3);
  EXPECT_EQ(root->currentFrame(), 4);
  EXPECT_EQ(g_log, "R2K1(kid)R3R4");
  root->gotoAndPlay(10);
  // Cleared after the goto, which has already run the script of frame 10; the next tick wraps from
  // 10 to 1.
  g_log.clear();
  world.runtime.runFrames(1);
  EXPECT_EQ(root->currentFrame(), 1);
  EXPECT_EQ(g_log, "R1");
  root->stop();
  world.runtime.runFrames(5);
  EXPECT_EQ(root->currentFrame(), 1);
}

TEST_F(Timeline, AScriptThatStopsHoldsThePlayhead) {
  root->addFrameScript(3, [&] { root->stop(); });
  show();
  // Two ticks reach frame 3 and the other eight must do nothing. Without the stop, ten ticks would
  // loop back to frame 1.
  world.runtime.runFrames(10);
  EXPECT_EQ(root->currentFrame(), 3);
}

TEST_F(Timeline, ClipsMadeDuringATickWaitForTheNextTick) {
  show();
  world.runtime.runFrames(1);
  auto kid = root->childClip("kid");  // made by the root's advance to frame 2
  ASSERT_TRUE(kid);
  // Had the kid taken part in the tick that made it, it would already be on frame 2.
  EXPECT_EQ(kid->currentFrame(), 1);
  world.runtime.runFrames(1);
  EXPECT_EQ(kid->currentFrame(), 2);
}

TEST_F(Timeline, PropertyKeysAnimateTheirInstance) {
  show();
  root->gotoAndStop(6);
  auto late = root->child("late");
  ASSERT_TRUE(late);
  EXPECT_EQ(late->x(), 0);
  root->gotoAndStop(8);
  // Frame 8 is two of the four frames from key 6 to key 10, so x is half of 100.
  EXPECT_DOUBLE_EQ(late->x(), 50);
  root->gotoAndStop(10);
  EXPECT_DOUBLE_EQ(late->x(), 100);
}

TEST_F(Timeline, AGotoLoopBetweenScriptsIsCutInsteadOfHanging) {
  root->addFrameScript(2, [&] { root->gotoAndStop(3); });
  root->addFrameScript(3, [&] { root->gotoAndStop(2); });
  show();
  root->gotoAndStop(2);
  // Which of the two frames the cut lands on is left open; what matters is that the call above
  // returns.
  EXPECT_TRUE(root->currentFrame() == 2 || root->currentFrame() == 3);
}

TEST_F(Timeline, AnInstanceRemovedByScriptIsNotRemadeInsideItsSpan) {
  show();
  root->gotoAndStop(2);
  root->removeChild(root->child("kid"));
  // Frame 4 is still inside the kid's span of 2 to 4, so the removal holds. Going to 5 ends the
  // span, and entering it again at 2 makes a new kid.
  root->gotoAndStop(4);
  EXPECT_FALSE(root->child("kid"));
  root->gotoAndStop(5);
  root->gotoAndStop(2);
  EXPECT_TRUE(root->child("kid"));
}

TEST_F(Timeline, TimelineInstancesKeepTheirDepthBelowChildrenAddedByCode) {
  show();
  auto mine = std::make_shared<MovieClip>();
  mine->setName("mine");
  // Added on frame 1, before the kid exists. If timeline children were simply appended, the order
  // would become "always mine kid".
  root->addChild(mine);
  root->gotoAndStop(2);  // kid enters between "always" and the code-added clip
  EXPECT_EQ(children(), "always kid mine ");
}

}  // namespace
}  // namespace vr
