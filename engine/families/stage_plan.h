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
// A frame is a number or a label of the clip's own timeline. Rest actions: "offer"
// (a pick-up on a child, default `oc`, with an optional "then": { "delayMs", "goto" }
// after it is taken; "always": true offers it even though its taken flag is already
// set; "clearsOnLanding": [flags] sets those flags false in the same step as the item
// lands in the inventory, and until then a restore reads them as false), "setFlags", "hideHints", "showView", "parentGoto", "removeItem",
// "showItem", "tapView" ({ "part", "view", "unless": [flags] }), "endGame", "lock" and
// "unlock". A stage with "replay" plays itself again on a restore that finds its flag
// set (instead of moving to its rest); a plan with "autoplay" plays from frame 1.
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

struct FrameActions {
  std::vector<OfferAction> offers;
  std::vector<std::string> setFlags;
  std::vector<std::string> hideHints;
  std::string showView;
  FrameRef parentGoto;
  int removeItem = 0;
  int showItem = 0;
  std::vector<TapViewAction> tapViews;
  bool endGame = false;
  bool lock = false;
  bool unlock = false;
  bool empty() const {
    return offers.empty() && setFlags.empty() && hideHints.empty() && showView.empty() && !parentGoto.set() &&
           removeItem == 0 && showItem == 0 && tapViews.empty() && !endGame && !lock && !unlock;
  }
  bool operator==(const FrameActions&) const = default;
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

// A name the parameters give, with the field that gives it ("params.stages[1].flag").
template <class T>
struct Named {
  std::string field;
  T value;
};

// Every flag name, hint name, view label, item number and frame of the member's own
// timeline that a member's parameters mention, for the package checks.
struct PlanNames {
  std::vector<Named<std::string>> flags, hints, views;
  std::vector<Named<int>> items;
  std::vector<Named<FrameRef>> frames;
};
// The names of a plan read from parameters at `where` ("params"), each with its field.
void collectNames(const StagePlan& plan, const std::string& where, PlanNames& out);
void collectNames(const FrameActions& actions, const std::string& where, PlanNames& out);

}  // namespace vr::engine
