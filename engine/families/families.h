// The room clip families: one class each, configured by the parameters of each placed
// member (flags, frames, rewards, hints), never one class per member.
//
//   PickupMc       { "item": 7, "flag": "hook_taken1", "part": "oc",
//                    "then": { "delayMs": 300, "goto": "c" } }
//   TakenMirrorMc  { "flag": "hook_taken1", "hideOc": false }
//   SlotMirrorMc   { "flag": "i19_Hit" }                       or a stage plan
//   ItemUseMc      a stage plan (stage_plan.h)
//   ClickRevealMc  a stage plan whose stages are taps on `mc` unless they say otherwise
//   ExitDoorMc     { "flag": "i42_Hit", "lock": 2, "unlock": 61, "rest": 62,
//                    "start": "rest" }   ("rest": a set flag moves to the last frame;
//                    "play": a set flag plays the door; "auto": the door plays from
//                    frame 1 as soon as it shows, input off from frame 1)
//   CodeLockMc     { "wheels": [5, 8, 3], "clues": ["Clue_saw1"], "solved": "num1_Corrected",
//                    "useUp": 23, "delayMs": 500, "lock": 2, "unlock": 15, "rest": 16,
//                    "hideHint": "hint11", "hintAt": 15,
//                    "reward": { "item": 17, "flag": "akey_taken1" } }
//                    (delayMs defaults to the game's lock delay; the wheels are the
//                    children N1..Nk, each stepping one face a tap, cyclically)
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/families/staged_clip.h"

namespace vr {
class ClassRegistry;
}

namespace vr::engine {

// A family's reading of its parameters into the common stage plan; null for a class
// that is not a staged family.
using PlanReader = StagePlan (*)(const Value& params, std::vector<std::string>& errors);
PlanReader planReaderFor(std::string_view className);

class PickupMc : public StagedClip {
 protected:
  StagePlan readPlan(const Value& params, std::vector<std::string>& errors) override;
};

class SlotMirrorMc : public StagedClip {
 protected:
  StagePlan readPlan(const Value& params, std::vector<std::string>& errors) override;
};

class ItemUseMc : public StagedClip {};

class ClickRevealMc : public StagedClip {
 protected:
  StagePlan readPlan(const Value& params, std::vector<std::string>& errors) override;
};

class ExitDoorMc : public StagedClip {
 protected:
  StagePlan readPlan(const Value& params, std::vector<std::string>& errors) override;
};

class CodeLockMc : public StagedClip {
 protected:
  StagePlan readPlan(const Value& params, std::vector<std::string>& errors) override;
  void armCustom(std::size_t stage) override;

 private:
  void clickFun2(MovieClip& wheel);
  void clickFun21();
  std::vector<int> targets_;
  std::vector<std::string> clues_;
  std::string solved_;
  int useUp_ = 0;
  int delayMs_ = -1;
};

class TakenMirrorMc : public MovieClip {
 public:
  void init() override;
};

// Registers every class of the engine (root, engine clip, interface clips, families)
// under its name.
void registerEngineClasses(ClassRegistry& registry);
// The names registered, for the package checks.
std::vector<std::string> engineClassNames();

}  // namespace vr::engine
