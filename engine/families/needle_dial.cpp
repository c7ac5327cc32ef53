/*
 * Reads and checks the dial's parameters, then runs the dial puzzle and its knobs. readPlan calls
 * readNeedleDial and leaves the result in config_, which the run-time methods share. A knob click
 * goes through clk_fun to a frame listener that moves the needle until DialKnobMc reports a rest
 * to knobAtRest. The OK button compares the needle's label and str_, the knob turned last, with
 * the configured steps. Progress through the steps is kept in the engine's flags, not in the dial.
 */
#include "engine/families/needle_dial.h"

#include <algorithm>

#include "engine/content/value_reader.h"
#include "engine/families/room_families.h"
#include "engine/game/game_mc.h"

namespace vr::engine {
namespace {

constexpr const char* kWhere = "params.dial";

std::string at(const std::string& where, std::string_view key) { return ValueReader::at(where, key); }
std::string at(const std::string& where, std::size_t i) { return ValueReader::at(where, i); }

// Walks up through the parents, so a knob nested inside other clips still finds the nearest dial
// around it. Null when the knob stands outside a dial; its rest script then just stops it.
NeedleDialMc* dialOf(const DisplayObject& knob) {
  for (DisplayObjectContainer* p = knob.parent(); p != nullptr; p = p->parent())
    if (auto* d = dynamic_cast<NeedleDialMc*>(p)) return d;
  return nullptr;
}

// Has to run before readSteps, which looks up each step's knob among the names gathered here.
void readKnobs(ValueReader& r, const Value& dial, DialConfig& config) {
  const std::string w = at(kWhere, "knobs");
  Value knobs = dial.get("knobs");
  if (!knobs.isArray() || knobs.array().dense.empty()) {
    r.error(w, "expected a list of knobs");
    return;
  }
  for (std::size_t i = 0; i < knobs.array().dense.size(); ++i) {
    const Value& k = knobs.array().dense[i];
    const std::string kw = at(w, i);
    if (!r.object(k, kw, {"name", "step"})) continue;
    DialConfig::Knob knob;
    r.requireText(k, "name", kw, knob.name);
    // Starts at 0 instead of the struct's default 1, so a missing step does not pass for forward.
    // The range -1 to 1 lets a given 0 through, and the test after it reports that.
    knob.step = 0;
    r.requireInteger(k, "step", kw, knob.step, -1, 1);
    if (k.has("step") && knob.step == 0) r.error(at(kw, "step"), "must be 1 (forward) or -1 (back)");
    config.knobs.push_back(knob);
  }
}

void readSteps(ValueReader& r, const Value& dial, DialConfig& config) {
  const std::string w = at(kWhere, "steps");
  Value steps = dial.get("steps");
  if (!steps.isArray() || steps.array().dense.empty()) {
    r.error(w, "expected a list of steps");
    return;
  }
  for (std::size_t i = 0; i < steps.array().dense.size(); ++i) {
    const Value& s = steps.array().dense[i];
    const std::string sw = at(w, i);
    if (!r.object(s, sw, {"mark", "knob", "flag", "lamp"})) continue;
    DialConfig::Step step;
    r.requireText(s, "mark", sw, step.mark);
    r.text(s, "knob", sw, step.knob);
    r.requireText(s, "flag", sw, step.flag);
    r.text(s, "lamp", sw, step.lamp);
    // Only a given name is looked up: with knobs A and B, a step naming C is an error, while a
    // step with no knob is not.
    if (!step.knob.empty() && std::none_of(config.knobs.begin(), config.knobs.end(),
                                           [&](const DialConfig::Knob& k) { return k.name == step.knob; }))
      r.error(at(sw, "knob"), "\"" + step.knob + "\" is not one of the dial's knobs");
    config.steps.push_back(step);
  }
}

}  // namespace

// The stage plan comes from the parameters outside the dial block, and its last stage is marked
// Custom so that armCustom can arm it. `out` receives the config even when errors were added, so a
// caller has to look at `errors` before using it.
MemberReading readNeedleDial(const Value& params, std::vector<std::string>& errors, DialConfig* out) {
  ValueReader r(errors);
  MemberReading m = readPlanWithOwnLastStage(params, "dial", "the dial's solve", errors);

  DialConfig config;
  Value dial = params.get("dial");
  if (params.has("dial") && r.object(dial, kWhere, {"needle", "ok", "knobs", "needs", "backFromFirst", "steps", "delayMs"})) {
    r.text(dial, "needle", kWhere, config.needle);
    r.text(dial, "ok", kWhere, config.ok);
    readKnobs(r, dial, config);
    r.texts(dial, "needs", kWhere, config.needs);
    r.text(dial, "backFromFirst", kWhere, config.backFromFirst);
    readSteps(r, dial, config);
    r.integer(dial, "delayMs", kWhere, config.delayMs, 0, 600000);
    for (std::size_t i = 0; i < config.needs.size(); ++i)
      m.names.flags.push_back({at(at(kWhere, "needs"), i), config.needs[i]});
    for (std::size_t i = 0; i < config.steps.size(); ++i)
      m.names.flags.push_back({at(at(at(kWhere, "steps"), i), "flag"), config.steps[i].flag});
  }
  if (out != nullptr) *out = config;
  return m;
}

void checkNeedleDial(const DialConfig& config, const MemberShape& member, std::vector<std::string>& errors) {
  auto needle = member.child(config.needle);
  if (!needle) {
    errors.push_back(at(kWhere, "needle") + ": no needle \"" + config.needle + "\" on the dial");
  } else {
    // Frames count from 1, so 0 can only mean that the needle lacks the label. The marks can be
    // checked only once the needle itself is found.
    for (std::size_t i = 0; i < config.steps.size(); ++i)
      if (needle->labelFrame(config.steps[i].mark) == 0)
        errors.push_back(at(at(at(kWhere, "steps"), i), "mark") + ": the needle has no label \"" + config.steps[i].mark +
                         "\"");
    if (!config.backFromFirst.empty() && needle->labelFrame(config.backFromFirst) == 0)
      errors.push_back(at(kWhere, "backFromFirst") + ": the needle has no label \"" + config.backFromFirst + "\"");
  }
  if (!member.child(config.ok)) errors.push_back(at(kWhere, "ok") + ": no OK button \"" + config.ok + "\" on the dial");
  for (std::size_t i = 0; i < config.knobs.size(); ++i) {
    auto knob = member.child(config.knobs[i].name);
    if (!knob || knob->className() != "DialKnobMc")
      errors.push_back(at(at(at(kWhere, "knobs"), i), "name") + ": no DialKnobMc \"" + config.knobs[i].name +
                       "\" on the dial");
  }
  for (std::size_t i = 0; i < config.steps.size(); ++i) {
    const std::string& lamp = config.steps[i].lamp;
    if (lamp.empty()) continue;
    auto l = member.child(lamp);
    if (!l || l->frames() < 2)
      errors.push_back(at(at(at(kWhere, "steps"), i), "lamp") + ": no lamp \"" + lamp + "\" with a lit frame 2");
  }
}

// Fills config_ besides returning the plan, so it has to run before the arming, the frame steps
// and the OK handler, which all read config_.
StagePlan NeedleDialMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  return readNeedleDial(params, errors, &config_).plan;
}

void NeedleDialMc::atRestBefore(std::size_t /*next*/) {
  // Each showing: no turn yet, the needle and the lamps at their start (the step
  // flags stay as they are while the program runs).
  Remove_fun();
  str_.clear();
  if (auto needle = childClip(config_.needle)) needle->gotoAndStop(1);
  for (const DialConfig::Step& s : config_.steps)
    if (!s.lamp.empty())
      if (auto lamp = childClip(s.lamp)) lamp->gotoAndStop(1);
}

void NeedleDialMc::armCustom(std::size_t /*stage*/) {
  for (const DialConfig::Knob& k : config_.knobs) {
    if (auto knob = childClip(k.name)) answerTaps(*knob, [this, k] { clk_fun(k); });
  }
  if (auto ok = childClip(config_.ok)) answerTaps(*ok, [this] { Okbtn_fun(); });
}

void NeedleDialMc::clk_fun(const DialConfig::Knob& knob) {
  if (auto k = childClip(knob.name)) k->play();
  str_ = knob.name;
  // One listener serves however many clicks. A second knob clicked during a turn only changes
  // str_, and the needle takes the new direction at its next step. Without this test a second
  // listener would move the needle two frames at a time, and the id of the first would be lost.
  if (stepping_ == 0) stepping_ = addEventListener(events::kEnterFrame, [this](Event&) { entr_frame(); });
}

// The direction is looked up through str_ at each step, not fixed at the click. With 12 needle
// frames a forward knob gives 11, 12, 1; a back knob gives 2, 1 and then the backFromFirst label,
// or 12 when none is named. An accepted OK empties str_, so no knob matches and the needle stands
// still even if the listener is still there.
void NeedleDialMc::entr_frame() {
  auto needle = childClip(config_.needle);
  auto knob = std::find_if(config_.knobs.begin(), config_.knobs.end(),
                           [this](const DialConfig::Knob& k) { return k.name == str_; });
  if (!needle || knob == config_.knobs.end()) return;
  int frame = needle->currentFrame(), last = needle->totalFrames();
  if (knob->step > 0) {
    needle->gotoAndStop(frame >= last ? 1 : frame + 1);
  } else if (frame > 1) {
    needle->gotoAndStop(frame - 1);
  } else {
    int back = config_.backFromFirst.empty() ? 0 : needle->labelFrame(config_.backFromFirst);
    needle->gotoAndStop(back > 0 ? back : last);
  }
}

// May be called when nothing is stepping, since 0 stands for no listener. Setting the id back to 0
// is what lets the next click add a listener again.
void NeedleDialMc::Remove_fun() {
  if (stepping_ != 0) removeEventListener(stepping_);
  stepping_ = 0;
}

// Does not ask which knob has come to rest, so one clicked earlier also ends the stepping. When
// the last step is accepted, remove_list has already taken the listener away, so the early return
// leaves nothing running.
void NeedleDialMc::knobAtRest() {
  if (currentFrame() != 1) return;
  GameMc* e = engine();
  if (e != nullptr && !config_.steps.empty() && e->flag(config_.steps.back().flag)) return;
  Remove_fun();
}

// Accepts the first step that fits, or resets. Say step 1 is mark A by knob L and step 2 is mark B
// by knob R: OK on A after L sets the first flag and empties str_. A second OK without a turn
// finds step 1 done and step 2 not fitting, so the steps are reset.
void NeedleDialMc::Okbtn_fun() {
  GameMc* e = engine();
  if (e == nullptr || config_.steps.empty()) return;
  for (const std::string& f : config_.needs)
    if (!e->flag(f)) return;  // before the clues: neither a step nor a reset
  auto needle = childClip(config_.needle);
  const std::string mark = needle ? needle->currentLabel() : std::string();
  for (std::size_t i = 0; i < config_.steps.size(); ++i) {
    const DialConfig::Step& s = config_.steps[i];
    if (mark != s.mark) continue;
    // A step that names no knob still needs a turn since the last accepted step.
    if (s.knob.empty() ? str_.empty() : str_ != s.knob) continue;
    if (i > 0 && !e->flag(config_.steps[i - 1].flag)) continue;
    // A done step is passed over instead of ending the search, so a later step may ask for the
    // same mark and knob.
    if (e->flag(s.flag)) continue;
    if (!s.lamp.empty())
      if (auto lamp = childClip(s.lamp)) lamp->gotoAndStop(2);
    e->setFlag(s.flag);
    str_.clear();
    if (i + 1 == config_.steps.size()) {
      // The last step sets two flags, its own and the solved flag of the plan's last stage. The
      // controls are disarmed before the delay begins, so no OK can reset the steps while it runs.
      e->setFlag(plan().stages.back().flag);
      remove_list();
      playStageLater(plan().stages.size() - 1, config_.delayMs);
    }
    return;
  }
  resetSteps();
}

// The bound i + 1 spares the last step: with three steps, the flags and lamps of the first two are
// put back. str_ is kept, as only an accepted step or a new showing empties it.
void NeedleDialMc::resetSteps() {
  GameMc* e = engine();
  if (e == nullptr) return;
  for (std::size_t i = 0; i + 1 < config_.steps.size(); ++i) {
    e->setFlag(config_.steps[i].flag, false);
    if (!config_.steps[i].lamp.empty())
      if (auto lamp = childClip(config_.steps[i].lamp)) lamp->gotoAndStop(1);
  }
  if (auto needle = childClip(config_.needle)) needle->gotoAndStop(1);
}

void NeedleDialMc::remove_list() {
  Remove_fun();
  for (const DialConfig::Knob& k : config_.knobs) disarm(k.name);
  disarm(config_.ok);
}

// ---- DialKnobMc ----

MemberReading readDialKnob(const Value& params, std::vector<std::string>& errors) {
  ValueReader r(errors);
  // A knob without parameters is valid and rests every 4 frames. The reading stays empty in either
  // case, because a knob has no stages and names no flags.
  if (params.isUndefined()) return {};
  int every = 4;
  if (r.object(params, "params", {"restEvery"})) r.integer(params, "restEvery", "params", every, 1, 1000);
  return {};
}

void checkDialKnob(const Value& params, const MemberReading& /*reading*/, const MemberShape& member,
                   std::vector<std::string>& errors) {
  int every = params.has("restEvery") ? static_cast<int>(params.get("restEvery").toInt()) : 4;
  // The rest after frame 1 lies at 1 + every, so with 4 a knob of 5 frames passes and one of 4
  // does not.
  if (member.frames() <= every)
    errors.push_back("params.restEvery: the knob has " + std::to_string(member.frames()) +
                     " frames, no turn from one rest to the next");
}

void DialKnobMc::init() {
  std::vector<std::string> errors;
  readDialKnob(params(), errors);
  int every = errors.empty() && params().has("restEvery") ? static_cast<int>(params().get("restEvery").toInt()) : 4;
  int last = totalFrames();
  auto rest = [this] {
    stop();
    if (NeedleDialMc* dial = dialOf(*this)) dial->knobAtRest();
  };
  // The last frame is left out of the loop because it is the jump back. With 13 frames and a rest
  // every 4, the knob rests on 1, 5 and 9, and frame 13 sends it to 1; telling the dial is left to
  // frame 1's own script.
  for (int f = 1; f < last; f += every) addFrameScript(f, rest);
  if (last > 1) addFrameScript(last, [this] { gotoAndStop(1); });
  else addFrameScript(1, rest);
}

}  // namespace vr::engine
