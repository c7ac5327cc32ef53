#include "engine/families/sequence_board.h"

#include <algorithm>
#include <cctype>

#include "engine/content/value_reader.h"
#include "engine/families/room_families.h"
#include "engine/game/game_mc.h"

namespace vr::engine {
namespace {

constexpr const char* kWhere = "params.sequence";

std::string lampName(int n) { return "S" + std::to_string(n); }

}  // namespace

int SequenceSpec::displayFrame(const std::string& button) const {
  std::size_t digits = button.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(button[digits - 1]))) --digits;
  if (digits < button.size() && button.size() - digits < 6) {
    int n = std::stoi(button.substr(digits));
    if (n >= 1) return n;
  }
  auto it = std::find(buttons.begin(), buttons.end(), button);
  return static_cast<int>(it - buttons.begin()) + 1;
}

MemberReading readSequenceBoard(const Value& params, std::vector<std::string>& errors, SequenceSpec* out) {
  ValueReader r(errors);
  MemberReading m = readPlanWithOwnLastStage(params, "sequence", "the board's order", errors);

  SequenceSpec spec;
  Value seq = params.get("sequence");
  if (params.has("sequence") && r.object(seq, kWhere,
                      {"order", "lamps", "countWhile", "display", "rightPress", "removeItem", "delayMs"})) {
    r.texts(seq, "order", kWhere, spec.order);
    if (spec.order.empty()) r.error(ValueReader::at(kWhere, "order"), "expected a list of button names");
    for (std::size_t i = 0; i < spec.order.size(); ++i) {
      if (spec.order[i].empty()) r.error(ValueReader::at(ValueReader::at(kWhere, "order"), i), "an empty name");
      if (std::find(spec.buttons.begin(), spec.buttons.end(), spec.order[i]) == spec.buttons.end())
        spec.buttons.push_back(spec.order[i]);
    }
    spec.lamps = static_cast<int>(spec.order.size());
    r.integer(seq, "lamps", kWhere, spec.lamps, 0, 1000);
    r.texts(seq, "countWhile", kWhere, spec.countWhile);
    r.text(seq, "display", kWhere, spec.display);
    std::string press = "play";
    r.text(seq, "rightPress", kWhere, press);
    if (press == "play")
      spec.rightPress = SequenceSpec::RightPress::Play;
    else if (press == "stop2")
      spec.rightPress = SequenceSpec::RightPress::Stop2;
    else
      r.error(ValueReader::at(kWhere, "rightPress"), "must be \"play\" or \"stop2\"");
    r.integer(seq, "removeItem", kWhere, spec.removeItem, 1, 9999);
    r.integer(seq, "delayMs", kWhere, spec.delayMs, 0, 600000);
    for (std::size_t i = 0; i < spec.countWhile.size(); ++i)
      m.names.flags.push_back({ValueReader::at(ValueReader::at(kWhere, "countWhile"), i), spec.countWhile[i]});
    if (spec.removeItem > 0) m.names.items.push_back({ValueReader::at(kWhere, "removeItem"), spec.removeItem});
  }
  if (out != nullptr) *out = spec;
  return m;
}

void checkSequenceBoard(const SequenceSpec& spec, const MemberShape& member, std::vector<std::string>& errors) {
  const std::string order = ValueReader::at(kWhere, "order");
  for (std::size_t i = 0; i < spec.order.size(); ++i) {
    const std::string& b = spec.order[i];
    if (std::find(spec.order.begin(), spec.order.begin() + static_cast<long>(i), b) != spec.order.begin() + static_cast<long>(i))
      continue;  // named once
    auto button = member.child(b);
    if (!button)
      errors.push_back(ValueReader::at(order, i) + ": no button \"" + b + "\" on the board");
    else if (spec.rightPress == SequenceSpec::RightPress::Stop2 && button->frames() < 2)
      errors.push_back(ValueReader::at(order, i) + ": button \"" + b + "\" has no frame 2 to stop on");
  }
  for (int n = 1; n <= spec.lamps; ++n) {
    auto lamp = member.child(lampName(n));
    if (!lamp)
      errors.push_back(ValueReader::at(kWhere, "lamps") + ": no lamp \"" + lampName(n) + "\" on the board");
    else if (lamp->frames() < 2)
      errors.push_back(ValueReader::at(kWhere, "lamps") + ": lamp \"" + lampName(n) + "\" has no lit frame 2");
  }
  if (!spec.display.empty()) {
    const std::string w = ValueReader::at(kWhere, "display");
    auto display = member.child(spec.display);
    if (!display) {
      errors.push_back(w + ": no display \"" + spec.display + "\" on the board");
    } else {
      if (display->labelFrame("end") == 0) errors.push_back(w + ": the display has no label \"end\"");
      for (const std::string& b : spec.buttons)
        if (spec.displayFrame(b) > display->frames())
          errors.push_back(w + ": the display has no frame " + std::to_string(spec.displayFrame(b)) + " for \"" + b +
                           "\"");
    }
  }
}

StagePlan SequenceBoardMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  MemberReading m = readSequenceBoard(params, errors, &spec_);
  orderStage_ = m.plan.stages.empty() ? 0 : m.plan.stages.size() - 1;
  return m.plan;
}

void SequenceBoardMc::atRestBefore(std::size_t next) {
  if (next != orderStage_) return;
  resetAttempt();
  if (!spec_.display.empty())
    if (auto display = childClip(spec_.display)) display->gotoAndStop("end");
}

void SequenceBoardMc::resetAttempt() {
  st_.clear();
  count_ = 0;
  for (const std::string& b : spec_.buttons)
    if (auto button = childClip(b)) button->gotoAndStop(1);
  for (int n = 1; n <= spec_.lamps; ++n)
    if (auto lamp = childClip(lampName(n))) lamp->gotoAndStop(1);
}

void SequenceBoardMc::armCustom(std::size_t /*stage*/) {
  for (const std::string& b : spec_.buttons) {
    if (auto button = childClip(b)) answerTaps(*button, [this, b] { press(b); });
  }
}

void SequenceBoardMc::dropButtons() {
  for (const std::string& b : spec_.buttons) disarm(b);
}

void SequenceBoardMc::press(const std::string& name) {
  GameMc* e = engine();
  if (e == nullptr) return;
  // The display follows every press, counted or not.
  if (!spec_.display.empty())
    if (auto display = childClip(spec_.display)) display->gotoAndStop(spec_.displayFrame(name));
  for (const std::string& f : spec_.countWhile)
    if (!e->flag(f)) return;
  const std::size_t at = static_cast<std::size_t>(count_);
  if (at >= spec_.order.size() || spec_.order[at] != name) {
    // Wrong: the attempt starts again, and this press is not its first.
    resetAttempt();
    return;
  }
  st_ += name;
  ++count_;
  if (auto button = childClip(name)) {
    if (spec_.rightPress == SequenceSpec::RightPress::Stop2)
      button->gotoAndStop(2);
    else
      button->gotoAndPlay(2);
  }
  if (count_ <= spec_.lamps)
    if (auto lamp = childClip(lampName(count_))) lamp->gotoAndStop(2);
  if (static_cast<std::size_t>(count_) < spec_.order.size()) return;
  dropButtons();
  if (spec_.removeItem > 0) e->visiblefalse(spec_.removeItem);
  e->setFlag(plan().stages[orderStage_].flag);
  playStageLater(orderStage_, spec_.delayMs);
}

}  // namespace vr::engine
