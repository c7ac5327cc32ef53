#include "engine/families/code_entry_panel.h"

#include "engine/content/value_reader.h"
#include "engine/game/game_mc.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"

namespace vr::engine {
namespace {

MemberReading readSpec(const Value& params, std::vector<std::string>& errors, CodeEntryPanelMc::Spec& spec) {
  ValueReader r(errors);
  MemberReading m;
  if (!r.object(params, "params",
                {"answer", "needs", "solved", "field", "submit", "feedback", "correct", "incorrect", "clearMs",
                 "maxLength", "hideHint", "face"}))
    return m;
  r.requireText(params, "answer", "params", spec.answer);
  if (params.has("answer") && spec.answer.empty()) r.error("params.answer", "an empty answer");
  r.requireText(params, "solved", "params", spec.solved);
  r.texts(params, "needs", "params", spec.needs);
  r.text(params, "field", "params", spec.field);
  r.text(params, "submit", "params", spec.submit);
  r.text(params, "feedback", "params", spec.feedback);
  r.text(params, "correct", "params", spec.correct);
  r.text(params, "incorrect", "params", spec.incorrect);
  r.text(params, "hideHint", "params", spec.hint);
  r.integer(params, "clearMs", "params", spec.clearMs, 1, 600000);
  r.integer(params, "maxLength", "params", spec.maxLength, 1, 1000);
  if (static_cast<int>(spec.answer.size()) > spec.maxLength)
    r.error("params.maxLength", "shorter than the answer");

  StagePlanStage s;
  s.flag = spec.solved;
  s.trigger = StageTrigger::Custom;
  s.rest.frame = 2;
  if (params.has("face")) {
    s.atRest = readFrameActions(params.get("face"), "params.face", errors);
    collectNames(s.atRest, "params.face", m.names);
  }
  if (!spec.solved.empty()) m.names.flags.push_back({"params.solved", spec.solved});
  for (std::size_t i = 0; i < spec.needs.size(); ++i)
    m.names.flags.push_back({ValueReader::at("params.needs", i), spec.needs[i]});
  if (!spec.hint.empty()) m.names.hints.push_back({"params.hideHint", spec.hint});
  m.names.frames.push_back({"params (the solved face)", s.rest});
  m.names.parts.push_back({"params.submit", spec.submit});
  m.names.tapParts.push_back({"params.submit", spec.submit});
  m.names.parts.push_back({"params.field", spec.field});
  m.names.parts.push_back({"params.feedback", spec.feedback});
  m.plan.stages.push_back(std::move(s));
  return m;
}

}  // namespace

MemberReading readCodeEntryPanel(const Value& params, std::vector<std::string>& errors) {
  CodeEntryPanelMc::Spec spec;
  return readSpec(params, errors, spec);
}

void checkCodeEntryPanel(const Value& /*params*/, const MemberReading& /*reading*/, const MemberShape& member,
                         std::vector<std::string>& errors) {
  if (member.frames() < 2) errors.push_back("params: the panel needs its solved face, frame 2");
}

CodeEntryPanelMc::~CodeEntryPanelMc() { dropKeyHandler(); }

StagePlan CodeEntryPanelMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  spec_ = Spec{};
  return readSpec(params, errors, spec_).plan;
}

void CodeEntryPanelMc::dropKeyHandler() {
  if (auto s = keyStage_.lock(); s && keyId_ != 0) s->removeEventListener(keyId_);
  keyId_ = 0;
  keyStage_.reset();
}

void CodeEntryPanelMc::onRemovedFromStage() {
  dropKeyHandler();
  StagedClip::onRemovedFromStage();
}

void CodeEntryPanelMc::armCustom(std::size_t /*stage*/) {
  if (auto submit = getChildByName(spec_.submit)) {
    submit->setButtonMode(true);
    submit->removeEventListeners(events::kClick);
    submit->addEventListener(events::kClick, [this](Event&) { checkCode(); });
  }
  auto field = childText(spec_.field);
  if (field) {
    // One line, so that Enter never adds to the answer, and a bounded length.
    TextSpec style = field->textStyle();
    style.multiline = false;
    field->setSpec(style);
    field->setType(TextField::Type::Input);
    field->setMaxChars(spec_.maxLength);
    field->setText("");
  }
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
  if (e == nullptr || currentFrame() != 1) return;
  auto feedback = childText(spec_.feedback);
  if (feedback) feedback->setText("");
  auto field = childText(spec_.field);
  bool allowed = true;
  for (const std::string& f : spec_.needs) allowed = allowed && e->flag(f);
  if (field && field->text() == spec_.answer && allowed) {
    if (feedback) feedback->setText(spec_.correct);
    if (!spec_.hint.empty()) e->hideHint(spec_.hint);
    e->setFlag(spec_.solved);
    dropKeyHandler();
    if (Stage* s = stage(); s && field && s->focus() == field.get()) s->setFocus(nullptr);
    gotoAndStop(2);
    return;
  }
  if (feedback) feedback->setText(spec_.incorrect);
  // A timer of this clip, which ends when the panel leaves the stage; the feedback is
  // looked up again, since the panel may show another frame by then.
  setTimeout(spec_.clearMs, [this] {
    if (auto fb = childText(spec_.feedback)) fb->setText("");
  });
}

}  // namespace vr::engine
