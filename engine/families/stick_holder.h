// `StickHolderMc`: a one-stage drop target that hands back what was put in it. Its
// rest frame records that the item stood in it and offers the item again although its
// taken flag is already set; taking it back clears the holder's own flag in the same
// step as the item lands in the inventory, and the holder shows its frame 1 (empty)
// again a moment after the tap (or on its next showing). Written compactly; the reader
// makes the stage plan (stage_plan.h offers "always" and "clearsOnLanding"), and a
// full stage plan is read as it stands.
#pragma once

#include <string>
#include <vector>

#include "engine/families/family_table.h"
#include "engine/families/staged_clip.h"

namespace vr::engine {

class StickHolderMc : public StagedClip {
 protected:
  StagePlan readPlan(const Value& params, std::vector<std::string>& errors) override;
};

MemberReading readStickHolder(const Value& params, std::vector<std::string>& errors);

}  // namespace vr::engine
