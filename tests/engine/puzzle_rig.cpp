/*
 * Supplies tests with a puzzle game written as JSON text and turns that text into a package body
 * on request. The first function owns the one copy of the text. The second uses that copy unless
 * the caller hands in another, joins it with the engine's texts read from disk, and runs both
 * through the package builder. The JSON goes from the rules of play (drop rules, flags, items,
 * views) to the symbols those rules address by name and frame. The static text is the only state
 * kept between calls, so bodies built from different sources do not affect each other.
 */
#include "puzzle_rig.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/package/package_builder.h"

namespace vr::engine::testing {

// The text is made on the first call and the same object is returned on each later one. The
// reference stays good until static objects are destroyed at exit, so a caller may keep it for a
// whole test. It is const: a test that needs a changed rig copies the string, edits the copy and
// passes that to puzzleRigBody, which leaves the shared text intact for the next test. The game
// number 13 is written into the JSON by hand and has to stay equal to kRigGame.
const std::string& puzzleRigSource() {
  // Names and frames tie the two halves together, so edit them in step. "kinkhit1" stands in four
  // places: the drop rule's choice, its solved list, the flags list and socket i1's params. Each
  // "unlock" is one less than the frame where its run ends: on CoinBoard 3 comes before "a" at 4,
  // and 9 before "ends" at 10. The coin order presses five buttons in six steps, N2 twice, hence
  // six lamps S1 to S6. The path's seven start values lie in 1 to 4, the frames of Face. Needle
  // marks are four frames apart, but g to h is three (25 to 28).
  static const std::string source = R"({
 "texts": {"title": {"english": "Puzzles"}, "hint1": {"english": "Press the buttons."},
           "hint2": {"english": "Turn the knobs."}},
 "content": {
  "profile": {"game": 13, "startLabel": "main1", "firstRoom": "main1",
   "screens": {"start": 1, "inst": 11, "game": 21, "cong": 40},
   "navigation": [{"names": ["downbtn"], "action": "back"}, {"contains": "zoom", "action": "show"},
                  {"names": ["main1"], "action": "show"}],
   "dropRules": [
    {"items": ["i1", "i2"], "view": "zoom1", "choices": [
      {"flag": "kinkhit1", "states": [{"path": "pinkAnim", "frame": 1}], "hit": "pinkAnim.i1",
       "move": {"path": "pinkAnim.i1", "play": 2}},
      {"flag": "kinkhit2", "states": [{"path": "pinkAnim", "frame": 1}], "hit": "pinkAnim.i2",
       "move": {"path": "pinkAnim.i2", "play": 2}}],
     "solved": {"flag": "kinksolved1", "all": ["kinkhit1", "kinkhit2"], "delayMs": 500,
                "move": {"path": "pinkAnim", "play": 2}}},
    {"items": ["i4"], "view": "zoom2", "choices": [
      {"flag": "dinkhit1", "states": [{"path": "pinkAnim", "frame": 1}], "hit": "pinkAnim.i1",
       "move": {"path": "pinkAnim.i1", "play": 2}}],
     "solved": {"flag": "dinksolved1", "all": ["dinkhit1"], "delayMs": 500, "move": {"path": "pinkAnim", "play": 2}}},
    {"items": ["i7"], "view": "zoom5", "choices": [
      {"flag": "i23_Hit1", "states": [{"path": "BAnim", "frame": 1}, {"path": "BAnim.i1", "frame": 1}],
       "hit": "BAnim.i1", "move": {"path": "BAnim.i1", "play": 2}},
      {"flag": "i23_Hit2", "states": [{"path": "BAnim", "frame": 1}, {"path": "BAnim.i2", "frame": 1}],
       "hit": "BAnim.i2", "move": {"path": "BAnim.i2", "play": 2}},
      {"flag": "i23_Hit3", "states": [{"path": "BAnim", "frame": 1}, {"path": "BAnim.i3", "frame": 1}],
       "hit": "BAnim.i3", "move": {"path": "BAnim.i3", "play": 2}}]}]},
  "flags": ["coin_taken1", "coin_taken2", "kinkhit1", "kinkhit2", "kinksolved1", "Frame_Clicked12", "Clue_saw1",
            "dinkhit1", "dinksolved1", "Bulb_saw1", "bulb_solvd", "paper_taken1", "switch_taken1", "switchkey_taken1",
            "clock_saw1", "clock_saw2", "clok_solvd", "ckey_taken1",
            {"name": "deg_ok1", "saved": false}, {"name": "deg_ok2", "saved": false},
            {"name": "deg_ok3", "saved": false}, {"name": "deg_ok4", "saved": false},
            {"name": "deg_ok5", "saved": false},
            "path_solvd", "tube_taken1", "i23_Hit1", "i23_Hit2", "i23_Hit3", "Stick_hit1", "Stick_hit2", "Stick_hit3"],
  "items": [{"n": 1, "names": {"english": "Coin"}}, {"n": 2, "names": {"english": "Coin"}},
            {"n": 3, "names": {"english": "Paper"}}, {"n": 4, "names": {"english": "Switch"}},
            {"n": 5, "names": {"english": "Key"}}, {"n": 6, "names": {"english": "Key"}},
            {"n": 7, "names": {"english": "Stick"}}],
  "views": [
   {"label": "main1", "frame": 22, "kind": "room"},
   {"label": "zoom1", "frame": 23, "kind": "closeup", "back": "main1", "hints": [{"hint": "hint1"}],
    "instances": [{"symbol": "CoinBoard", "name": "pinkAnim", "x": 40, "y": 120, "params": {
      "stages": [{"flag": "kinksolved1", "lock": 2, "unlock": 3, "rest": "a"},
                 {"flag": "Frame_Clicked12", "start": "a1", "lock": "a1", "unlock": 9, "rest": "ends",
                  "hideHint": "hint1", "atRest": {"setFlags": ["Clue_saw1"]}}],
      "sequence": {"order": ["N1", "N2", "N3", "N4", "N5", "N2"], "lamps": 6}}}]},
   {"label": "zoom2", "frame": 24, "kind": "closeup", "back": "main1",
    "instances": [{"symbol": "SwitchBoard", "name": "pinkAnim", "x": 40, "y": 120, "params": {
      "stages": [{"flag": "dinksolved1", "rest": "a"},
                 {"flag": "bulb_solvd", "start": "a1", "lock": "a1", "unlock": 5,
                  "atRest": {"offer": {"item": 5, "flag": "switchkey_taken1"}}}],
      "sequence": {"order": ["N1", "N2", "N3"], "countWhile": ["Bulb_saw1"], "display": "Btn",
                   "rightPress": "stop2", "removeItem": 3, "delayMs": 200}}}]},
   {"label": "zoom3", "frame": 25, "kind": "closeup", "back": "main1", "hints": [{"hint": "hint2"}],
    "instances": [{"symbol": "Dial", "name": "dial", "x": 40, "y": 120, "params": {
      "stages": [{"flag": "clok_solvd", "lock": 2, "unlock": 7, "hideHint": "hint2",
                  "atRest": {"offer": {"item": 6, "flag": "ckey_taken1"}}}],
      "dial": {"needle": "Needle", "ok": "Okbtn",
               "knobs": [{"name": "Lbtn1", "step": -1}, {"name": "Rbtn2", "step": 1}],
               "needs": ["clock_saw1", "clock_saw2"], "backFromFirst": "h",
               "steps": [{"mark": "b", "knob": "Rbtn2", "flag": "deg_ok1", "lamp": "N1"},
                         {"mark": "h", "knob": "Lbtn1", "flag": "deg_ok2", "lamp": "N2"},
                         {"mark": "g", "knob": "Lbtn1", "flag": "deg_ok3", "lamp": "N3"},
                         {"mark": "c", "knob": "Rbtn2", "flag": "deg_ok4", "lamp": "N4"},
                         {"mark": "e", "flag": "deg_ok5", "lamp": "N5"}],
               "delayMs": 1000}}}]},
   {"label": "zoom4", "frame": 26, "kind": "closeup", "back": "main1",
    "instances": [{"symbol": "Path", "name": "path", "x": 40, "y": 120, "params": {
      "stages": [{"flag": "path_solvd", "lock": 2, "unlock": 5, "atRest": {"setFlags": ["clock_saw1"]}}],
      "pieces": {"start": [2, 4, 3, 1, 4, 3, 2], "delayMs": 400}}}]},
   {"label": "zoom5", "frame": 27, "kind": "closeup", "back": "main1",
    "instances": [{"symbol": "Holders", "name": "BAnim", "x": 60, "y": 160}]}
  ]},
 "symbols": {
  "Box": {"kind": "clip", "art": [{"kind": "rect", "box": [0, 0, 40, 40], "fill": "#888888"}]},
  "Two": {"kind": "clip", "class": "StillMc", "frames": 2, "children": [{"symbol": "Box", "frames": [1, 2]}]},
  "Face": {"kind": "clip", "class": "StillMc", "frames": 4, "children": [{"symbol": "Box", "frames": [1, 4]}]},
  "Display": {"kind": "clip", "class": "StillMc", "frames": 4, "labels": {"end": 4},
              "children": [{"symbol": "Box", "frames": [1, 4]}]},
  "Socket": {"kind": "clip", "class": "SlotMirrorMc", "frames": 3, "children": [{"symbol": "Box", "frames": [1, 3]}]},
  "CoinBoard": {"kind": "clip", "class": "SequenceBoardMc", "frames": 10, "labels": {"a": 4, "a1": 5, "ends": 10},
   "children": [
    {"symbol": "Socket", "name": "i1", "frames": [1, 3], "params": {"flag": "kinkhit1"}},
    {"symbol": "Socket", "name": "i2", "x": 100, "frames": [1, 3], "params": {"flag": "kinkhit2"}},
    {"symbol": "Two", "name": "N1", "frames": [4, 10]}, {"symbol": "Two", "name": "N2", "x": 60, "frames": [4, 10]},
    {"symbol": "Two", "name": "N3", "x": 120, "frames": [4, 10]}, {"symbol": "Two", "name": "N4", "x": 180, "frames": [4, 10]},
    {"symbol": "Two", "name": "N5", "x": 240, "frames": [4, 10]},
    {"symbol": "Two", "name": "S1", "y": 80, "frames": [4, 10]}, {"symbol": "Two", "name": "S2", "x": 60, "y": 80, "frames": [4, 10]},
    {"symbol": "Two", "name": "S3", "x": 120, "y": 80, "frames": [4, 10]}, {"symbol": "Two", "name": "S4", "x": 180, "y": 80, "frames": [4, 10]},
    {"symbol": "Two", "name": "S5", "x": 240, "y": 80, "frames": [4, 10]}, {"symbol": "Two", "name": "S6", "x": 300, "y": 80, "frames": [4, 10]}]},
  "SwitchBoard": {"kind": "clip", "class": "SequenceBoardMc", "frames": 6, "labels": {"a": 2, "a1": 3},
   "children": [
    {"symbol": "Socket", "name": "i1", "frames": [1, 2], "params": {"flag": "dinkhit1"}},
    {"symbol": "Two", "name": "N1", "frames": [2, 6]}, {"symbol": "Two", "name": "N2", "x": 60, "frames": [2, 6]},
    {"symbol": "Two", "name": "N3", "x": 120, "frames": [2, 6]},
    {"symbol": "Two", "name": "S1", "y": 80, "frames": [2, 6]}, {"symbol": "Two", "name": "S2", "x": 60, "y": 80, "frames": [2, 6]},
    {"symbol": "Two", "name": "S3", "x": 120, "y": 80, "frames": [2, 6]},
    {"symbol": "Display", "name": "Btn", "x": 300, "frames": [2, 6]},
    {"symbol": "Box", "name": "oc", "x": 400, "frames": [6, 6]}]},
  "Knob": {"kind": "clip", "class": "DialKnobMc", "frames": 33, "children": [{"symbol": "Box", "frames": [1, 33]}]},
  "Needle": {"kind": "clip", "class": "StillMc", "frames": 36,
             "labels": {"a": 1, "b": 5, "c": 9, "d": 13, "e": 17, "f": 21, "g": 25, "h": 28},
             "children": [{"symbol": "Box", "frames": [1, 36]}]},
  "Dial": {"kind": "clip", "class": "NeedleDialMc", "frames": 8,
   "children": [
    {"symbol": "Knob", "name": "Lbtn1", "frames": [1, 8]}, {"symbol": "Knob", "name": "Rbtn2", "x": 100, "frames": [1, 8]},
    {"symbol": "Needle", "name": "Needle", "x": 200, "frames": [1, 8]}, {"symbol": "Box", "name": "Okbtn", "x": 300, "frames": [1, 8]},
    {"symbol": "Two", "name": "N1", "y": 80, "frames": [1, 8]}, {"symbol": "Two", "name": "N2", "x": 60, "y": 80, "frames": [1, 8]},
    {"symbol": "Two", "name": "N3", "x": 120, "y": 80, "frames": [1, 8]}, {"symbol": "Two", "name": "N4", "x": 180, "y": 80, "frames": [1, 8]},
    {"symbol": "Two", "name": "N5", "x": 240, "y": 80, "frames": [1, 8]},
    {"symbol": "Box", "name": "oc", "x": 400, "frames": [8, 8]}]},
  "Path": {"kind": "clip", "class": "PathPuzzleMc", "frames": 6,
   "children": [
    {"symbol": "Face", "name": "N1", "frames": [1, 6]}, {"symbol": "Face", "name": "N2", "x": 60, "frames": [1, 6]},
    {"symbol": "Face", "name": "N3", "x": 120, "frames": [1, 6]}, {"symbol": "Face", "name": "N4", "x": 180, "frames": [1, 6]},
    {"symbol": "Face", "name": "N5", "x": 240, "frames": [1, 6]}, {"symbol": "Face", "name": "N6", "x": 300, "frames": [1, 6]},
    {"symbol": "Face", "name": "N7", "x": 360, "frames": [1, 6]}]},
  "Holder": {"kind": "clip", "class": "StickHolderMc", "frames": 6,
   "children": [{"symbol": "Box", "frames": [1, 6]}, {"symbol": "Box", "name": "oc", "frames": [6, 6]}]},
  "Holders": {"kind": "clip", "class": "StillMc",
   "children": [
    {"symbol": "Holder", "name": "i1", "params": {"flag": "i23_Hit1", "stood": "Stick_hit1", "item": 7,
                                                   "taken": "tube_taken1", "lock": 2, "unlock": 5}},
    {"symbol": "Holder", "name": "i2", "x": 140, "params": {"flag": "i23_Hit2", "stood": "Stick_hit2", "item": 7,
                                                             "taken": "tube_taken1", "lock": 2, "unlock": 5}},
    {"symbol": "Holder", "name": "i3", "x": 280, "params": {"flag": "i23_Hit3", "stood": "Stick_hit3", "item": 7,
                                                             "taken": "tube_taken1", "lock": 2, "unlock": 5}}]}
 }
})";
  // Returning a reference is sound only because the string is static; an ordinary local would be
  // gone by the time the caller read it. The raw literal above ends at the first closing
  // parenthesis followed directly by a double quote, so that pair must not appear inside the JSON.
  // Members also lean on each other there: solving the path on zoom4 sets clock_saw1, one of the
  // two flags the dial on zoom3 lists under "needs", while clock_saw2 appears only in that list
  // and among the declared flags.
  return source;
}

// Nothing is cached: each call reads the texts file and builds again, so a test pays for a full
// build every time and gets a string of its own. The default argument binds to the shared text
// without copying it. An empty string passed in is not swapped for the default; it goes to the
// builder as it is.
std::string puzzleRigBody(const std::string& source) {
  // VR_ENGINE_TEXTS has to expand to a file path. Opening does not throw on failure, since stream
  // exceptions are off by default.
  std::ifstream in(VR_ENGINE_TEXTS);
  std::stringstream texts;
  // Copies the whole file in one go, line breaks included. When there is nothing to read, no
  // characters are inserted and texts.str() below is an empty string.
  texts << in.rdbuf();
  // The rig is the only source given to the build; the file's content goes in as a separate second
  // argument, so spoiling the rig leaves the engine's texts as they were.
  BuiltBody built = buildPackageBody({source}, texts.str());
  // A function that returns a value cannot use GoogleTest's ASSERT macros, so a failed build is
  // reported by exception, which also stops the test before it plays on a bad body. Only the first
  // error is quoted. front() needs at least one entry, so a result that is not ok must carry an
  // error.
  if (!built.ok()) throw std::runtime_error("the puzzle rig does not build: " + built.errors.front());
  // Reached only after a successful build, so a caller never receives a partial body.
  return built.body;
}

}  // namespace vr::engine::testing
