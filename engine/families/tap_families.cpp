#include "engine/families/tap_families.h"

#include "engine/content/value_reader.h"

namespace vr::engine {
namespace {

// The frames `keys` of the parameters into the stage, each named for the checks.
void readFrames(const Value& params, std::initializer_list<std::pair<const char*, FrameRef*>> keys, MemberReading& m,
                std::vector<std::string>& errors) {
  for (const auto& [key, f] : keys)
    if (params.has(key)) {
      *f = readFrameRef(params.get(key), ValueReader::at("params", key), errors);
      m.names.frames.push_back({ValueReader::at("params", key), *f});
    }
}

void nameCondition(const FlagCondition& c, const std::string& field, MemberReading& m) {
  for (const std::string& f : c.names()) m.names.flags.push_back({field, f});
}

// Optional ACTIONS under `key`, read and named.
FrameActions readActionsAt(const Value& params, std::string_view key, MemberReading& m, std::vector<std::string>& errors) {
  if (!params.has(key)) return {};
  std::string w = ValueReader::at("params", key);
  FrameActions a = readFrameActions(params.get(key), w, errors);
  collectNames(a, w, m.names);
  return a;
}

FrameActions block(std::vector<FrameActions> blocks) {
  FrameActions a;
  for (FrameActions& b : blocks)
    if (!b.empty()) a.blocks.push_back(std::move(b));
  return a;
}

}  // namespace

MemberReading readNavHotspot(const Value& params, std::vector<std::string>& errors) {
  ValueReader r(errors);
  MemberReading m;
  if (!r.object(params, "params", {"view", "when"})) return m;
  TapAction tap;
  r.requireText(params, "view", "params", tap.does.showView);
  if (params.has("when")) tap.when = readCondition(params.get("when"), "params.when", errors);
  if (!tap.does.showView.empty()) m.names.views.push_back({"params.view", tap.does.showView});
  nameCondition(tap.when, "params.when", m);
  m.names.tapParts.push_back({"params (the tap area)", ""});
  m.plan.atFirst.taps.push_back(std::move(tap));
  return m;
}

MemberReading readNoteOverlay(const Value& params, std::vector<std::string>& errors) {
  ValueReader r(errors);
  MemberReading m;
  if (!r.object(params, "params", {"flag", "opener", "close", "onOpen"})) return m;
  std::string flag, opener = "mc1", close;
  r.text(params, "flag", "params", flag);
  r.text(params, "opener", "params", opener);
  r.requireText(params, "close", "params", close);
  if (!flag.empty()) m.names.flags.push_back({"params.flag", flag});
  m.names.parts.push_back({"params.opener", opener});
  m.names.tapParts.push_back({"params.opener", opener});
  m.names.parts.push_back({"params.close", close});
  m.names.tapParts.push_back({"params.close", close});
  if (opener == close) r.error("params.close", "the opener cannot close the overlay too");

  // Frame 1, closed: the opener opens it while the flag is set.
  TapAction open;
  open.part = opener;
  if (!flag.empty()) open.when.all.push_back(flag);
  open.does.gotoFrame.frame = 2;
  m.plan.atFirst.taps.push_back(std::move(open));
  // Frame 2, open: the opening step, then the close button closes it and does nothing else.
  FrameActions onOpen = readActionsAt(params, "onOpen", m, errors);
  FrameActions closing;
  TapAction shut;
  shut.part = close;
  shut.does.gotoFrame.frame = 1;
  closing.taps.push_back(std::move(shut));
  FrameRef two;
  two.frame = 2;
  m.names.frames.push_back({"params (the open overlay)", two});
  m.plan.frames.emplace_back(two, block({std::move(onOpen), std::move(closing)}));
  return m;
}

MemberReading readOneShotAnim(const Value& params, std::vector<std::string>& errors) {
  ValueReader r(errors);
  MemberReading m;
  if (!r.object(params, "params", {"flag", "when", "lock", "unlock", "rest", "atRest"})) return m;
  StagePlanStage s;
  s.trigger = StageTrigger::Auto;
  r.requireText(params, "flag", "params", s.flag);
  if (params.has("when")) s.when = readCondition(params.get("when"), "params.when", errors);
  nameCondition(s.when, "params.when", m);
  if (!s.flag.empty()) m.names.flags.push_back({"params.flag", s.flag});
  if (!params.has("lock")) s.lock.frame = 2;
  if (!params.has("unlock")) r.error("params.unlock", "missing: the frame where input comes back");
  readFrames(params, {{"lock", &s.lock}, {"unlock", &s.unlock}, {"rest", &s.rest}}, m, errors);
  // The done flag is written only at the rest, so an animation cut short plays again.
  FrameActions done;
  done.setFlags.push_back(s.flag);
  s.atRest = block({std::move(done), readActionsAt(params, "atRest", m, errors)});
  m.plan.stages.push_back(std::move(s));
  return m;
}

MemberReading readBrushSlot(const Value& params, std::vector<std::string>& errors) {
  ValueReader r(errors);
  MemberReading m;
  if (!r.object(params, "params", {"flag", "item", "strokes", "hideHint", "lock", "unlock", "rest", "endAt"})) return m;
  StagePlanStage s;
  r.requireText(params, "flag", "params", s.flag);
  int item = 0;
  r.requireInteger(params, "item", "params", item, 1, 9999);
  FrameActions end;
  r.texts(params, "strokes", "params", end.when.all);
  if (end.when.all.empty()) r.error("params.strokes", "expected the flags of every stroke");
  std::string hint;
  r.text(params, "hideHint", "params", hint);
  if (!s.flag.empty()) m.names.flags.push_back({"params.flag", s.flag});
  m.names.items.push_back({"params.item", item});
  for (std::size_t i = 0; i < end.when.all.size(); ++i)
    m.names.flags.push_back({ValueReader::at("params.strokes", i), end.when.all[i]});
  if (!hint.empty()) m.names.hints.push_back({"params.hideHint", hint});
  if (!params.has("lock")) s.lock.frame = 2;
  if (!params.has("unlock")) r.error("params.unlock", "missing: the frame where input comes back");
  FrameRef endAt;
  readFrames(params, {{"lock", &s.lock}, {"unlock", &s.unlock}, {"rest", &s.rest}, {"endAt", &endAt}}, m, errors);

  // The end step: with every stroke done the item leaves (and the hint goes), else it
  // comes back. It runs on its frame while the stroke plays and again whenever the
  // stroke shows finished, so an item held by a stroke that was cut short (the view
  // left, the app stopped) comes back or leaves at the next showing.
  end.removeItem = item;
  if (!hint.empty()) end.hideHints.push_back(hint);
  FrameActions back;
  back.showItem = item;
  end.otherwise.push_back(std::move(back));
  if (endAt.set() && endAt != s.rest) m.plan.frames.emplace_back(endAt, end);
  s.atRest = std::move(end);
  m.plan.stages.push_back(std::move(s));
  return m;
}

StagePlan NavHotspotMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  return readNavHotspot(params, errors).plan;
}
StagePlan NoteOverlayMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  return readNoteOverlay(params, errors).plan;
}
StagePlan OneShotAnimMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  return readOneShotAnim(params, errors).plan;
}
StagePlan BrushSlotMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  return readBrushSlot(params, errors).plan;
}

}  // namespace vr::engine
