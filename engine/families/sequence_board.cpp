/*
 * Turns the "sequence" parameters into a SequenceConfig, checks it against the board's children
 * and plays the puzzle. readPlan has to run first, as it fills the config_ and orderStage_ that
 * the other methods use; atRestBefore then clears the attempt and armCustom connects the buttons
 * to press. A press that counts is compared with the order at index count_ and leads to a reset, a
 * step forward or completion.
 */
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

// Trailing digits are walked back from the end, so "N12" gives 12. At most five digits are
// accepted, which keeps std::stoi within int. A name with no digits, with more than five, or with
// the number 0 falls back to its place: with buttons "red", "blue", the name "blue" gives 2.
int SequenceConfig::displayFrame(const std::string& button) const {
  std::size_t digits = button.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(button[digits - 1]))) --digits;
  if (digits < button.size() && button.size() - digits < 6) {
    int n = std::stoi(button.substr(digits));
    if (n >= 1) return n;
  }
  auto it = std::find(buttons.begin(), buttons.end(), button);
  return static_cast<int>(it - buttons.begin()) + 1;
}

MemberReading readSequenceBoard(const Value& params, std::vector<std::string>& errors, SequenceConfig* out) {
  ValueReader r(errors);
  MemberReading m = readPlanWithOwnLastStage(params, "sequence", "the board's order", errors);

  SequenceConfig config;
  Value seq = params.get("sequence");
  if (params.has("sequence") && r.object(seq, kWhere,
                      {"order", "lamps", "countWhile", "display", "rightPress", "removeItem", "delayMs"})) {
    r.texts(seq, "order", kWhere, config.order);
    if (config.order.empty()) r.error(ValueReader::at(kWhere, "order"), "expected a list of button names");
    for (std::size_t i = 0; i < config.order.size(); ++i) {
      if (config.order[i].empty()) r.error(ValueReader::at(ValueReader::at(kWhere, "order"), i), "an empty name");
      // The first appearance of each name is kept: the order N2, N1, N2 gives N2, N1. displayFrame
      // falls back on that place, and one entry per name lets armCustom wire a button once.
      if (std::find(config.buttons.begin(), config.buttons.end(), config.order[i]) == config.buttons.end())
        config.buttons.push_back(config.order[i]);
    }
    // The length of the order is the default, so it is set before "lamps" is read. A smaller
    // number leaves later presses without a lamp: with 2 lamps and 3 names, the third right press
    // lights none.
    config.lamps = static_cast<int>(config.order.size());
    r.integer(seq, "lamps", kWhere, config.lamps, 0, 1000);
    r.texts(seq, "countWhile", kWhere, config.countWhile);
    r.text(seq, "display", kWhere, config.display);
    std::string press = "play";
    r.text(seq, "rightPress", kWhere, press);
    if (press == "play")
      config.rightPress = SequenceConfig::RightPress::Play;
    else if (press == "stop2")
      config.rightPress = SequenceConfig::RightPress::Stop2;
    else
      r.error(ValueReader::at(kWhere, "rightPress"), "must be \"play\" or \"stop2\"");
    r.integer(seq, "removeItem", kWhere, config.removeItem, 1, 9999);
    r.integer(seq, "delayMs", kWhere, config.delayMs, 0, 600000);
    for (std::size_t i = 0; i < config.countWhile.size(); ++i)
      m.names.flags.push_back({ValueReader::at(ValueReader::at(kWhere, "countWhile"), i), config.countWhile[i]});
    if (config.removeItem > 0) m.names.items.push_back({ValueReader::at(kWhere, "removeItem"), config.removeItem});
  }
  // The copy is made even after errors, so a caller has to look at `errors` before relying on it.
  if (out != nullptr) *out = config;
  return m;
}

void checkSequenceBoard(const SequenceConfig& config, const MemberShape& member, std::vector<std::string>& errors) {
  const std::string order = ValueReader::at(kWhere, "order");
  for (std::size_t i = 0; i < config.order.size(); ++i) {
    const std::string& b = config.order[i];
    // Looks for the name among the entries before i. For A, B, A the third entry is skipped, so a
    // missing button A is reported once.
    if (std::find(config.order.begin(), config.order.begin() + static_cast<long>(i), b) != config.order.begin() + static_cast<long>(i))
      continue;  // named once
    auto button = member.child(b);
    if (!button)
      errors.push_back(ValueReader::at(order, i) + ": no button \"" + b + "\" on the board");
    else if (config.rightPress == SequenceConfig::RightPress::Stop2 && button->frames() < 2)
      errors.push_back(ValueReader::at(order, i) + ": button \"" + b + "\" has no frame 2 to stop on");
  }
  for (int n = 1; n <= config.lamps; ++n) {
    auto lamp = member.child(lampName(n));
    if (!lamp)
      errors.push_back(ValueReader::at(kWhere, "lamps") + ": no lamp \"" + lampName(n) + "\" on the board");
    else if (lamp->frames() < 2)
      errors.push_back(ValueReader::at(kWhere, "lamps") + ": lamp \"" + lampName(n) + "\" has no lit frame 2");
  }
  if (!config.display.empty()) {
    const std::string w = ValueReader::at(kWhere, "display");
    auto display = member.child(config.display);
    if (!display) {
      errors.push_back(w + ": no display \"" + config.display + "\" on the board");
    } else {
      // atRestBefore parks the display on "end" and press sends it to displayFrame, so both frames
      // have to exist.
      if (display->labelFrame("end") == 0) errors.push_back(w + ": the display has no label \"end\"");
      for (const std::string& b : config.buttons)
        if (config.displayFrame(b) > display->frames())
          errors.push_back(w + ": the display has no frame " + std::to_string(config.displayFrame(b)) + " for \"" + b +
                           "\"");
    }
  }
}

StagePlan SequenceBoardMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  MemberReading m = readSequenceBoard(params, errors, &config_);
  // An empty plan gives 0, because size() - 1 on an unsigned zero would wrap to a huge index.
  orderStage_ = m.plan.stages.empty() ? 0 : m.plan.stages.size() - 1;
  return m.plan;
}

void SequenceBoardMc::atRestBefore(std::size_t next) {
  if (next != orderStage_) return;
  resetAttempt();
  if (!config_.display.empty())
    if (auto display = childClip(config_.display)) display->gotoAndStop("end");
}

// Leaves the display alone: after a wrong press it keeps the frame of the button just pressed.
void SequenceBoardMc::resetAttempt() {
  st_.clear();
  count_ = 0;
  for (const std::string& b : config_.buttons)
    if (auto button = childClip(b)) button->gotoAndStop(1);
  for (int n = 1; n <= config_.lamps; ++n)
    if (auto lamp = childClip(lampName(n))) lamp->gotoAndStop(1);
}

void SequenceBoardMc::armCustom(std::size_t /*stage*/) {
  for (const std::string& b : config_.buttons) {
    if (auto button = childClip(b)) answerTaps(*button, [this, b] { press(b); });
  }
}

void SequenceBoardMc::dropButtons() {
  for (const std::string& b : config_.buttons) disarm(b);
}

void SequenceBoardMc::press(const std::string& name) {
  GameMc* e = engine();
  if (e == nullptr) return;
  // The display follows every press, counted or not.
  if (!config_.display.empty())
    if (auto display = childClip(config_.display)) display->gotoAndStop(config_.displayFrame(name));
  // A false flag leaves the attempt as it is: the press neither advances nor resets it.
  for (const std::string& f : config_.countWhile)
    if (!e->flag(f)) return;
  // count_ is the index of the name expected next, and the bound is tested before order[at] is
  // read. With the order N1, N2, pressing N1 twice brings count_ back to 0, and N1 is needed again
  // before N2.
  const std::size_t at = static_cast<std::size_t>(count_);
  if (at >= config_.order.size() || config_.order[at] != name) {
    // Wrong: the attempt starts again, and this press is not its first.
    resetAttempt();
    return;
  }
  st_ += name;
  ++count_;
  if (auto button = childClip(name)) {
    if (config_.rightPress == SequenceConfig::RightPress::Stop2)
      button->gotoAndStop(2);
    else
      button->gotoAndPlay(2);
  }
  if (count_ <= config_.lamps)
    if (auto lamp = childClip(lampName(count_))) lamp->gotoAndStop(2);
  if (static_cast<std::size_t>(count_) < config_.order.size()) return;
  // The buttons are dropped first, since a further press would find count_ at the end of the order
  // and reset the finished board. The flag is set at once; only the stage's animation waits for
  // delayMs.
  dropButtons();
  if (config_.removeItem > 0) e->visiblefalse(config_.removeItem);
  e->setFlag(plan().stages[orderStage_].flag);
  playStageLater(orderStage_, config_.delayMs);
}

}  // namespace vr::engine
