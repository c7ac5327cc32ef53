// The room clip families made of taps and flags on the staged machine (staged_clip.h),
// each a compact form of a stage plan (families.h gives the forms):
//   NavHotspotMc   a tap area that shows a view while a condition holds
//   NoteOverlayMc  a close look that opens on a tap once a flag allows it and closes
//                  with its own button
//   OneShotAnimMc  an animation that plays by itself on entry while a condition holds,
//                  once: its flag is set when it reaches its rest
//   BrushSlotMc    one stroke of a painting: a drop target whose item is held while
//                  it plays and comes back, or leaves once every stroke is done
#pragma once

#include <string>
#include <vector>

#include "engine/families/family_table.h"
#include "engine/families/staged_clip.h"

namespace vr::engine {

class NavHotspotMc : public StagedClip {
 protected:
  StagePlan readPlan(const Value& params, std::vector<std::string>& errors) override;
};

class NoteOverlayMc : public StagedClip {
 protected:
  StagePlan readPlan(const Value& params, std::vector<std::string>& errors) override;
};

class OneShotAnimMc : public StagedClip {
 protected:
  StagePlan readPlan(const Value& params, std::vector<std::string>& errors) override;
};

class BrushSlotMc : public StagedClip {
 protected:
  StagePlan readPlan(const Value& params, std::vector<std::string>& errors) override;
};

MemberReading readNavHotspot(const Value& params, std::vector<std::string>& errors);
MemberReading readNoteOverlay(const Value& params, std::vector<std::string>& errors);
MemberReading readOneShotAnim(const Value& params, std::vector<std::string>& errors);
MemberReading readBrushSlot(const Value& params, std::vector<std::string>& errors);

}  // namespace vr::engine
