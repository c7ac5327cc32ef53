// The plain room clip families: pick-ups, far pictures, state twins, item-use
// targets, tap parts and the exit door. All but the far picture run on the staged
// machine (staged_clip.h); each reads its own form of parameters (families.h).
#pragma once

#include <string>
#include <vector>

#include "engine/families/family_table.h"
#include "engine/families/staged_clip.h"

namespace vr::engine {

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

// A far picture: hides itself (or only its `oc`) once the item's taken flag is set.
class TakenMirrorMc : public MovieClip {
 public:
  void init() override;

 private:
  std::string flag_;
  bool hideOc_ = false;
};

// The parameter readers of these families (their rows of the family table).
MemberReading readPickup(const Value& params, std::vector<std::string>& errors);
MemberReading readSlotMirror(const Value& params, std::vector<std::string>& errors);
MemberReading readItemUse(const Value& params, std::vector<std::string>& errors);
MemberReading readClickReveal(const Value& params, std::vector<std::string>& errors);
MemberReading readExitDoor(const Value& params, std::vector<std::string>& errors);
MemberReading readTakenMirror(const Value& params, std::vector<std::string>& errors);
void checkTakenMirror(const Value& params, const MemberReading& reading, const MemberShape& member,
                      std::vector<std::string>& errors);

// A stage plan read in its own form, with the names of its fields.
MemberReading readPlanForm(const Value& params, std::vector<std::string>& errors);
// The stage plan of a family with a block of its own (`block`, read by the family):
// the rest of the parameters read as a plan whose last stage the family arms itself,
// so that stage takes no trigger. `role` names it in errors ("the board's order").
MemberReading readPlanWithOwnLastStage(const Value& params, std::string_view block, std::string_view role,
                                       std::vector<std::string>& errors);

}  // namespace vr::engine
