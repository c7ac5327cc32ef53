// The release of a dragged inventory icon against the game's `DropRule` table: every
// row is tested in table order, each by itself; within a row its choices form a
// first-match chain. The tests of a choice run in this order and stop at the first that
// fails: item id, view, flag still false, needed flags true, target states, overlap of
// the hit part with the released slot. The item id and the view are read once, before
// the first row, so a row that fires and closes up the column does not change what the
// later rows compare.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/drop_rule.h"

namespace vr::engine {

// What the release needs of the engine and the scene.
class DropScene {
 public:
  virtual ~DropScene() = default;
  virtual bool flag(std::string_view name) const = 0;
  virtual bool stateHolds(const TargetState& state) const = 0;
  virtual bool overlapsSlot(const std::string& hitPath) const = 0;

  // The released slot is hidden and, for `SlotUse::Use`, freed.
  virtual void takeSlot(DropRule::SlotUse use) = 0;
  // Sets a flag in `GameData`, then in the save.
  virtual void setFlag(const std::string& name) = 0;
  virtual void move(const TargetMove& move) = 0;
  // `rearrange` (which writes the inventory to the save).
  virtual void compact() = 0;
  // A socket group is complete: its board moves `solved.delayMs` later if the view
  // `view` is still shown.
  virtual void scheduleSolved(const DropSolved& solved, const std::string& view) = 0;
};

// Tests `table` for the item `id` released while the engine shows `view`; returns how
// many choices fired.
int releaseOnRules(const std::vector<DropRule>& table, std::string_view id, std::string_view view, DropScene& scene);

}  // namespace vr::engine
