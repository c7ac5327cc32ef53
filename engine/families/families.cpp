#include "engine/families/families.h"

#include "engine/content/value_reader.h"
#include "engine/game/game_mc.h"
#include "engine/game/game_root.h"
#include "engine/game/interface_clips.h"
#include "platform/display/class_registry.h"

namespace vr::engine {
namespace {

StagePlan pickupPlan(const Value& params, std::vector<std::string>& errors) {
  ValueReader r(errors);
  StagePlan plan;
  if (!r.object(params, "params", {"item", "flag", "part", "then"})) return plan;
  Value offer = Value::newObject();
  for (const auto& [k, v] : params.object()) offer.set(k, v);
  Value actions = Value::newObject();
  actions.set("offer", offer);
  plan.atFirst = readFrameActions(actions, "params", errors);
  return plan;
}

StagePlan slotMirrorPlan(const Value& params, std::vector<std::string>& errors) {
  if (params.has("stages")) return readStagePlan(params, "params", errors);
  ValueReader r(errors);
  StagePlan plan;
  if (!r.object(params, "params", {"flag"})) return plan;
  StagePlanStage s;
  r.requireText(params, "flag", "params", s.flag);
  s.trigger = StageTrigger::Flag;
  plan.stages.push_back(s);
  return plan;
}

StagePlan itemUsePlan(const Value& params, std::vector<std::string>& errors) {
  return readStagePlan(params, "params", errors);
}

StagePlan clickRevealPlan(const Value& params, std::vector<std::string>& errors) {
  // Stages are taps on `mc` unless they name another trigger.
  Value stages = params.get("stages");
  if (stages.isArray())
    for (Value& s : stages.array().dense)
      if (s.isObject() && !s.has("trigger")) s.set("trigger", "tap");
  return readStagePlan(params, "params", errors);
}

StagePlan exitDoorPlan(const Value& params, std::vector<std::string>& errors) {
  ValueReader r(errors);
  StagePlan plan;
  if (!r.object(params, "params", {"flag", "lock", "unlock", "rest", "start"})) return plan;
  StagePlanStage s;
  std::string start = "rest";
  r.text(params, "start", "params", start);
  if (start != "rest" && start != "play" && start != "auto")
    r.error("params.start", "must be \"rest\", \"play\" or \"auto\"");
  if (start == "auto") {
    r.text(params, "flag", "params", s.flag);
    plan.autoplay = true;
    plan.atFirst.lock = true;
    s.trigger = StageTrigger::Flag;
  } else {
    r.requireText(params, "flag", "params", s.flag);
    s.replay = start == "play";
  }
  if (params.has("lock")) s.lock = readFrameRef(params.get("lock"), "params.lock", errors);
  if (params.has("unlock")) s.unlock = readFrameRef(params.get("unlock"), "params.unlock", errors);
  if (params.has("rest")) s.rest = readFrameRef(params.get("rest"), "params.rest", errors);
  s.atRest.endGame = true;
  plan.stages.push_back(s);
  return plan;
}

// The lock's wheel data is kept by the clip; the plan holds its opening.
StagePlan codeLockPlan(const Value& params, std::vector<std::string>& errors) {
  ValueReader r(errors);
  StagePlan plan;
  if (!r.object(params, "params",
                {"wheels", "clues", "solved", "useUp", "delayMs", "lock", "unlock", "rest", "hideHint", "hintAt",
                 "reward"}))
    return plan;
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
  int useUp = 0, delay = 0;
  r.integer(params, "useUp", "params", useUp, 1, 9999);
  r.integer(params, "delayMs", "params", delay, 0, 600000);
  if (params.has("lock")) s.lock = readFrameRef(params.get("lock"), "params.lock", errors);
  if (params.has("unlock")) s.unlock = readFrameRef(params.get("unlock"), "params.unlock", errors);
  if (params.has("rest")) s.rest = readFrameRef(params.get("rest"), "params.rest", errors);
  if (params.has("hintAt")) s.hintAt = readFrameRef(params.get("hintAt"), "params.hintAt", errors);
  r.text(params, "hideHint", "params", s.hideHint);
  if (params.has("reward")) {
    Value actions = Value::newObject();
    actions.set("offer", params.get("reward"));
    s.atRest = readFrameActions(actions, "params.reward", errors);
  }
  // The clues, so that the checks know of them (the clip clears this condition).
  for (const std::string& c : clues) s.when.all.push_back(c);
  plan.stages.push_back(s);
  return plan;
}

}  // namespace

PlanReader planReaderFor(std::string_view className) {
  if (className == "PickupMc") return pickupPlan;
  if (className == "SlotMirrorMc") return slotMirrorPlan;
  if (className == "ItemUseMc") return itemUsePlan;
  if (className == "ClickRevealMc") return clickRevealPlan;
  if (className == "ExitDoorMc") return exitDoorPlan;
  if (className == "CodeLockMc") return codeLockPlan;
  return nullptr;
}

StagePlan PickupMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  return pickupPlan(params, errors);
}
StagePlan SlotMirrorMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  return slotMirrorPlan(params, errors);
}
StagePlan ClickRevealMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  return clickRevealPlan(params, errors);
}
StagePlan ExitDoorMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  return exitDoorPlan(params, errors);
}

// ---- CodeLockMc ----

StagePlan CodeLockMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  StagePlan plan = codeLockPlan(params, errors);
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
  useUp_ = static_cast<int>(params.get("useUp").toInt());
  delayMs_ = params.has("delayMs") ? static_cast<int>(params.get("delayMs").toInt()) : -1;
  // The clue test is the lock's own (after each wheel tap), not a restore condition.
  if (!plan.stages.empty()) plan.stages[0].when = {};
  return plan;
}

void CodeLockMc::armCustom(std::size_t /*stage*/) {
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    auto wheel = childClip("N" + std::to_string(i + 1));
    if (!wheel) continue;
    wheel->stop();
    wheel->setButtonMode(true);
    MovieClip* raw = wheel.get();
    wheel->removeEventListeners(events::kClick);
    wheel->addEventListener(events::kClick, [this, raw](Event&) { clickFun2(*raw); });
  }
}

void CodeLockMc::clickFun2(MovieClip& wheel) {
  wheel.gotoAndStop(wheel.currentFrame() >= wheel.totalFrames() ? 1 : wheel.currentFrame() + 1);
  clickFun21();
}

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
  for (std::size_t i = 0; i < targets_.size(); ++i)
    if (auto wheel = childClip("N" + std::to_string(i + 1))) {
      wheel->removeEventListeners(events::kClick);
      wheel->setButtonMode(false);
    }
  if (useUp_ > 0) e->visiblefalse(useUp_);
  int delay = delayMs_ >= 0 ? delayMs_ : e->content().profile.lockDelayMs;
  setTimeout(delay, [this] { gotoAndPlay(2); });
}

// ---- TakenMirrorMc ----

void TakenMirrorMc::init() {
  std::string flag = params().get("flag").isString() ? params().get("flag").asString() : std::string();
  bool hideOc = params().get("hideOc").toBoolean();
  addFrameScript(1, [this, flag, hideOc] {
    stop();
    GameMc* e = engineOf(*this);
    if (e == nullptr || !e->contentLoaded() || !e->flag(flag)) return;
    if (!hideOc) {
      setVisible(false);
    } else if (auto oc = childClip("oc")) {
      oc->stop();
      oc->setVisible(false);
    }
  });
}

// ---- registration ----

void registerEngineClasses(ClassRegistry& registry) {
  registry.add<GameRootMc>("GameRootMc");
  registry.add<GameMc>("GameMc");
  registry.add<InventorySlotMc>("InventorySlotMc");
  registry.add<ContinuePopupMc>("ContinuePopupMc");
  registry.add<ItemTipMc>("ItemTipMc");
  registry.add<PausePanelMc>("PausePanelMc");
  registry.add<LanguageButtonMc>("LanguageButtonMc");
  registry.add<WalkthroughButtonMc>("WalkthroughButtonMc");
  registry.add<MainMenuButtonMc>("MainMenuButtonMc");
  registry.add<InfoPanelMc>("InfoPanelMc");
  registry.add<RateButtonMc>("RateButtonMc");
  registry.add<HandCursorMc>("HandCursorMc");
  registry.add<ClickThroughMc>("ClickThroughMc");
  registry.add<StoreLinkMc>("StoreLinkMc");
  registry.add<LanguageTextMc>("LanguageTextMc");
  registry.add<StillMc>("StillMc");
  registry.add<SocialLinkMc>("SocialLinkMc");
  registry.add<PickupMc>("PickupMc");
  registry.add<TakenMirrorMc>("TakenMirrorMc");
  registry.add<SlotMirrorMc>("SlotMirrorMc");
  registry.add<ItemUseMc>("ItemUseMc");
  registry.add<ClickRevealMc>("ClickRevealMc");
  registry.add<ExitDoorMc>("ExitDoorMc");
  registry.add<CodeLockMc>("CodeLockMc");
}

std::vector<std::string> engineClassNames() {
  ClassRegistry r;
  registerEngineClasses(r);
  return r.names();
}

}  // namespace vr::engine
