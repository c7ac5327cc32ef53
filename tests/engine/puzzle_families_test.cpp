// The puzzle families on the puzzle rig: the sequence boards, the needle dial and its
// knobs, the path puzzle and the stick holders, played by taps and drops as a player
// would, with the edge cases that decide whether a game can be won.
#include <functional>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/families/families.h"
#include "engine/package/package_check.h"
#include "fixture_test_base.h"
#include "platform/display/class_registry.h"
#include "puzzle_rig.h"

namespace vr::engine::testing {
namespace {

// Built on the first call and shared by later ones, so a test with many rigs does not assemble the
// body again.
const std::string& rigBody() {
  static const std::string body = puzzleRigBody();
  return body;
}

// A host and the rig loaded for it.
struct Rig {
  // The host must stay declared before the game, which is constructed with it: members are built
  // in this order and destroyed in reverse.
  TestHost host{kRigGame};
  FixtureGame g{host, rigBody()};
};

// Shared steps for the puzzle tests. They build their own Rig, often one per case, so flags, items
// and records do not carry over from one case to the next.
class PuzzleTest : public FixtureTest {
 protected:
  // Continues a game saved on `view` with these flags and items held (slot 1 on).
  static void start(Rig& r, const std::vector<std::string>& flags, const std::string& view,
                    const std::vector<int>& items = {}) {
    // The record has to be filled before handOver, because the continue button resumes from it.
    // The label check at the end confirms that the game really came back on the wanted view.
    Value rec = r.host.settings.get("Game" + std::to_string(kRigGame));
    writeSavedRecord(rec, view, flags, items);
    r.g.handOver();
    ASSERT_TRUE(r.g.tap("continuebtn"));
    r.g.wait(10);
    ASSERT_EQ(r.g.label(), view);
  }
  // Leaves through the down button and then shows the view directly, which gives the puzzle a new
  // showing within the same running game. Live flags survive this, unlike a start from the record.
  static void reenter(FixtureGame& g, const std::string& view) {
    ASSERT_TRUE(g.tap("downbtn"));
    g.engine().showView(view);
  }
  // Taps each of the space-separated children of `clip`.
  static void press(FixtureGame& g, const std::string& clip, const std::string& names) {
    // Extraction skips any run of spaces, and a failed tap reports the name of the child.
    std::istringstream in(names);
    for (std::string n; in >> n;) ASSERT_TRUE(g.tap(clip + "." + n)) << n;
  }
  // Frames count from 1, so -1 for a missing clip matches no expected frame and the comparison
  // fails instead of dereferencing null.
  int frame(FixtureGame& g, const std::string& path) {
    MovieClip* c = clip(g, path);
    return c != nullptr ? c->currentFrame() : -1;
  }
  // "1" for each lit lamp (frame 2) of `names`, else "0".
  std::string lit(FixtureGame& g, const std::string& board, const std::vector<std::string>& names) {
    // The result follows the order of `names`: with S1 and S2 lit out of six it is "110000". A
    // missing lamp reads as "0" too, since its frame is -1.
    std::string out;
    for (const std::string& n : names) out += frame(g, board + "." + n) == 2 ? '1' : '0';
    return out;
  }
  // Reads the save record, not the live flag; the two can differ, as the dial's steps show. False
  // does not tell an absent key from a stored false, so tests that need the difference ask has().
  static bool saved(FixtureGame& g, const std::string& key) { return g.engine().saveRecord().get(key).toBoolean(); }
};

const std::vector<std::string> kSix = {"S1", "S2", "S3", "S4", "S5", "S6"};

// ---- the sequence boards ----

TEST_F(PuzzleTest, TheCoinBoardCountsOnlyTheOrderAndAWrongPressStartsNoAttempt) {
  // `lamps` is the state after the last press, one digit for each of S1 to S6.
  struct Case {
    const char* presses;
    const char* lamps;
    bool solved;
  };
  // The order is N1 N2 N3 N4 N5 N2. In the fourth case the sixth press, N1, is wrong and clears
  // the lamps without counting as a new first press, so the N2 after it is wrong as well. In the
  // fifth case a second N1 does start the order, and N2 then gives two lamps.
  const Case cases[] = {
      {"N1 N2 N3 N4 N5", "111110", false},
      {"N1 N2 N3 N4 N5 N2", "111111", true},  // N2's second right press lights S6
      {"N1 N2 N3 N4 N5 N1", "000000", false},
      {"N1 N2 N3 N4 N5 N1 N2", "000000", false},  // the wrong N1 was not the next first press
      {"N1 N2 N3 N4 N5 N1 N1 N2", "110000", false},
      {"N2 N1 N2", "110000", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.presses);
    Rig r;
    FixtureGame& g = r.g;
    // These three flags bring the board up at "a", past its opening stages, where the order can be
    // pressed.
    start(r, {"kinkhit1", "kinkhit2", "kinksolved1"}, "zoom1");
    ASSERT_EQ(clip(g, "pinkAnim")->currentLabel(), "a");
    press(g, "pinkAnim", c.presses);
    EXPECT_EQ(lit(g, "pinkAnim", kSix), c.lamps);
    EXPECT_EQ(g.engine().flag("Frame_Clicked12"), c.solved);
    EXPECT_EQ(saved(g, "Frame_Clicked12"), c.solved);
  }
}

TEST_F(PuzzleTest, TheCoinBoardOpensFromItsSocketsAndEndsWithItsClueOnceSolved) {
  Rig r;
  FixtureGame& g = r.g;
  start(r, {"coin_taken1", "coin_taken2"}, "zoom1", {1, 2});
  // Both drags start at slot 1: once the first item is used up, the second one has moved into its
  // place.
  ASSERT_TRUE(g.dragSlot(1, "pinkAnim.i1"));
  ASSERT_TRUE(g.dragSlot(1, "pinkAnim.i2"));
  // The flag is stored at the drop itself, while the opening animation starts only later: at 400
  // ms the board is still on frame 1, and by 1000 ms it rests at "a".
  EXPECT_TRUE(saved(g, "kinksolved1"));
  g.wait(400);
  EXPECT_EQ(frame(g, "pinkAnim"), 1);
  g.wait(600);
  EXPECT_EQ(clip(g, "pinkAnim")->currentLabel(), "a");
  EXPECT_TRUE(g.engine().inputEnabled());
  press(g, "pinkAnim", "N1 N2 N3 N4 N5 N2");
  EXPECT_TRUE(saved(g, "Frame_Clicked12"));
  EXPECT_FALSE(g.engine().inputEnabled());  // plays from "a1" at once
  // Checked here so that the hidden hint below is known to come from the ending.
  ASSERT_TRUE(g.at("hint1")->visible());
  g.wait(500);
  EXPECT_EQ(clip(g, "pinkAnim")->currentLabel(), "ends");
  EXPECT_TRUE(g.engine().inputEnabled());
  EXPECT_FALSE(g.at("hint1")->visible());
  EXPECT_TRUE(saved(g, "Clue_saw1"));
  // Buttons are dead once solved; a later showing rests at "ends" with no animation.
  press(g, "pinkAnim", "N1");
  // S1 staying lit shows that the press neither counted nor reset the order.
  EXPECT_EQ(frame(g, "pinkAnim.S1"), 2);
  reenter(g, "zoom1");
  // No wait comes before this check, so the board must be at rest as soon as the view is shown.
  EXPECT_EQ(clip(g, "pinkAnim")->currentLabel(), "ends");
  EXPECT_TRUE(g.engine().inputEnabled());
}

TEST_F(PuzzleTest, TheSwitchBoardShowsEveryPressButCountsOnlyAfterItsClue) {
  Rig r;
  FixtureGame& g = r.g;
  start(r, {"dinkhit1", "dinksolved1"}, "zoom2");
  MovieClip* display = clip(g, "pinkAnim.Btn");
  EXPECT_EQ(display->currentLabel(), "end");
  // Without Bulb_saw1 the display still follows the buttons, ending on frame 2 for N2, but no lamp
  // lights and the buttons go back to frame 1.
  press(g, "pinkAnim", "N1 N2");
  EXPECT_EQ(display->currentFrame(), 2);
  EXPECT_EQ(lit(g, "pinkAnim", {"S1", "S2", "S3"}), "000");
  EXPECT_EQ(frame(g, "pinkAnim.N1"), 1);
  // Set on the running engine with the view still open: the next presses count without a new
  // showing.
  g.engine().setFlag("Bulb_saw1");
  press(g, "pinkAnim", "N1 N2");
  EXPECT_EQ(lit(g, "pinkAnim", {"S1", "S2", "S3"}), "110");
  EXPECT_EQ(frame(g, "pinkAnim.N2"), 2);  // a right press stops its button on frame 2
  // N3 was due, so this N1 is wrong. It still changes the display, while the lamps go out and the
  // button held on frame 2 is released.
  press(g, "pinkAnim", "N1");
  EXPECT_EQ(display->currentFrame(), 1);
  EXPECT_EQ(lit(g, "pinkAnim", {"S1", "S2", "S3"}), "000");
  EXPECT_EQ(frame(g, "pinkAnim.N2"), 1);
}

TEST_F(PuzzleTest, TheSwitchBoardRemovesItsItemAtOnceAndPlaysOnlyWhileShown) {
  // Both runs must end in the same state, whether the player watches the animation or leaves
  // before it starts.
  for (bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "left within the delay" : "stayed");
    Rig r;
    FixtureGame& g = r.g;
    start(r, {"dinkhit1", "dinksolved1", "Bulb_saw1", "paper_taken1"}, "zoom2", {3});
    press(g, "pinkAnim", "N1 N2 N3");
    EXPECT_TRUE(saved(g, "bulb_solvd"));
    EXPECT_TRUE(g.held().empty());  // the clue paper leaves at the last press
    g.wait(100);
    // The board has not started to play yet at 100 ms, so the branch that leaves does so inside
    // the delay.
    EXPECT_EQ(clip(g, "pinkAnim")->currentLabel(), "a");
    if (leave) {
      ASSERT_TRUE(g.tap("downbtn"));
      g.wait(1000);
      // The wait runs well past the delay. An animation started for a view no longer shown would
      // lock input with nothing on screen to unlock it.
      EXPECT_TRUE(g.engine().inputEnabled());
      g.engine().showView("zoom2");
    } else {
      g.wait(120);
      EXPECT_FALSE(g.engine().inputEnabled());
      g.wait(500);
    }
    // Reached by playing in one run and at once on the new showing in the other.
    EXPECT_EQ(frame(g, "pinkAnim"), 6);
    EXPECT_TRUE(g.engine().inputEnabled());
    ASSERT_TRUE(g.tap("pinkAnim.oc"));
    g.wait(1000);
    EXPECT_EQ(g.held(), std::vector<int>{5});
  }
}

// ---- the needle dial ----

class DialTest : public PuzzleTest {
 protected:
  // Clicks a knob ("L" or "R") and lets it turn to its next rest.
  void turn(FixtureGame& g, char knob) {
    // A turn lasts four frames, taking a knob from frame 1 to its rest on frame 5. Six frames
    // carry it past that point, so the next tap finds it at rest.
    ASSERT_TRUE(g.tap(knob == 'L' ? "dial.Lbtn1" : "dial.Rbtn2"));
    g.runtime().runFrames(6);
  }
  // Runs a script of turns and OK presses: "R R L K" (K = OK).
  void play(FixtureGame& g, const std::string& script) {
    // Runs of spaces are allowed, so a script can group the turns of each step.
    std::istringstream in(script);
    for (std::string s; in >> s;) {
      if (s == "K")
        ASSERT_TRUE(g.tap("dial.Okbtn"));
      else
        turn(g, s[0]);
    }
  }
  MovieClip* needle(FixtureGame& g) { return clip(g, "dial.Needle"); }
  std::string lamps(FixtureGame& g) { return lit(g, "dial", {"N1", "N2", "N3", "N4", "N5"}); }
};

// The needle starts on frame 1 and the OK presses fall on frames 5, 29, 25, 9 and 17. In the
// second step seven right turns go from 5 to 33 and one left turn goes back to 29, because that
// step must be reached by the left knob.
constexpr const char* kSolution = "R K  R R R R R R R L K  L K  R R R R R K  R R K";

TEST_F(DialTest, KnobsStepTheNeedleFourFramesALeftStepFromTheStartJumpsToItsMark) {
  struct Case {
    const char* turns;
    int frame;
  };
  // A left turn from frame 1 runs 28, 27, 26, 25, so it ends on 25. Eight right turns reach 1 + 8
  // * 4 = 33, and the ninth comes round to 1 again.
  const Case cases[] = {{"R", 5}, {"R R", 9}, {"L", 25}, {"R L", 1}, {"R R R R R R R R", 33}, {"R R R R R R R R R", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turns);
    Rig r;
    FixtureGame& g = r.g;
    start(r, {"clock_saw1", "clock_saw2"}, "zoom3");
    play(g, c.turns);
    EXPECT_EQ(needle(g)->currentFrame(), c.frame);
  }
}

TEST_F(DialTest, TheFiveStepsInOrderSolveTheDialAndOnlyTheSolvedFlagIsSaved) {
  Rig r;
  FixtureGame& g = r.g;
  start(r, {"clock_saw1", "clock_saw2"}, "zoom3");
  // Each script continues from where the last one left the needle, so the entries cannot be
  // reordered or run alone.
  const std::pair<const char*, const char*> steps[] = {
      {"R K", "10000"}, {"R R R R R R R L K", "11000"}, {"L K", "11100"}, {"R R R R R K", "11110"}, {"R R K", "11111"}};
  for (const auto& [script, expected] : steps) {
    play(g, script);
    EXPECT_EQ(lamps(g), expected) << script;
  }
  EXPECT_TRUE(saved(g, "clok_solvd"));
  EXPECT_TRUE(g.engine().flag("deg_ok5"));
  // The step flags are live only. has() is used because a stored false would also be wrong here.
  for (const char* f : {"deg_ok1", "deg_ok2", "deg_ok3", "deg_ok4", "deg_ok5"})
    EXPECT_FALSE(g.engine().saveRecord().has(f)) << f;
  // The controls are dead; the dial plays 1000 ms later, locked until its unlock frame.
  ASSERT_TRUE(g.tap("dial.Rbtn2"));
  g.runtime().runFrames(6);
  // The last step ended on 17; a live knob would have moved the needle on by four frames.
  EXPECT_EQ(needle(g)->currentFrame(), 17);
  g.wait(600);
  EXPECT_EQ(frame(g, "dial"), 1);
  g.wait(250);
  EXPECT_FALSE(g.engine().inputEnabled());
  g.wait(500);
  EXPECT_EQ(frame(g, "dial"), 8);
  EXPECT_TRUE(g.engine().inputEnabled());
  EXPECT_FALSE(g.at("hint2")->visible());
  ASSERT_TRUE(g.tap("dial.oc"));
  g.wait(1000);
  EXPECT_EQ(g.held(), std::vector<int>{6});
  reenter(g, "zoom3");
  EXPECT_EQ(frame(g, "dial"), 8);
  // The dial still shows solved after its item is taken, but the item must not be offered a second
  // time.
  EXPECT_FALSE(g.at("dial.oc")->visible());
}

TEST_F(DialTest, OkAcceptsOnlyTheNextStepAndAnyOtherPressResetsTheStepsBeforeTheLast) {
  // `needleFrame` tells a reset, which puts the needle back on 1, from a press that was ignored,
  // which leaves it where it was turned. `deg1` is the live flag of the first step.
  struct Case {
    const char* name;
    std::vector<std::string> clues;
    const char* script;
    const char* lamps;
    int needleFrame;
    bool deg1;
  };
  // In the third case R R L goes 5, 9, 5: the right frame for step one, but reached by the left
  // knob. In the fourth, L stops on 25, the mark of step three. With one clue missing, OK does
  // nothing, so the needle stays on 5.
  const Case cases[] = {
      {"OK twice at b", {"clock_saw1", "clock_saw2"}, "R K K", "00000", 1, false},
      {"OK with no turn", {"clock_saw1", "clock_saw2"}, "K", "00000", 1, false},
      {"the right mark by the wrong knob", {"clock_saw1", "clock_saw2"}, "R R L K", "00000", 1, false},
      {"a later step first", {"clock_saw1", "clock_saw2"}, "L K", "00000", 1, false},
      {"the second step at once", {"clock_saw1", "clock_saw2"}, "R K R K", "00000", 1, false},
      {"before both clues: nothing at all", {"clock_saw1"}, "R K", "00000", 5, false},
      {"the first step", {"clock_saw1", "clock_saw2"}, "R K", "10000", 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig r;
    FixtureGame& g = r.g;
    start(r, c.clues, "zoom3");
    play(g, c.script);
    EXPECT_EQ(lamps(g), c.lamps);
    EXPECT_EQ(needle(g)->currentFrame(), c.needleFrame);
    EXPECT_EQ(g.engine().flag("deg_ok1"), c.deg1);
  }
}

TEST_F(DialTest, TheNeedleFollowsTheKnobClickedLastAndStopsWhenEitherRests) {
  Rig r;
  FixtureGame& g = r.g;
  start(r, {"clock_saw1", "clock_saw2"}, "zoom3");
  // The left knob is stopped halfway through its four frames by a click on the other one, so both
  // knobs are turning at once.
  ASSERT_TRUE(g.tap("dial.Lbtn1"));
  g.runtime().runFrames(2);
  EXPECT_EQ(needle(g)->currentFrame(), 27);  // back from 1 jumps to "h" (28), then 27
  ASSERT_TRUE(g.tap("dial.Rbtn2"));
  g.runtime().runFrames(2);
  // 27 goes to 28 and 29. The left knob has now done its four frames, and its rest stops the
  // needle although the right knob has two frames to go; the later check finds it still on 29.
  EXPECT_EQ(needle(g)->currentFrame(), 29);  // forward again; the left knob rests here
  g.runtime().runFrames(10);
  EXPECT_EQ(needle(g)->currentFrame(), 29);
  EXPECT_EQ(frame(g, "dial.Lbtn1"), 5);
  EXPECT_EQ(frame(g, "dial.Rbtn2"), 5);
  EXPECT_EQ(static_cast<NeedleDialMc*>(clip(g, "dial"))->str(), "Rbtn2");
}

TEST_F(DialTest, LeftWithinTheSolvesDelayInputStaysUsableAndTheDialShowsSolved) {
  Rig r;
  FixtureGame& g = r.g;
  start(r, {"clock_saw1", "clock_saw2"}, "zoom3");
  play(g, kSolution);
  ASSERT_TRUE(saved(g, "clok_solvd"));
  g.wait(300);
  ASSERT_TRUE(g.tap("downbtn"));
  // Long enough for the delayed animation to come due while the dial is not shown; it must neither
  // lock input nor change the view.
  g.wait(2000);
  EXPECT_EQ(g.label(), "main1");
  EXPECT_TRUE(g.engine().inputEnabled());
  g.engine().showView("zoom3");
  EXPECT_EQ(frame(g, "dial"), 8);
  EXPECT_TRUE(g.at("dial.oc")->visible());
  // Each showing puts the needle and lamps at their start; the steps stay done.
  Rig other;
  // A second rig with only the first step done, since the dial above is already solved.
  FixtureGame& h = other.g;
  start(other, {"clock_saw1", "clock_saw2"}, "zoom3");
  play(h, "R K");
  reenter(h, "zoom3");
  EXPECT_EQ(lamps(h), "00000");
  EXPECT_EQ(needle(h)->currentFrame(), 1);
  // Read from the live flags, as the step flags are not put in the record.
  EXPECT_TRUE(h.engine().flag("deg_ok1"));
}

// ---- the path puzzle ----

TEST_F(PuzzleTest, ThePathIsDealtAgainOnEveryShowingAndSolvesWhenAllShowFaceOne) {
  Rig r;
  FixtureGame& g = r.g;
  start(r, {}, "zoom4");
  auto faces = [&] {
    std::string out;
    // One digit per piece, N1 first, which works because the faces stay below 10.
    for (int i = 1; i <= 7; ++i) out += std::to_string(frame(g, "path.N" + std::to_string(i)));
    return out;
  };
  EXPECT_EQ(faces(), "2431432");
  // N1 goes from 2 to 3, N4 from 1 to 2, and N2 from 4 round to 1.
  press(g, "path", "N1 N4 N2");
  EXPECT_EQ(faces(), "3132432");  // faces wrap after the last (4)
  reenter(g, "zoom4");
  EXPECT_EQ(faces(), "2431432");
  // The number of taps is what each piece needs to come round to 1: three from face 2, two from
  // face 3, one from face 4. N4 is dealt on face 1 and is left alone.
  press(g, "path", "N1 N1 N1 N2 N3 N3 N5 N6 N6 N7 N7 N7");
  EXPECT_EQ(faces(), "1111111");
  EXPECT_TRUE(saved(g, "path_solvd"));
  press(g, "path", "N1");
  EXPECT_EQ(frame(g, "path.N1"), 1);  // the pieces are dead
  g.wait(350);
  // The solved flag is stored at the last tap, but the animation waits: still frame 1 after 350
  // ms, input locked by 450 ms, at rest on frame 6 by 750 ms.
  EXPECT_EQ(frame(g, "path"), 1);
  g.wait(100);
  EXPECT_FALSE(g.engine().inputEnabled());
  g.wait(300);
  EXPECT_EQ(frame(g, "path"), 6);
  EXPECT_TRUE(g.engine().inputEnabled());
  EXPECT_TRUE(saved(g, "clock_saw1"));
}

// ---- the stick holders ----

// The stick is somewhere in a record: held in the inventory, or standing in holder 3.
bool stickKept(const Value& record) {
  // Looks for item 7 in the slots; the item number is the third element of a slot's array. The
  // size test comes first so that an empty or short slot is not indexed.
  bool held = false;
  for (int k = 1; k <= 66; ++k) {
    Value slot = record.get("inven" + std::to_string(k));
    held = held || (slot.isArray() && slot.array().dense.size() >= 4 && slot.array().dense[2].toInt() == 7);
  }
  // Exactly one of the two must hold. Neither means that the stick is lost, and both mean that it
  // exists twice, so either case returns false.
  return held != record.get("i23_Hit3").toBoolean();
}

TEST_F(PuzzleTest, TheStickGoesIntoHolderThreeTwiceAndComesBackEachTime) {
  Rig r;
  FixtureGame& g = r.g;
  start(r, {"tube_taken1"}, "zoom5", {7});
  // The second round starts from what the first left behind, with Stick_hit3 still set and
  // i23_Hit3 stored as false, and must run the same way.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ASSERT_TRUE(g.dragSlot(1, "BAnim.i3"));
    EXPECT_TRUE(saved(g, "i23_Hit3"));
    EXPECT_TRUE(g.held().empty());
    g.wait(400);
    EXPECT_EQ(frame(g, "BAnim.i3"), 6);
    EXPECT_TRUE(saved(g, "Stick_hit3"));
    ASSERT_TRUE(g.tap("BAnim.i3.oc"));
    g.wait(250);
    EXPECT_EQ(frame(g, "BAnim.i3"), 1);  // empty again while the stick flies
    g.wait(800);
    EXPECT_EQ(g.held(), std::vector<int>{7});
    EXPECT_FALSE(g.engine().flag("i23_Hit3"));
    // Taking the stick back writes false over the key and does not remove it, so has() stays true
    // while saved() is false.
    EXPECT_TRUE(g.engine().saveRecord().has("i23_Hit3"));
    EXPECT_FALSE(saved(g, "i23_Hit3"));
    EXPECT_TRUE(saved(g, "Stick_hit3"));
    EXPECT_EQ(frame(g, "BAnim.i3"), 1);
  }
}

TEST_F(PuzzleTest, NoRecordTakenBetweenTheSticksTapAndItsLandingLosesTheStick) {
  Rig r;
  FixtureGame& g = r.g;
  start(r, {"tube_taken1", "i23_Hit3", "Stick_hit3"}, "zoom5");
  ASSERT_TRUE(g.at("BAnim.i3.oc")->visible());
  ASSERT_TRUE(g.tap("BAnim.i3.oc"));
  // Every frame until well after the landing, the record keeps the stick somewhere.
  std::vector<Value> records;
  // A deep copy is needed because the engine goes on changing its record; each entry must keep the
  // state of its own frame.
  g.onFrame = [&] { records.push_back(deepCopy(g.engine().saveRecord())); };
  g.wait(1000);
  // The callback refers to the local vector, so it is cleared as soon as the recording is over.
  g.onFrame = nullptr;
  // Without this, a callback that never ran would leave the loop below with nothing to check, and
  // the test would pass.
  ASSERT_GT(records.size(), 20u);
  for (std::size_t i = 0; i < records.size(); ++i) EXPECT_TRUE(stickKept(records[i])) << "frame " << i;
  ASSERT_EQ(g.held(), std::vector<int>{7});

  // A record written while the stick flies, read back after a kill: the holder offers
  // the stick again.
  Rig after;
  // The record is put in directly and the game continued by hand, because start() would write a
  // record of its own over it.
  after.host.settings.set("Game13", records[3]);
  FixtureGame& h = after.g;
  h.handOver();
  ASSERT_TRUE(h.tap("continuebtn"));
  h.wait(10);
  // Shows that the chosen record dates from before the landing: the stick is not in the inventory
  // yet, so the holder has to offer it.
  ASSERT_TRUE(h.held().empty());
  ASSERT_TRUE(h.at("BAnim.i3.oc") != nullptr && h.at("BAnim.i3.oc")->visible());
  ASSERT_TRUE(h.tap("BAnim.i3.oc"));
  h.wait(1000);
  EXPECT_EQ(h.held(), std::vector<int>{7});
  EXPECT_FALSE(h.engine().flag("i23_Hit3"));
}

// ---- their parameters at package build ----

TEST(PuzzleCheckTest, EachFamilyNamesTheMemberAndTheFieldOfAFault) {
  using Json = nlohmann::ordered_json;
  // Returns a reference to the parameters of the view's first instance, so an edit changes the
  // source itself. An unknown view throws, which keeps a case from passing over a fault it never
  // made.
  auto params = [](Json& src, const std::string& view) -> Json& {
    for (Json& v : src["content"]["views"])
      if (v["label"] == view) return v["instances"][0]["params"];
    throw std::runtime_error("no view " + view);
  };
  struct Case {
    const char* name;
    std::function<void(Json&)> spoil;
    const char* expect;
  };
  // The indexes in the messages follow from the rig: a button added to an order of six is
  // order[6], and a start face added after seven pieces is start[7], for a piece N8. Some faults
  // sit in a view's parameters, others in a symbol's children.
  const Case cases[] = {
      {"a button the board lacks", [&](Json& s) { params(s, "zoom1")["sequence"]["order"].push_back("N6"); },
       "\"pinkAnim\" (SequenceBoardMc): params.sequence.order[6]: no button \"N6\""},
      {"a lamp the board lacks", [&](Json& s) { params(s, "zoom1")["sequence"]["lamps"] = 7; },
       "params.sequence.lamps: no lamp \"S7\""},
      {"a misspelt field", [&](Json& s) { params(s, "zoom1")["sequence"]["lamp"] = 6; },
       "params.sequence.lamp: unknown key"},
      {"a trigger on the order stage", [&](Json& s) { params(s, "zoom1")["stages"][1]["trigger"] = "tap"; },
       "params.stages[1].trigger: the last stage is the board's order"},
      {"a display the board lacks", [&](Json& s) { params(s, "zoom2")["sequence"]["display"] = "Screen"; },
       "params.sequence.display: no display \"Screen\""},
      {"a misspelt count flag", [&](Json& s) { params(s, "zoom2")["sequence"]["countWhile"][0] = "Bulb_saw"; },
       "params.sequence.countWhile[0]: unknown flag \"Bulb_saw\""},
      {"a mark the needle lacks", [&](Json& s) { params(s, "zoom3")["dial"]["steps"][0]["mark"] = "x"; },
       "(NeedleDialMc): params.dial.steps[0].mark: the needle has no label \"x\""},
      {"a step by a knob the dial lacks", [&](Json& s) { params(s, "zoom3")["dial"]["steps"][0]["knob"] = "Mbtn3"; },
       "params.dial.steps[0].knob: \"Mbtn3\" is not one of the dial's knobs"},
      {"a knob that is no DialKnobMc", [](Json& s) { s["symbols"]["Dial"]["children"][1]["symbol"] = "Box"; },
       "params.dial.knobs[1].name: no DialKnobMc \"Rbtn2\""},
      {"a misspelt step flag", [&](Json& s) { params(s, "zoom3")["dial"]["steps"][4]["flag"] = "deg_ok6"; },
       "params.dial.steps[4].flag: unknown flag \"deg_ok6\""},
      {"a knob too short for its turn", [](Json& s) { s["symbols"]["Dial"]["children"][0]["params"] = {{"restEvery", 40}}; },
       "(DialKnobMc): params.restEvery: the knob has 33 frames"},
      {"a start face past a piece's faces", [&](Json& s) { params(s, "zoom4")["pieces"]["start"][0] = 5; },
       "(PathPuzzleMc): params.pieces.start[0]: piece N1 has fewer faces than its start face"},
      {"a piece the puzzle lacks", [&](Json& s) { params(s, "zoom4")["pieces"]["start"].push_back(1); },
       "params.pieces.start[7]: no piece N8"},
      {"a holder's misspelt taken flag",
       [](Json& s) { s["symbols"]["Holders"]["children"][2]["params"]["taken"] = "tube_takn1"; },
       "instance \"i3\" (StickHolderMc): params.taken: unknown flag \"tube_takn1\""},
      {"a holder without its item", [](Json& s) { s["symbols"]["Holders"]["children"][0]["params"].erase("item"); },
       "instance \"i1\" (StickHolderMc): params.item: missing"},
  };
  ClassRegistry registry;
  registerEngineClasses(registry);
  // The rig names its items in English only; every other check holds.
  auto check = [&](const std::string& body) {
    std::vector<std::string> errors;
    // Messages are moved out of the returned vector, which the range-for keeps alive until the
    // loop ends.
    for (std::string& e : checkGamePackageBody(body, kRigGame, registry))
      if (e.find(".names: no name in ") == std::string::npos) errors.push_back(std::move(e));
    return errors;
  };
  // The unspoiled rig has to pass first; otherwise an error found below might not come from the
  // case's fault.
  EXPECT_EQ(check(rigBody()), std::vector<std::string>{});
  const Json pristine = Json::parse(puzzleRigSource());
  for (const Case& c : cases) {
    // The fault goes into the rig's source, not the finished body, so the body is built again from
    // the spoiled copy for each case.
    Json src = pristine;
    c.spoil(src);
    auto errors = check(puzzleRigBody(src.dump()));
    bool found = false;
    for (const std::string& e : errors) found = found || e.find(c.expect) != std::string::npos;
    EXPECT_TRUE(found) << c.name << ": " << (errors.empty() ? "no error" : errors.front());
  }
}

}  // namespace
}  // namespace vr::engine::testing
