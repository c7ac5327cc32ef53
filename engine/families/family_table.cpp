/*
 * Holds the table that ties each family name to the functions that make its clip, read its
 * parameters and, for some, check its shape. The templates adapt families that read into a config
 * of their own, so that their functions fit the same columns as the rest. familyRow looks a row up
 * by class name. checkMemberShape is the check shared by the families: it compares the frames,
 * labels and parts named in a reading with the clip they are meant for.
 */
#include "engine/families/family_table.h"

#include "engine/families/code_entry_panel.h"
#include "engine/families/code_lock.h"
#include "engine/families/needle_dial.h"
#include "engine/families/path_puzzle.h"
#include "engine/families/room_families.h"
#include "engine/families/sequence_board.h"
#include "engine/families/stick_holder.h"
#include "engine/families/swap_puzzle.h"
#include "engine/families/tap_families.h"

namespace vr::engine {
namespace {

// Gives every family a maker of one signature, returning the base pointer, so that all fit one
// column. T must derive from MovieClip and need no constructor arguments.
template <class T>
std::shared_ptr<MovieClip> make() {
  return std::make_shared<T>();
}

// The row functions of a family that reads its own block into a config.
template <class Config, MemberReading (*Read)(const Value&, std::vector<std::string>&, Config*)>
MemberReading readConfig(const Value& params, std::vector<std::string>& errors) {
  // The null config asks for the reading alone.
  return Read(params, errors, nullptr);
}
// Reader and checker are template arguments, so each pair becomes a plain function that a row can
// point to. The parameters are read a second time because the reading does not carry the config
// that Check needs.
template <class Config, MemberReading (*Read)(const Value&, std::vector<std::string>&, Config*),
          void (*Check)(const Config&, const MemberShape&, std::vector<std::string>&)>
void checkConfig(const Value& params, const MemberReading& /*reading*/, const MemberShape& member,
               std::vector<std::string>& errors) {
  std::vector<std::string> none;  // the parameters read cleanly before the check
  Config config;
  Read(params, none, &config);
  Check(config, member, errors);
}

}  // namespace

const std::vector<FamilyRow>& familyTable() {
  // Built on the first call and kept until the program ends, so row pointers given out by
  // familyRow stay valid. A null last column means the family has no check of its own.
  static const std::vector<FamilyRow> table = {
      {"PickupMc", make<PickupMc>, readPickup, nullptr},
      {"TakenMirrorMc", make<TakenMirrorMc>, readTakenMirror, checkTakenMirror},
      {"SlotMirrorMc", make<SlotMirrorMc>, readSlotMirror, nullptr},
      {"ItemUseMc", make<ItemUseMc>, readItemUse, nullptr},
      {"ClickRevealMc", make<ClickRevealMc>, readClickReveal, nullptr},
      {"ExitDoorMc", make<ExitDoorMc>, readExitDoor, nullptr},
      {"CodeLockMc", make<CodeLockMc>, readCodeLock, checkCodeLock},
      {"SequenceBoardMc", make<SequenceBoardMc>, readConfig<SequenceConfig, readSequenceBoard>,
       checkConfig<SequenceConfig, readSequenceBoard, checkSequenceBoard>},
      {"NeedleDialMc", make<NeedleDialMc>, readConfig<DialConfig, readNeedleDial>,
       checkConfig<DialConfig, readNeedleDial, checkNeedleDial>},
      {"DialKnobMc", make<DialKnobMc>, readDialKnob, checkDialKnob},
      {"PathPuzzleMc", make<PathPuzzleMc>, readConfig<PathConfig, readPathPuzzle>,
       checkConfig<PathConfig, readPathPuzzle, checkPathPuzzle>},
      {"StickHolderMc", make<StickHolderMc>, readStickHolder, nullptr},
      {"NavHotspotMc", make<NavHotspotMc>, readNavHotspot, nullptr},
      {"NoteOverlayMc", make<NoteOverlayMc>, readNoteOverlay, nullptr},
      {"OneShotAnimMc", make<OneShotAnimMc>, readOneShotAnim, nullptr},
      {"BrushSlotMc", make<BrushSlotMc>, readBrushSlot, nullptr},
      {"SwapPuzzleMc", make<SwapPuzzleMc>, readSwapPuzzle, checkSwapPuzzle},
      {"CodeEntryPanelMc", make<CodeEntryPanelMc>, readCodeEntryPanel, checkCodeEntryPanel},
  };
  return table;
}

// The name must match exactly, including case; an unknown one gives null, which the caller has to
// test.
const FamilyRow* familyRow(std::string_view className) {
  for (const FamilyRow& row : familyTable())
    if (row.name == className) return &row;
  return nullptr;
}

// Adds an error for each mismatch and carries on, so one run reports them all.
void checkMemberShape(const MemberReading& reading, const MemberShape& member, std::vector<std::string>& errors) {
  for (const auto& [field, f] : reading.names.frames) {
    // Frames count from 1, so frame 62 fits a clip of 62 frames but is an error in one of 61.
    if (f.frame > member.frames())
      errors.push_back(field + ": frame " + std::to_string(f.frame) + " beyond its " + std::to_string(member.frames()));
    // A label is looked up only if one was given; a result of 0 means the clip does not have it.
    if (!f.label.empty() && member.labelFrame(f.label) == 0) errors.push_back(field + ": no label \"" + f.label + "\"");
  }
  // An empty part name counts as not given and is passed over.
  for (const auto& [field, part] : reading.names.parts)
    if (!part.empty() && !member.child(part)) errors.push_back(field + ": no part \"" + part + "\"");
  const StagePlan& plan = reading.plan;
  for (std::size_t i = 0; i < plan.stages.size(); ++i) {
    const StagePlanStage& st = plan.stages[i];
    const std::string w = "params.stages[" + std::to_string(i) + "]";
    // Only tap stages are tested, as other triggers do not wait for a tap on the stage's part.
    if (st.trigger == StageTrigger::Tap && !member.child(st.part))
      errors.push_back(w + ".part: no tap part \"" + st.part + "\"");
  }
  // An offer needs a child to show its item on, so a missing part is reported together with the
  // item number.
  auto offers = [&](const FrameActions& a, const std::string& w) {
    for (const OfferAction& o : a.offers)
      if (!member.child(o.part)) errors.push_back(w + ": no part \"" + o.part + "\" to offer item " + std::to_string(o.item));
  };
  offers(plan.atFirst, "params");
  for (std::size_t i = 0; i < plan.stages.size(); ++i)
    offers(plan.stages[i].atRest, "params.stages[" + std::to_string(i) + "].atRest");
}

}  // namespace vr::engine
