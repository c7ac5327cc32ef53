/*
 * Reads a short parameter form into a plan with a single stage whose rest offers the stored item
 * back, and leaves all running to the staged clip. The reading also lists the flags, frames and
 * item it names.
 */
#include "engine/families/stick_holder.h"

#include "engine/content/value_reader.h"
#include "engine/families/room_families.h"

namespace vr::engine {

MemberReading readStickHolder(const Value& params, std::vector<std::string>& errors) {
  if (params.has("stages")) return readPlanForm(params, errors);
  ValueReader r(errors);
  MemberReading m;
  if (!r.object(params, "params", {"flag", "stood", "item", "taken", "lock", "unlock", "rest", "emptyAfterMs", "part"}))
    return m;
  StagePlanStage s;
  r.requireText(params, "flag", "params", s.flag);
  std::string stood;
  r.text(params, "stood", "params", stood);
  OfferAction offer;
  offer.always = true;
  // After a tap the clip goes to frame 1, by default 200 ms later. Because the holder's flag is
  // listed here, the stage does not count as done while the item is still in flight, and the clip
  // stays empty.
  offer.clearsOnLanding = {s.flag};
  offer.thenDelayMs = 200;
  offer.thenGoto.frame = 1;
  r.text(params, "part", "params", offer.part);
  r.integer(params, "emptyAfterMs", "params", offer.thenDelayMs, 0, 600000);
  r.requireInteger(params, "item", "params", offer.item, 1, 9999);
  r.requireText(params, "taken", "params", offer.flag);
  const std::pair<const char*, FrameRef*> frames[] = {{"lock", &s.lock}, {"unlock", &s.unlock}, {"rest", &s.rest}};
  // Only frames that are given are read and named; without a "rest" the stage rests on the clip's
  // last frame.
  for (const auto& [key, f] : frames)
    if (params.has(key)) {
      *f = readFrameRef(params.get(key), ValueReader::at("params", key), errors);
      m.names.frames.push_back({ValueReader::at("params", key), *f});
    }
  if (!stood.empty()) s.atRest.setFlags.push_back(stood);
  s.atRest.offers.push_back(offer);
  m.names.flags.push_back({"params.flag", s.flag});
  if (!stood.empty()) m.names.flags.push_back({"params.stood", stood});
  m.names.items.push_back({"params.item", offer.item});
  m.names.flags.push_back({"params.taken", offer.flag});
  m.plan.stages.push_back(s);
  return m;
}

StagePlan StickHolderMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  return readStickHolder(params, errors).plan;
}

}  // namespace vr::engine
