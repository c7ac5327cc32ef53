// The data that configures a room clip of the staged families (every family of
// families.h but `TakenMirrorMc` and `DialKnobMc`; the puzzles' last stage is armed by
// the family itself): its stages in order, each with the flag that records it, what
// starts it, its lock, unlock and rest frames, and what its rest frame does. Read from
// the clip's instance parameters:
//
//   { "stages": [
//       { "flag": "i6_Hit", "lock": 2, "unlock": 24, "rest": "a",
//         "hideHint": "hint7", "hintAt": 24 },
//       { "flag": "puz_solvd20", "trigger": "tap", "part": "mc", "start": "a1",
//         "lock": "a1", "unlock": 49, "rest": 50,
//         "atRest": { "offer": { "item": 7, "flag": "hook_taken1" } } } ],
//     "frames": { "30": { "hideHints": ["hint3"] } } }
//
// A stage's trigger is "drop" (a use-item rule plays the clip; the default), "tap" (a
// tap on `part`, default "mc", sets the flag and plays from `start`, or with "jump"
// moves straight to `rest`), "auto" (when the condition "when" holds on the previous
// rest, the clip plays from `start`) or "flag" (set elsewhere; the clip only shows it).
// `start` defaults to the frame after the previous rest (frame 2 for the first stage).
// A frame is a number or a label of the clip's own timeline. A stage with "replay"
// plays itself again on a restore that finds its flag set (instead of moving to its
// rest); a plan with "autoplay" plays from frame 1.
//
// ACTIONS, what a frame does ("atFirst", a stage's "atRest", "frames", a tap's "do"):
// an object of the keys below, or a list of such objects, run one after the other.
//   "when": COND, "else": ACTIONS   the object's actions run only while COND holds on
//                                   the flags; otherwise "else" runs (if given)
//   "offer": {item, flag, part, then, always, clearsOnLanding} (or a list of them)
//                                   a pick-up on a child (default `oc`), with an
//                                   optional "then": {"delayMs", "goto"} after it is
//                                   taken; "always": true offers it even though its
//                                   taken flag is already set; "clearsOnLanding":
//                                   [flags] sets those flags false in the same step as
//                                   the item lands, and until then a restore reads
//                                   them as false
//   "setFlags": [flags]             set true in GameData, then in the save
//   "hideHints": [hints]            hint clips of the engine clip hidden (a hint the
//                                   view does not carry is skipped)
//   "show": [parts], "hide": [parts]  children of the clip shown / hidden
//   "partFrames": {"C": 2}          children stopped on one of their own frames
//   "removeItem": n, "showItem": n  the engine's `visiblefalse` / `visibletrue` with n
//   "tapView": {part, view, unless} a tap on `part` shows `view` (nothing once any
//                                   flag of "unless" is true)
//   "taps": [TAP]                   tap actions (below)
//   "parentGoto": F                 the clip's parent stops on its frame F
//   "lock", "unlock": true          the game view's input off / on
//   "endGame": true                 the end of play (the exit door's)
//   "goto": F, "play": F            the clip stops on / plays from its own frame F
//   "showView": label               the engine shows the view (no sound)
// The moves ("parentGoto", "endGame", "goto", "play", "showView") run last, in this
// order, after every other action of the object.
//
// TAP: { "part": "CC", "when": COND, "do": ACTIONS, "out": ACTIONS, "once": false }
//   A tap on the child `part` ("" or absent: the clip itself), which shows the hand
//   cursor, runs "do" while "when" holds and nothing otherwise; the pointer leaving the
//   part runs "out". With "once" the part takes no tap after the first that acted. A
//   tap part must bear no name that the game's navigation answers (the package build
//   refuses one), so that a tap never also moves the view.
//
// COND: { "all": [flags true], "none": [flags false], "until": [not every one true] }
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/flag_condition.h"
#include "platform/value/value.h"

namespace vr::engine {

// A frame of the clip's timeline by number or label, resolved when the clip is built.
struct FrameRef {
  int frame = 0;
  std::string label;
  bool set() const { return frame > 0 || !label.empty(); }
  bool operator==(const FrameRef&) const = default;
};

struct OfferAction {
  int item = 0;
  std::string flag;        // the item's taken flag
  std::string part = "oc";
  int thenDelayMs = 0;
  FrameRef thenGoto;       // after the pick-up (unset: nothing)
  bool always = false;     // offered even when its taken flag is already set
  // Flags set false (in GameData, then the save) in the same step as the item lands
  // in the inventory; until then the restore reads them as already false.
  std::vector<std::string> clearsOnLanding;
  bool operator==(const OfferAction&) const = default;
};

struct TapViewAction {
  std::string part = "mc";
  std::string view;
  std::vector<std::string> unless;  // does nothing once any of these is true
  bool operator==(const TapViewAction&) const = default;
};

struct TapAction;

struct FrameActions {
  FlagCondition when;                   // the actions run only while it holds ...
  std::vector<FrameActions> otherwise;  // ... else these (at most one)
  std::vector<OfferAction> offers;
  std::vector<std::string> setFlags;
  std::vector<std::string> hideHints;
  std::vector<std::string> show, hide;  // children
  std::vector<std::pair<std::string, FrameRef>> partFrames;
  int removeItem = 0;
  int showItem = 0;
  std::vector<TapViewAction> tapViews;
  std::vector<TapAction> taps;
  bool lock = false;
  bool unlock = false;
  // The moves, run last.
  FrameRef parentGoto;
  bool endGame = false;
  FrameRef gotoFrame, playFrame;  // of the clip itself
  std::string showView;
  std::vector<FrameActions> blocks;  // the list form: run in order after the above
  bool empty() const;
  bool operator==(const FrameActions&) const;
};

struct TapAction {
  std::string part;  // "": the clip itself
  FlagCondition when;
  FrameActions does;
  FrameActions out;  // when the pointer leaves the part
  bool once = false;
  bool operator==(const TapAction&) const = default;
};

enum class StageTrigger {
  Drop,    // a use-item rule plays the clip
  Tap,     // a tap on `part`
  Auto,    // the condition `when` on the previous rest
  Flag,    // set elsewhere; the clip only shows it
  Custom,  // the family arms it itself (a lock's wheels)
};

struct StagePlanStage {
  std::string flag;
  StageTrigger trigger = StageTrigger::Drop;
  std::string part = "mc";
  FlagCondition when;
  bool jump = false;    // a tap moves straight to the rest frame, with no animation
  bool replay = false;  // a restore that finds the flag set plays the stage (else moves to its rest)
  FrameRef start, lock, unlock, rest;  // rest unset: the last frame (last stage only)
  std::string hideHint;
  FrameRef hintAt;  // unset: the unlock frame
  FrameActions atRest;
  bool operator==(const StagePlanStage&) const = default;
};

struct StagePlan {
  std::vector<StagePlanStage> stages;
  bool autoplay = false;  // frame 1 does not stop: the clip plays from the moment it shows
  FrameActions atFirst;  // run on frame 1 before the restore
  std::vector<std::pair<FrameRef, FrameActions>> frames;
  bool operator==(const StagePlan&) const = default;
};

// The parameters without a family's own block (`key`), to read the rest as a stage
// plan (a new object; the parameters are left as they are).
Value withoutKey(const Value& params, std::string_view key);

// Reads a plan from instance parameters; errors name their place under `where`.
StagePlan readStagePlan(const Value& params, const std::string& where, std::vector<std::string>& errors);
FrameActions readFrameActions(const Value& v, const std::string& where, std::vector<std::string>& errors);
FrameRef readFrameRef(const Value& v, const std::string& where, std::vector<std::string>& errors);
FlagCondition readCondition(const Value& v, const std::string& where, std::vector<std::string>& errors);

// A name the parameters give, with the field that gives it ("params.stages[1].flag").
template <class T>
struct Named {
  std::string field;
  T value;
};

// Every flag name, hint name, view label, item number, frame of the member's own
// timeline and child that a member's parameters mention, for the package checks.
struct PlanNames {
  std::vector<Named<std::string>> flags, hints, views;
  std::vector<Named<int>> items;
  std::vector<Named<FrameRef>> frames;
  // Children the actions name ("" is the clip itself); the tap parts among them.
  std::vector<Named<std::string>> parts, tapParts;
};
// The names of a plan read from parameters at `where` ("params"), each with its field.
void collectNames(const StagePlan& plan, const std::string& where, PlanNames& out);
void collectNames(const FrameActions& actions, const std::string& where, PlanNames& out);

}  // namespace vr::engine
