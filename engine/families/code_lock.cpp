/*
 * Reads, checks and runs a combination lock whose wheels are the children N1, N2 and so on.
 * readCodeLock validates the parameters and builds a one-stage plan for the opening;
 * CodeLockMc::readPlan calls it, then keeps the wheel targets, clues, items and delay for itself.
 * armCustom makes each wheel answer taps, and a tap runs clickFun2, which steps the wheel and has
 * clickFun21 compare the whole combination. Once all of it fits, the flag is stored, the wheels
 * are disarmed and the opening stage is scheduled.
 */
#include "engine/families/code_lock.h"

#include "engine/content/value_reader.h"
#include "engine/game/game_mc.h"

namespace vr::engine {

namespace {

// "useUp": an item number or a list of them.
std::vector<int> useUpItems(const Value& params, std::vector<std::string>& errors) {
  std::vector<int> out;
  if (!params.has("useUp")) return out;
  Value v = params.get("useUp");
  // A single value is wrapped as a list of one, so 23 and [23] give the same result; the error
  // text still names the form that was written.
  std::vector<Value> list = v.isArray() ? v.array().dense : std::vector<Value>{v};
  for (std::size_t i = 0; i < list.size(); ++i) {
    long long n = 0;
    // A bad entry is reported and left out while the good ones are kept: [23, 0] gives 23 and one
    // error for the second entry.
    if (wholeNumber(list[i], n) && n >= 1 && n <= 9999)
      out.push_back(static_cast<int>(n));
    else
      errors.push_back((v.isArray() ? ValueReader::at("params.useUp", i) : std::string("params.useUp")) +
                       ": expected an item number");
  }
  return out;
}

}  // namespace

// The lock's wheel data is kept by the clip; the plan holds its opening.
MemberReading readCodeLock(const Value& params, std::vector<std::string>& errors) {
  ValueReader r(errors);
  MemberReading m;
  if (!r.object(params, "params",
                {"wheels", "clues", "solved", "useUp", "useUpAt", "delayMs", "lock", "unlock", "rest", "hideHint",
                 "hintAt", "reward"}))
    return m;
  StagePlanStage s;
  r.requireText(params, "solved", "params", s.flag);
  s.trigger = StageTrigger::Custom;
  Value wheels = params.get("wheels");
  if (!wheels.isArray() || wheels.array().dense.empty()) {
    r.error("params.wheels", "expected a list of target faces");
  } else {
    for (std::size_t i = 0; i < wheels.array().dense.size(); ++i) {
      long long n = 0;
      if (!wholeNumber(wheels.array().dense[i], n) || n < 1 || n > 1000)
        r.error(ValueReader::at("params.wheels", i), "expected a face number from 1");
    }
  }
  std::vector<std::string> clues;
  r.texts(params, "clues", "params", clues);
  std::vector<int> useUp = useUpItems(params, errors);
  std::string useUpAt = "solve";
  r.text(params, "useUpAt", "params", useUpAt);
  if (useUpAt != "solve" && useUpAt != "rest") r.error("params.useUpAt", "must be \"solve\" or \"rest\"");
  // Read here only to check its range; CodeLockMc::readPlan takes the value again, because it must
  // tell an absent delay from 0.
  int delay = 0;
  r.integer(params, "delayMs", "params", delay, 0, 600000);
  // Pairing each key with the address of its stage field lets one loop read all four; a key left
  // out keeps the field's default.
  const std::pair<const char*, FrameRef*> frames[] = {
      {"lock", &s.lock}, {"unlock", &s.unlock}, {"rest", &s.rest}, {"hintAt", &s.hintAt}};
  for (const auto& [key, f] : frames)
    if (params.has(key)) {
      *f = readFrameRef(params.get(key), ValueReader::at("params", key), errors);
      m.names.frames.push_back({ValueReader::at("params", key), *f});
    }
  r.text(params, "hideHint", "params", s.hideHint);
  if (params.has("reward")) {
    // The reward is wrapped as the "offer" of an action block, so that readFrameActions can parse
    // it like any other offer.
    Value actions = Value::newObject();
    actions.set("offer", params.get("reward"));
    // This replaces the whole of atRest, so the items used up on the rest frame have to be filled
    // in after it.
    s.atRest = readFrameActions(actions, "params.reward", errors);
    for (const OfferAction& o : s.atRest.offers) {
      m.names.items.push_back({"params.reward.item", o.item});
      m.names.flags.push_back({"params.reward.flag", o.flag});
    }
  }
  m.names.flags.push_back({"params.solved", s.flag});
  for (std::size_t i = 0; i < clues.size(); ++i)
    m.names.flags.push_back({ValueReader::at("params.clues", i), clues[i]});
  for (std::size_t i = 0; i < useUp.size(); ++i) m.names.items.push_back({ValueReader::at("params.useUp", i), useUp[i]});
  // Used up on the rest frame: each time the lock shows open, before its rewards.
  if (useUpAt == "rest") s.atRest.removeItems = useUp;
  if (!s.hideHint.empty()) m.names.hints.push_back({"params.hideHint", s.hideHint});
  m.plan.stages.push_back(s);
  return m;
}

// Relies on "wheels" being a list that readCodeLock has accepted. Targets [5, 8, 3] need children
// N1, N2 and N3 with at least 5, 8 and 3 frames; a wheel with fewer could never reach its target.
void checkCodeLock(const Value& params, const MemberReading& /*reading*/, const MemberShape& member,
                   std::vector<std::string>& errors) {
  Value wheels = params.get("wheels");
  for (std::size_t i = 0; i < wheels.array().dense.size(); ++i) {
    std::string wheel = "N" + std::to_string(i + 1);
    auto ws = member.child(wheel);
    if (!ws)
      errors.push_back(ValueReader::at("params.wheels", i) + ": no wheel " + wheel);
    else if (ws->frames() < wheels.array().dense[i].toInt())
      errors.push_back(ValueReader::at("params.wheels", i) + ": wheel " + wheel + " has fewer faces than its target");
  }
}

StagePlan CodeLockMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  StagePlan plan = readCodeLock(params, errors).plan;
  targets_.clear();
  Value wheels = params.get("wheels");
  if (wheels.isArray())
    for (const Value& w : wheels.array().dense) targets_.push_back(static_cast<int>(w.toInt()));
  clues_.clear();
  Value clues = params.get("clues");
  if (clues.isArray())
    for (const Value& c : clues.array().dense)
      if (c.isString()) clues_.push_back(c.asString());
  solved_ = params.get("solved").isString() ? params.get("solved").asString() : std::string();
  // readCodeLock has already reported bad items, so the errors of this second reading are thrown
  // away rather than listed twice.
  std::vector<std::string> ignored;
  // With "rest" the plan's own atRest removes the items, so the list stays empty here and the
  // solve does not remove them as well.
  useUp_ = params.get("useUpAt").isString() && params.get("useUpAt").asString() == "rest"
               ? std::vector<int>{}
               : useUpItems(params, ignored);
  // -1 marks an absent delay, since 0 is a valid choice of its own.
  delayMs_ = params.has("delayMs") ? static_cast<int>(params.get("delayMs").toInt()) : -1;
  return plan;
}

void CodeLockMc::armCustom(std::size_t /*stage*/) {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    auto wheel = childClip("N" + std::to_string(i + 1));
    if (!wheel) continue;
    // Stopped so that the wheel rests on one face and changes only by taps.
    wheel->stop();
    // The handler captures a plain pointer, so it does not itself keep the wheel alive.
    MovieClip* raw = wheel.get();
    answerTaps(*raw, [this, raw] { clickFun2(*raw); });
  }
}

void CodeLockMc::clickFun2(MovieClip& wheel) {
  // On a wheel of 10 faces, taps on face 9 give 10 and then 1.
  wheel.gotoAndStop(wheel.currentFrame() >= wheel.totalFrames() ? 1 : wheel.currentFrame() + 1);
  clickFun21();
}

// Runs only after a wheel has been stepped. If the wheels are right but a clue flag is missing,
// nothing happens, and setting that flag later does not open the lock by itself: it takes another
// tap that ends on the right faces.
void CodeLockMc::clickFun21() {
  GameMc* e = engine();
  if (e == nullptr) return;
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    auto wheel = childClip("N" + std::to_string(i + 1));
    if (!wheel || wheel->currentFrame() != targets_[i]) return;
  }
  for (const std::string& c : clues_)
    if (!e->flag(c)) return;
  e->setFlag(solved_);
  // The wheels go dead before the delay starts, so a tap during the wait can neither spoil the
  // combination nor solve it a second time.
  for (std::size_t i = 0; i < targets_.size(); ++i) disarm("N" + std::to_string(i + 1));
  for (int item : useUp_) e->visiblefalse(item);
  // Stage 0 is the only stage readCodeLock puts in the plan.
  playStageLater(0, delayMs_ >= 0 ? delayMs_ : e->content().profile.lockDelayMs);
}

}  // namespace vr::engine
