/*
 * Turns the parameters of the plain families into stage plans and lists of the names they use.
 * Short forms, such as a single flag or an offer, are built into the same plan structure that a
 * full stage list gives, so the staged clips' readPlan methods just hand on the plan of their
 * reader. The far picture is the exception: it gets no plan, and its init sets up a frame script
 * that hides it by its flag. readPlanForm and readPlanWithOwnLastStage are the shared base for
 * families with full plans.
 */
#include "engine/families/room_families.h"

#include "engine/content/value_reader.h"
#include "engine/game/game_mc.h"

namespace vr::engine {

MemberReading readPlanForm(const Value& params, std::vector<std::string>& errors) {
  MemberReading m;
  // The caller may pass in a list that already holds errors, so only growth during this read
  // counts. Names are collected from a plan that read cleanly; otherwise m.names stays empty.
  std::size_t before = errors.size();
  m.plan = readStagePlan(params, "params", errors);
  if (errors.size() == before) collectNames(m.plan, "params", m.names);
  return m;
}

// Splits the parameters between the plan and the family's own block, whose content the family
// reads afterwards. For the dial, {stages, dial} is read here as a plan of the stages alone, with
// the last one turned into a Custom stage. The result can still hold an empty plan, with an error
// reported for it.
MemberReading readPlanWithOwnLastStage(const Value& params, std::string_view block, std::string_view role,
                                       std::vector<std::string>& errors) {
  ValueReader r(errors);
  if (!params.isObject()) {
    r.error("params", "expected an object");
    return {};
  }
  Value stages = params.get("stages");
  if (stages.isArray() && !stages.array().dense.empty()) {
    // The raw parameters are searched for a trigger because the plan's last trigger is overwritten
    // with Custom below, after which a given one could no longer be noticed.
    const Value& last = stages.array().dense.back();
    if (last.isObject() && last.has("trigger"))
      r.error(ValueReader::at(ValueReader::at("params.stages", stages.array().dense.size() - 1), "trigger"),
              "the last stage is " + std::string(role) + ": it takes no trigger");
  }
  MemberReading m = readPlanForm(withoutKey(params, block), errors);
  if (m.plan.stages.empty())
    r.error("params.stages", "missing " + std::string(role) + " as the last stage");
  else
    m.plan.stages.back().trigger = StageTrigger::Custom;
  if (!params.has(block)) r.error(ValueReader::at("params", block), "missing");
  return m;
}

MemberReading readPickup(const Value& params, std::vector<std::string>& errors) {
  ValueReader r(errors);
  MemberReading m;
  if (!r.object(params, "params", {"item", "flag", "part", "then"})) return m;
  // The parameters are wrapped as the offer of a frame action, so that readFrameActions can read
  // them like an offer written inside a plan. The names are then listed by hand, since their
  // fields stand directly under params and not under an offer.
  Value offer = Value::newObject();
  for (const auto& [k, v] : params.object()) offer.set(k, v);
  Value actions = Value::newObject();
  actions.set("offer", offer);
  m.plan.atFirst = readFrameActions(actions, "params", errors);
  // The offer's fields are the member's own.
  for (const OfferAction& o : m.plan.atFirst.offers) {
    m.names.items.push_back({"params.item", o.item});
    m.names.flags.push_back({"params.flag", o.flag});
    if (o.thenGoto.set()) m.names.frames.push_back({"params.then.goto", o.thenGoto});
  }
  return m;
}

// Takes two forms. With stages it is a full plan; otherwise the single flag becomes a plan of one
// stage triggered by that flag.
MemberReading readSlotMirror(const Value& params, std::vector<std::string>& errors) {
  if (params.has("stages")) return readPlanForm(params, errors);
  ValueReader r(errors);
  MemberReading m;
  if (!r.object(params, "params", {"flag"})) return m;
  StagePlanStage s;
  r.requireText(params, "flag", "params", s.flag);
  s.trigger = StageTrigger::Flag;
  m.plan.stages.push_back(s);
  m.names.flags.push_back({"params.flag", s.flag});
  return m;
}

MemberReading readItemUse(const Value& params, std::vector<std::string>& errors) {
  return readPlanForm(params, errors);
}

MemberReading readClickReveal(const Value& params, std::vector<std::string>& errors) {
  // Stages are taps on `mc` unless they name another trigger.
  Value stages = params.get("stages");
  // The default has to be written before readPlanForm reads the plan. It goes in through a copy of
  // the stages value, so this relies on that copy sharing its array and stage objects with params.
  if (stages.isArray())
    for (Value& s : stages.array().dense)
      if (s.isObject() && !s.has("trigger")) s.set("trigger", "tap");
  return readPlanForm(params, errors);
}

// Builds a one-stage plan that ends the game at its rest. With start "rest" or "play" a flag is
// required, and "play" also sets replay. With "auto" the flag is optional, the plan plays by
// itself and is locked from the first frame.
MemberReading readExitDoor(const Value& params, std::vector<std::string>& errors) {
  ValueReader r(errors);
  MemberReading m;
  if (!r.object(params, "params", {"flag", "lock", "unlock", "rest", "start"})) return m;
  StagePlanStage s;
  std::string start = "rest";
  r.text(params, "start", "params", start);
  if (start != "rest" && start != "play" && start != "auto")
    r.error("params.start", "must be \"rest\", \"play\" or \"auto\"");
  if (start == "auto") {
    r.text(params, "flag", "params", s.flag);
    m.plan.autoplay = true;
    m.plan.atFirst.lock = true;
    s.trigger = StageTrigger::Flag;
  } else {
    r.requireText(params, "flag", "params", s.flag);
    s.replay = start == "play";
  }
  if (!s.flag.empty()) m.names.flags.push_back({"params.flag", s.flag});
  // The table ties each key to its field in the stage, so the three frames share one reading path.
  // An absent key leaves its FrameRef at the default and lists no name.
  const std::pair<const char*, FrameRef*> frames[] = {{"lock", &s.lock}, {"unlock", &s.unlock}, {"rest", &s.rest}};
  for (const auto& [key, f] : frames)
    if (params.has(key)) {
      *f = readFrameRef(params.get(key), ValueReader::at("params", key), errors);
      m.names.frames.push_back({ValueReader::at("params", key), *f});
    }
  s.atRest.endGame = true;
  m.plan.stages.push_back(s);
  return m;
}

// The plan stays empty because this family is not a staged clip; only the flag is handed on as a
// name. hideOc is read here just for its errors, and checkTakenMirror and init take its value from
// the parameters again.
MemberReading readTakenMirror(const Value& params, std::vector<std::string>& errors) {
  ValueReader r(errors);
  MemberReading m;
  if (!r.object(params, "params", {"flag", "hideOc"})) return m;
  std::string flag;
  bool hideOc = false;
  r.requireText(params, "flag", "params", flag);
  r.boolean(params, "hideOc", "params", hideOc);
  if (!flag.empty()) m.names.flags.push_back({"params.flag", flag});
  return m;
}

void checkTakenMirror(const Value& params, const MemberReading& /*reading*/, const MemberShape& member,
                      std::vector<std::string>& errors) {
  if (params.get("hideOc").toBoolean() && !member.child("oc"))
    errors.push_back("params.hideOc: no part \"oc\" to hide");
}

StagePlan PickupMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  return readPickup(params, errors).plan;
}
StagePlan SlotMirrorMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  return readSlotMirror(params, errors).plan;
}
StagePlan ClickRevealMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  return readClickReveal(params, errors).plan;
}
StagePlan ExitDoorMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  return readExitDoor(params, errors).plan;
}

void TakenMirrorMc::init() {
  // A far picture takes no input: a tap on it reaches what lies beneath (the way to
  // the close-up where the item lies), never the picture or its `oc`.
  setMouseEnabled(false);
  setMouseChildren(false);
  std::vector<std::string> errors;
  readTakenMirror(params(), errors);
  // With faulty parameters flag_ stays empty, and the frame script then leaves the picture
  // visible.
  if (errors.empty()) {
    flag_ = params().get("flag").asString();
    hideOc_ = params().get("hideOc").toBoolean();
  }
  // The flag is looked up when frame 1 runs, not during init. Without an engine or loaded content
  // the picture just stops and stays in view.
  addFrameScript(1, [this] {
    stop();
    GameMc* e = engineOf(*this);
    if (flag_.empty() || e == nullptr || !e->contentLoaded() || !e->flag(flag_)) return;
    if (!hideOc_) {
      setVisible(false);
    } else if (auto oc = childClip("oc")) {
      // Stopped as well as hidden, because an invisible clip's timeline would go on playing.
      oc->stop();
      oc->setVisible(false);
    }
  });
}

}  // namespace vr::engine
