// The later revision's families on the revision rig, played by taps, drags and typing
// as a player would: the tap areas, the swap puzzle and its twin, the code panel and
// its exit door, the compartment's notes, the note overlay and the one-shot.
#include <nlohmann/json.hpp>

#include "engine/families/swap_puzzle.h"
#include "fixture_test_base.h"
#include "platform/display/stage.h"
#include "revision_rig.h"

namespace vr::engine::testing {
namespace {

// The rig with its code field made a multiline text that takes any character, as a
// package may make it.
const std::string& bodyWithMultilineField() {
  static const std::string body = [] {
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(revisionBody());
    for (auto& [name, symbol] : doc["symbols"].items())
      if (symbol.value("kind", "") == "text" && symbol.value("input", false)) {
        symbol["text"]["multiline"] = true;
        symbol.erase("restrict");
      }
    return doc.dump();
  }();
  return body;
}

class RevisionFamilyTest : public FixtureTest {
 protected:
  static void continueOn(Rig& r, const std::string& view, const std::vector<std::string>& flags,
                         const std::vector<int>& items = {}) {
    Value rec = r.record();
    writeSavedRecord(rec, view, flags, items);
    r.g.handOver();
    ASSERT_TRUE(r.g.tap("continuebtn"));
    r.g.wait(10);
    ASSERT_EQ(r.g.label(), view);
  }
  int frame(Rig& r, const std::string& path) {
    MovieClip* c = clip(r.g, path);
    return c != nullptr ? c->currentFrame() : -1;
  }
  static double x(Rig& r, const std::string& path) { return r.g.at(path)->x(); }
  static bool saved(Rig& r, const std::string& key) { return r.record().get(key).toBoolean(); }
  // Taps the swap puzzle's tiles, by number: "14 23".
  static void swapTiles(Rig& r, const std::string& taps) {
    for (char c : taps) {
      if (c >= '1' && c <= '9') {
        ASSERT_TRUE(r.g.tap(std::string("swap.S") + c)) << c;
      }
    }
  }
  static void type(Rig& r, const std::string& text) { r.g.stage().textInput(text); }
  static void enter(Rig& r) { r.g.stage().keyDown(keys::kEnter); }
};

// ---- the tap areas ----

TEST_F(RevisionFamilyTest, ATapAreaLeadsOnlyWhileItsConditionHoldsAndPlaysNoSound) {
  struct Case {
    bool lever;
    const char* area;
    const char* to;
  } cases[] = {{false, "toFive", "zoom1"}, {true, "toFive", "zoom5"}, {false, "toSix", "zoom6"}, {true, "toSix", "zoom1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.area) + (c.lever ? " after the lever" : " before the lever"));
    Rig r;
    std::vector<std::string> flags;
    if (c.lever) flags.push_back("lever_Move");
    continueOn(r, "zoom1", flags);
    player.clearLog();
    ASSERT_TRUE(r.g.tap(c.area));
    EXPECT_EQ(r.g.label(), c.to);
    EXPECT_EQ(plays("arrowsnd_14"), 0);
  }
}

// ---- the swap puzzle ----

TEST_F(RevisionFamilyTest, TwoTapsSwapTwoTilesAndTheSameTileTwiceKeepsItChosen) {
  Rig r;
  continueOn(r, "zoom2", {});
  double x1 = x(r, "swap.S1"), x2 = x(r, "swap.S2"), x3 = x(r, "swap.S3");
  swapTiles(r, "1 1 2");  // S1 chosen twice, then S2: one swap
  EXPECT_EQ(x(r, "swap.S1"), x2);
  EXPECT_EQ(x(r, "swap.S2"), x1);
  auto* swap = dynamic_cast<SwapPuzzleMc*>(clip(r.g, "swap"));
  ASSERT_NE(swap, nullptr);
  EXPECT_EQ(swap->ids(), (std::vector<int>{2, 1, 3, 4}));
  swapTiles(r, "3");  // one chosen: nothing moves yet
  EXPECT_EQ(x(r, "swap.S3"), x3);
  EXPECT_FALSE(r.g.engine().flag("color_Solved"));
}

TEST_F(RevisionFamilyTest, TheReversedOrderSolvesThePuzzleByAnyWay) {
  struct Case {
    const char* taps;
    bool solved;
  } cases[] = {{"14 23", true}, {"23 14", true}, {"12 12 14 23", true}, {"13 24", false}, {"14", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taps);
    Rig r;
    continueOn(r, "zoom2", {});
    swapTiles(r, c.taps);
    EXPECT_EQ(saved(r, "color_Solved"), c.solved);
    r.g.wait(600);
    EXPECT_EQ(frame(r, "swap"), c.solved ? 2 : 1);
  }
}

TEST_F(RevisionFamilyTest, ASolvedPanelTakesNoTapAndShowsItsFaceEvenIfLeftInTheWait) {
  Rig r;
  continueOn(r, "zoom2", {});
  swapTiles(r, "14 23");
  double s1 = x(r, "swap.S1");
  swapTiles(r, "12");  // within the 500 ms: the tiles are dead
  EXPECT_EQ(x(r, "swap.S1"), s1);
  r.g.wait(300);
  EXPECT_EQ(frame(r, "swap"), 1);
  // Left within the wait: the face shows at the next entry.
  r.g.engine().showView("main1");
  r.g.wait(600);
  r.g.engine().showView("zoom2");
  EXPECT_EQ(frame(r, "swap"), 2);
  EXPECT_EQ(frame(r, "swap.C"), 1);
}

TEST_F(RevisionFamilyTest, TheSolvedFacesPartWorksOnlyOnceItsFlagIsSetAndItsTwinFollows) {
  Rig r;
  continueOn(r, "zoom2", {"color_Solved"});
  ASSERT_EQ(frame(r, "swap"), 2);
  ASSERT_TRUE(r.g.tap("swap.mc"));  // the rope not yet given: nothing
  EXPECT_EQ(r.g.label(), "zoom2");
  EXPECT_FALSE(r.g.engine().flag("BB_Move"));
  r.g.engine().setFlag("rope_Hit");
  player.clearLog();
  ASSERT_TRUE(r.g.tap("swap.mc"));
  EXPECT_EQ(r.g.label(), "zoom1");
  EXPECT_TRUE(saved(r, "BB_Move"));
  EXPECT_EQ(plays("arrowsnd_14"), 0);
  r.g.engine().showView("zoom2");
  EXPECT_EQ(frame(r, "swap.C"), 2);
  // The twin on zoom3: the solved face with its part moved, and no taps.
  r.g.engine().showView("zoom3");
  EXPECT_EQ(frame(r, "twin"), 2);
  EXPECT_EQ(frame(r, "twin.C"), 2);
}

TEST_F(RevisionFamilyTest, TheTwinShowsTheTilesUntilThePuzzleIsSolvedAndTakesNoTap) {
  Rig r;
  continueOn(r, "zoom3", {});
  ASSERT_EQ(frame(r, "twin"), 1);
  double s1 = x(r, "twin.S1");
  ASSERT_TRUE(r.g.tap("twin.S1"));
  ASSERT_TRUE(r.g.tap("twin.S4"));
  EXPECT_EQ(x(r, "twin.S1"), s1);
}

// ---- the code panel ----

TEST_F(RevisionFamilyTest, AWrongCodeSaysIncorrectForAWhileAndTheRightOneNeedsItsClue) {
  struct Case {
    const char* typed;
    bool clue;
    const char* says;
  } cases[] = {{"1234", true, "Incorrect."}, {"9891", false, "Incorrect."}, {" 9891", true, "Incorrect."},
               {"9891 ", true, "Incorrect."}, {"9891", true, "Correct."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.typed + (c.clue ? "\" with the clue" : "\" before the clue"));
    Rig r;
    std::vector<std::string> flags = {"find_taken"};
    if (c.clue) flags.push_back("clue3");
    continueOn(r, "zoom3", flags, {6});
    type(r, c.typed);
    ASSERT_TRUE(r.g.tap("panel.btn_submit3"));
    bool right = std::string(c.says) == "Correct.";
    EXPECT_EQ(text(r.g, "panel.feedback_txt3"), right ? "<none>" : c.says);  // the right code shows the solved face
    EXPECT_EQ(saved(r, "Gsolved"), right);
    EXPECT_EQ(frame(r, "panel"), right ? 2 : 1);
    if (!right) {
      r.g.wait(350);
      EXPECT_EQ(text(r.g, "panel.feedback_txt3"), "");
      EXPECT_TRUE(r.g.held() == std::vector<int>{6});
    } else {
      EXPECT_TRUE(r.g.held().empty());  // the solved face takes the find away
      EXPECT_FALSE(r.g.at("hint3")->visible());
    }
  }
}

TEST_F(RevisionFamilyTest, EnterChecksTheCodeAndAddsNothingToIt) {
  Rig r(bodyWithMultilineField());
  continueOn(r, "zoom3", {"clue3"});
  auto* field = dynamic_cast<TextField*>(r.g.at("panel.password_txt3"));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(r.g.stage().focus(), field);  // typing goes to the field at once
  type(r, "98");
  enter(r);
  EXPECT_EQ(field->text(), "98");  // no line break
  EXPECT_EQ(text(r.g, "panel.feedback_txt3"), "Incorrect.");
  type(r, "91");
  enter(r);
  EXPECT_TRUE(saved(r, "Gsolved"));
  EXPECT_EQ(frame(r, "panel"), 2);
}

TEST_F(RevisionFamilyTest, TheFieldTakesABoundedLength) {
  Rig r;
  continueOn(r, "zoom3", {"clue3"});
  type(r, "98919891989198919891");
  EXPECT_EQ(text(r.g, "panel.password_txt3"), "98919891");  // the rig's maxLength
}

TEST_F(RevisionFamilyTest, TheClearComesOnceAfterTheFirstOfTwoWrongCodes) {
  Rig r;
  continueOn(r, "zoom3", {"clue3"});
  type(r, "1");
  enter(r);
  r.g.wait(200);
  enter(r);
  r.g.wait(120);  // 300 ms after the first
  EXPECT_EQ(text(r.g, "panel.feedback_txt3"), "");
}

TEST_F(RevisionFamilyTest, EnterOnAnotherViewDoesNothingAndTheClearTouchesNoLeftPanel) {
  Rig r;
  continueOn(r, "zoom3", {"clue3"});
  type(r, "1");
  enter(r);
  r.g.engine().showView("zoom2");  // left before the clear
  r.g.wait(400);
  type(r, "9891");
  enter(r);
  EXPECT_FALSE(r.g.engine().flag("Gsolved"));
  // Back again: a fresh entry face, its field empty.
  r.g.engine().showView("zoom3");
  EXPECT_EQ(text(r.g, "panel.password_txt3"), "");
  EXPECT_EQ(text(r.g, "panel.feedback_txt3"), "");
}

TEST_F(RevisionFamilyTest, TheRightCodeOpensTheDoorWhichEndsTheGame) {
  Rig r;
  continueOn(r, "zoom3", {"clue3", "find_taken"}, {6});
  type(r, "9891");
  enter(r);
  EXPECT_FALSE(r.g.engine().inputEnabled());  // the door plays with input off
  r.g.wait(600);
  EXPECT_EQ(r.g.label(), "zoom3");
  r.g.wait(500);
  EXPECT_EQ(r.g.label(), "cong");
  EXPECT_EQ(r.host.count("shared_object 14"), 1);
  EXPECT_TRUE(r.g.engine().inputEnabled());
}

TEST_F(RevisionFamilyTest, ASolvedPanelShowsItsFaceAtOnceAndRemovesNothingMore) {
  Rig r;
  continueOn(r, "zoom3", {"clue3", "Gsolved", "note_taken"}, {1});
  EXPECT_EQ(frame(r, "panel"), 2);
  EXPECT_EQ(r.g.held(), (std::vector<int>{1}));
  EXPECT_EQ(r.g.stage().focus(), nullptr);
}

// ---- the compartment, the note overlay and the one-shot ----

TEST_F(RevisionFamilyTest, TheCompartmentsNoteShowsItsPictureUntilThePointerLeaves) {
  Rig r;
  continueOn(r, "zoom5", {"Csolved"});
  r.g.wait(300);  // the one-shot on the view plays first
  ASSERT_EQ(clip(r.g, "box")->currentLabel(), "end");
  ASSERT_NE(r.g.at("box.C"), nullptr);
  EXPECT_FALSE(r.g.at("box.C")->visible());
  ASSERT_TRUE(r.g.tap("box.CC"));
  EXPECT_TRUE(r.g.at("box.C")->visible());
  EXPECT_TRUE(saved(r, "note_Click1"));
  r.g.stage().pointerMove({5, 470});
  EXPECT_FALSE(r.g.at("box.C")->visible());
  EXPECT_TRUE(r.g.engine().flag("note_Click1"));
  // The key taken: the compartment rests on "end1", where its leave part leads on.
  ASSERT_TRUE(r.g.tap("box.oc"));
  EXPECT_EQ(clip(r.g, "box")->currentLabel(), "end1");
  r.g.wait(800);
  EXPECT_TRUE(saved(r, "key_taken4"));
  ASSERT_TRUE(r.g.tap("box.mc1"));
  EXPECT_EQ(r.g.label(), "zoom6");
}

TEST_F(RevisionFamilyTest, TheNoteOverlayOpensOnlyAfterItsFlagAndItsCloseDoesNothingElse) {
  Rig r;
  continueOn(r, "zoom5", {});
  r.g.wait(300);  // the one-shot on the view plays first
  ASSERT_TRUE(r.g.tap("overlay.mc2"));
  EXPECT_EQ(frame(r, "overlay"), 1);
  EXPECT_FALSE(r.g.engine().flag("Shit1"));
  r.g.engine().setFlag("note_Click1");
  ASSERT_TRUE(r.g.tap("overlay.mc2"));
  EXPECT_EQ(frame(r, "overlay"), 2);
  EXPECT_TRUE(saved(r, "Shit1"));
  player.clearLog();
  ASSERT_TRUE(r.g.tap("overlay.shut"));
  EXPECT_EQ(frame(r, "overlay"), 1);
  EXPECT_EQ(r.g.label(), "zoom5");
  EXPECT_TRUE(player.log().empty());
}

TEST_F(RevisionFamilyTest, AOneShotPlaysOnEntryOnceAndAgainOnlyIfCutShort) {
  Rig r;
  continueOn(r, "zoom5", {});
  EXPECT_FALSE(r.g.engine().inputEnabled());  // playing from frame 2
  r.g.engine().showView("main1");             // cut short
  EXPECT_TRUE(r.g.engine().inputEnabled());
  EXPECT_FALSE(r.g.engine().flag("bird_Sit"));
  r.g.engine().showView("zoom5");
  r.g.wait(300);
  EXPECT_TRUE(saved(r, "bird_Sit"));
  EXPECT_TRUE(r.g.engine().inputEnabled());
  EXPECT_TRUE(r.g.at("bird.oc")->visible());  // its rest offers the find
  // Done: the next entry shows the rest at once, without locking.
  r.g.engine().showView("main1");
  r.g.engine().showView("zoom5");
  EXPECT_EQ(frame(r, "bird"), 6);
  EXPECT_TRUE(r.g.engine().inputEnabled());
}

// ---- the package build's checks of the families ----

TEST(RevisionFamilyCheckTest, ThePackageBuildNamesEveryFaultOfAMember) {
  struct Case {
    const char* from;
    const char* to;
    const char* fault;
  } cases[] = {
      {"shut", "closeBtn", "params.close: the navigation answers the name \"closeBtn\""},
      {"name: toFive", "name: zoomFive", "the navigation answers the name \"zoomFive\""},
      {"goal: [4, 3, 2, 1]", "goal: [4, 4, 2, 1]", "params.goal: two tiles cannot share a goal place"},
      {"maxLength: 8", "maxLength: 3", "params.maxLength: shorter than the answer"},
      {"hide: [C]", "hide: [Q]", "params.stages[0].atRest.hide[0]: no part \"Q\""},
      {"hideHint: hint4, unlock: 9, endAt: 9", "hideHint: hint4, endAt: 9", "params.unlock: missing"},
      {"do: {setFlags: [note_Click1]", "do: {setFlag: [note_Click1]", "params.stages[0].atRest.taps[0].do.setFlag: unknown key"},
      {"view: zoom5, when", "view: zoom55, when", "params.view: unknown view \"zoom55\""},
      {"  iner1:\n", "  iner1:\n    records: label\n", "an inner view is no place to resume at"},
      {"opener: mc2", "opener: shut", "params.close: the opener cannot close the overlay too"},
  };
  ASSERT_TRUE(revisionRigFaults([](std::string&) {}).empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    std::vector<std::string> faults = revisionRigFaults([&c](std::string& yaml) {
      std::size_t at = yaml.find(c.from);
      ASSERT_NE(at, std::string::npos);
      yaml.replace(at, std::string(c.from).size(), c.to);
    });
    bool found = false;
    for (const std::string& f : faults) found = found || f.find(c.fault) != std::string::npos;
    EXPECT_TRUE(found) << (faults.empty() ? std::string("no fault") : faults.front());
  }
}

}  // namespace
}  // namespace vr::engine::testing
