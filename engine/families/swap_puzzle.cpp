/*
 * Reads the puzzle's parameters into a one-stage plan and runs the tile swapping on frame 1. The
 * staged clip calls armCustom when the puzzle is unsolved, which resets the places and arms the
 * tiles. Taps then collect in pairs, each pair swaps two tiles, and each swap is checked against
 * the goal. Solving stores the flag and moves the clip to frame 2, the same rest that a later
 * showing reaches through the flag.
 */
#include "engine/families/swap_puzzle.h"

#include <algorithm>

#include "engine/content/value_reader.h"
#include "engine/game/game_mc.h"

namespace vr::engine {
namespace {

struct SwapConfig {
  std::vector<std::string> tiles;
  std::vector<int> goal;
  std::string solved;
  int delayMs = 500;
  bool twin = false;
};

// Fills both the plan with its names and the tile settings that a stage plan has no place for.
MemberReading readConfig(const Value& params, std::vector<std::string>& errors, SwapConfig& config) {
  ValueReader r(errors);
  MemberReading m;
  if (!r.object(params, "params", {"solved", "goal", "tiles", "delayMs", "face", "twin"})) return m;
  r.requireText(params, "solved", "params", config.solved);
  r.integer(params, "delayMs", "params", config.delayMs, 0, 600000);
  r.boolean(params, "twin", "params", config.twin);
  Value goal = params.get("goal");
  if (!goal.isArray() || goal.array().dense.size() < 2) {
    r.error("params.goal", "expected the goal place of every tile (two or more)");
  } else {
    const auto& dense = goal.array().dense;
    // Entry i is the place where tile i + 1 belongs: a goal of 2, 3, 1 puts the first tile on
    // place 2.
    for (std::size_t i = 0; i < dense.size(); ++i) {
      long long n = 0;
      if (!wholeNumber(dense[i], n) || n < 1 || n > static_cast<long long>(dense.size()))
        r.error(ValueReader::at("params.goal", i), "expected a place from 1 to " + std::to_string(dense.size()));
      else
        config.goal.push_back(static_cast<int>(n));
    }
    std::vector<int> sorted = config.goal;
    std::sort(sorted.begin(), sorted.end());
    // Shared places are looked for only when every entry was valid. Entries from 1 to n without a
    // repeat use each place exactly once, so the goal can be reached by swaps.
    if (sorted.size() == dense.size() && std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
      r.error("params.goal", "two tiles cannot share a goal place");
  }
  r.texts(params, "tiles", "params", config.tiles);
  if (config.tiles.empty())
    for (std::size_t k = 1; k <= config.goal.size(); ++k) config.tiles.push_back("S" + std::to_string(k));
  else if (config.tiles.size() != config.goal.size())
    r.error("params.tiles", "expected one tile for each goal place");

  StagePlanStage s;
  s.flag = config.solved;
  // A twin's stage is not Custom, so the chain never calls armCustom for it and its tiles get no
  // handlers.
  s.trigger = config.twin ? StageTrigger::Flag : StageTrigger::Custom;
  s.rest.frame = 2;
  if (params.has("face")) {
    s.atRest = readFrameActions(params.get("face"), "params.face", errors);
    collectNames(s.atRest, "params.face", m.names);
  }
  if (!config.solved.empty()) m.names.flags.push_back({"params.solved", config.solved});
  m.names.frames.push_back({"params (the solved face)", s.rest});
  if (!config.twin)
    for (const std::string& t : config.tiles) m.names.tapParts.push_back({"params.tiles", t});
  m.plan.stages.push_back(std::move(s));
  return m;
}

}  // namespace

MemberReading readSwapPuzzle(const Value& params, std::vector<std::string>& errors) {
  SwapConfig config;
  return readConfig(params, errors, config);
}

void checkSwapPuzzle(const Value& params, const MemberReading& /*reading*/, const MemberShape& member,
                     std::vector<std::string>& errors) {
  // Reading errors go into a list that is thrown away; this check reports only tiles the clip does
  // not have.
  std::vector<std::string> none;
  SwapConfig config;
  readConfig(params, none, config);
  for (std::size_t i = 0; i < config.tiles.size(); ++i)
    if (!member.child(config.tiles[i])) errors.push_back("params.tiles[" + std::to_string(i) + "]: no tile " + config.tiles[i]);
}

StagePlan SwapPuzzleMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  SwapConfig config;
  StagePlan plan = readConfig(params, errors, config).plan;
  tiles_ = config.tiles;
  goal_ = config.goal;
  solved_ = config.solved;
  delayMs_ = config.delayMs;
  return plan;
}

// Places restart at 1, 2, 3 and so on each time, which holds only if the tiles stand in their
// starting positions when frame 1 shows.
void SwapPuzzleMc::armCustom(std::size_t /*stage*/) {
  selection_.clear();
  ids_.clear();
  for (std::size_t k = 0; k < tiles_.size(); ++k) {
    ids_.push_back(static_cast<int>(k + 1));
    if (auto tile = getChildByName(tiles_[k])) {
      tile->setButtonMode(true);
      tile->removeEventListeners(events::kClick);
      tile->addEventListener(events::kClick, [this, k](Event&) { tapTile(k); });
    }
  }
  // A goal equal to the starting order is solved at once, without a tap.
  check();
}

// At most one tile stays chosen between taps. With goal 2, 3, 1, swapping tiles 1 and 2 turns the
// places 1, 2, 3 into 2, 1, 3; swapping tiles 2 and 3 then gives 2, 3, 1, which is solved.
void SwapPuzzleMc::tapTile(std::size_t k) {
  if (std::find(selection_.begin(), selection_.end(), k) != selection_.end()) return;
  selection_.push_back(k);
  if (selection_.size() < 2) return;
  auto a = getChildByName(tiles_[selection_[0]]);
  auto b = getChildByName(tiles_[selection_[1]]);
  if (a && b) {
    double ax = a->x(), ay = a->y();
    a->setPosition(b->x(), b->y());
    b->setPosition(ax, ay);
  }
  std::swap(ids_[selection_[0]], ids_[selection_[1]]);
  selection_.clear();
  check();
}

void SwapPuzzleMc::check() {
  // Indexing ids_ by the goal relies on there being one tile for each goal place, which readConfig
  // demands.
  for (std::size_t k = 0; k < goal_.size(); ++k)
    if (ids_[k] != goal_[k]) return;
  GameMc* e = engine();
  if (e == nullptr) return;
  // The tiles are disarmed before the delay, so no tap can move one while the solved panel waits
  // for its face.
  for (const std::string& t : tiles_) disarm(t);
  // Stored before the timer starts, so a panel left during the delay shows its face at the next
  // showing.
  e->setFlag(solved_);
  // A timer of this clip: the face shows only while the panel is still shown.
  setTimeout(delayMs_, [this] { gotoAndStop(2); });
}

}  // namespace vr::engine
