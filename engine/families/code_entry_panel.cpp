/*
 * Turns the parameters of a typed-code panel into settings and runs the check of what is typed.
 * readConfig fills a Config and a one-stage plan in one pass: readCodeEntryPanel hands on the
 * reading and drops the Config, while readPlan keeps the Config in config_ and returns only the
 * plan. armCustom prepares the entry face and leads both the submit button and the Enter key to
 * checkCode. The key listener sits on the stage and captures the panel, so dropKeyHandler must run
 * before the panel goes away.
 */
#include "engine/families/code_entry_panel.h"

#include "engine/content/value_reader.h"
#include "engine/game/game_mc.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"

namespace vr::engine {
namespace {

MemberReading readConfig(const Value& params, std::vector<std::string>& errors, CodeEntryPanelMc::Config& config) {
  ValueReader r(errors);
  MemberReading m;
  if (!r.object(params, "params",
                {"answer", "needs", "solved", "field", "submit", "feedback", "correct", "incorrect", "clearMs",
                 "maxLength", "hideHint", "face"}))
    return m;
  r.requireText(params, "answer", "params", config.answer);
  if (params.has("answer") && config.answer.empty()) r.error("params.answer", "an empty answer");
  r.requireText(params, "solved", "params", config.solved);
  r.texts(params, "needs", "params", config.needs);
  r.text(params, "field", "params", config.field);
  r.text(params, "submit", "params", config.submit);
  r.text(params, "feedback", "params", config.feedback);
  r.text(params, "correct", "params", config.correct);
  r.text(params, "incorrect", "params", config.incorrect);
  r.text(params, "hideHint", "params", config.hint);
  r.integer(params, "clearMs", "params", config.clearMs, 1, 600000);
  r.integer(params, "maxLength", "params", config.maxLength, 1, 1000);
  // With an answer such as "9891" (4) and a maxLength of 3, the field could never hold the whole
  // answer, so the parameters are refused.
  if (static_cast<int>(config.answer.size()) > config.maxLength)
    r.error("params.maxLength", "shorter than the answer");

  StagePlanStage s;
  s.flag = config.solved;
  // No built-in trigger starts this stage: armCustom sets up the input, and checkCode itself moves
  // the panel to frame 2.
  s.trigger = StageTrigger::Custom;
  s.rest.frame = 2;
  if (params.has("face")) {
    s.atRest = readFrameActions(params.get("face"), "params.face", errors);
    collectNames(s.atRest, "params.face", m.names);
  }
  if (!config.solved.empty()) m.names.flags.push_back({"params.solved", config.solved});
  for (std::size_t i = 0; i < config.needs.size(); ++i)
    m.names.flags.push_back({ValueReader::at("params.needs", i), config.needs[i]});
  if (!config.hint.empty()) m.names.hints.push_back({"params.hideHint", config.hint});
  // Frame 2 and the part names are listed so that checkMemberShape can compare them with the
  // placed clip.
  m.names.frames.push_back({"params (the solved face)", s.rest});
  m.names.parts.push_back({"params.submit", config.submit});
  m.names.tapParts.push_back({"params.submit", config.submit});
  m.names.parts.push_back({"params.field", config.field});
  m.names.parts.push_back({"params.feedback", config.feedback});
  m.plan.stages.push_back(std::move(s));
  return m;
}

}  // namespace

MemberReading readCodeEntryPanel(const Value& params, std::vector<std::string>& errors) {
  CodeEntryPanelMc::Config config;
  return readConfig(params, errors, config);
}

void checkCodeEntryPanel(const Value& /*params*/, const MemberReading& /*reading*/, const MemberShape& member,
                         std::vector<std::string>& errors) {
  if (member.frames() < 2) errors.push_back("params: the panel needs its solved face, frame 2");
}

CodeEntryPanelMc::~CodeEntryPanelMc() { dropKeyHandler(); }

StagePlan CodeEntryPanelMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  // Back to the defaults first, so that an optional key left out now does not keep a value from an
  // earlier reading.
  config_ = Config{};
  return readConfig(params, errors, config_).plan;
}

void CodeEntryPanelMc::dropKeyHandler() {
  // The weak pointer covers a stage that is already gone, and id 0 means nothing is registered, so
  // repeated calls do no harm.
  if (auto s = keyStage_.lock(); s && keyId_ != 0) s->removeEventListener(keyId_);
  keyId_ = 0;
  keyStage_.reset();
}

void CodeEntryPanelMc::onRemovedFromStage() {
  dropKeyHandler();
  StagedClip::onRemovedFromStage();
}

void CodeEntryPanelMc::armCustom(std::size_t /*stage*/) {
  if (auto submit = getChildByName(config_.submit)) {
    submit->setButtonMode(true);
    // Earlier click listeners go first; otherwise arming the same button twice would run the check
    // twice for one click.
    submit->removeEventListeners(events::kClick);
    submit->addEventListener(events::kClick, [this](Event&) { checkCode(); });
  }
  auto field = childText(config_.field);
  if (field) {
    // One line, so that Enter never adds to the answer, and a bounded length.
    TextSpec style = field->textStyle();
    style.multiline = false;
    field->setSpec(style);
    field->setType(TextField::Type::Input);
    field->setMaxChars(config_.maxLength);
    field->setText("");
  }
  // Adding a listener overwrites keyId_, so an older one must be removed while its id is still
  // known.
  dropKeyHandler();
  if (Stage* s = stage()) {
    keyId_ = s->addEventListener(events::kKeyDown, [this](Event& e) {
      if (e.keyCode == keys::kEnter) checkCode();
    });
    keyStage_ = s->shared();
    if (field) s->setFocus(field.get());
  }
}

void CodeEntryPanelMc::checkCode() {
  GameMc* e = engine();
  // The click listener outlives a solve, so this frame test is what makes later clicks on the
  // solved face do nothing.
  if (e == nullptr || currentFrame() != 1) return;
  auto feedback = childText(config_.feedback);
  if (feedback) feedback->setText("");
  auto field = childText(config_.field);
  // With no "needs" the loop leaves this true, and the text alone decides.
  bool allowed = true;
  for (const std::string& f : config_.needs) allowed = allowed && e->flag(f);
  if (field && field->text() == config_.answer && allowed) {
    if (feedback) feedback->setText(config_.correct);
    if (!config_.hint.empty()) e->hideHint(config_.hint);
    e->setFlag(config_.solved);
    dropKeyHandler();
    // Focus is given up only if this field still holds it, so focus that has moved elsewhere is
    // left alone.
    if (Stage* s = stage(); s && field && s->focus() == field.get()) s->setFocus(nullptr);
    gotoAndStop(2);
    return;
  }
  // A right code with a "needs" flag missing also ends here, with the same message as a wrong one.
  if (feedback) feedback->setText(config_.incorrect);
  // A timer of this clip, which ends when the panel leaves the stage; the feedback is
  // looked up again, since the panel may show another frame by then.
  setTimeout(config_.clearMs, [this] {
    if (auto fb = childText(config_.feedback)) fb->setText("");
  });
}

}  // namespace vr::engine
