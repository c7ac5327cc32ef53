/*
 * Applies a released item to the drop rules, reading and changing the game through the scene
 * interface alone. Effects take place during the walk, so a later row's flag, state and overlap
 * tests see what earlier rows did.
 */
#include "engine/state/drop_release.h"

#include <algorithm>

namespace vr::engine {
namespace {

bool choiceFires(const DropChoice& c, DropScene& scene) {
  // A choice's own flag makes it fire only while that flag is unset.
  if (scene.flag(c.flag)) return false;
  for (const std::string& f : c.needs)
    if (!scene.flag(f)) return false;
  for (const TargetState& s : c.states)
    if (!scene.stateHolds(s)) return false;
  return scene.overlapsSlot(c.hit);
}

}  // namespace

int releaseOnRules(const std::vector<DropRule>& table, std::string_view id, std::string_view view, DropScene& scene) {
  const std::string itemId(id), label(view);
  int fired = 0;
  for (const DropRule& rule : table) {
    if (std::find(rule.items.begin(), rule.items.end(), itemId) == rule.items.end()) continue;
    if (rule.view != label) continue;
    for (const DropChoice& c : rule.choices) {
      if (!choiceFires(c, scene)) continue;
      ++fired;
      scene.takeSlot(rule.slot);
      scene.setFlag(c.flag);
      scene.move(c.move);
      if (rule.slot == DropRule::SlotUse::Use) scene.compact();
      // Runs after the choice's own flag is set, so the drop that completes a group counts towards
      // it; the group's flag keeps it from being scheduled twice.
      if (rule.solved && !scene.flag(rule.solved->flag)) {
        bool all = true;
        for (const std::string& f : rule.solved->all) all = all && scene.flag(f);
        if (all) {
          scene.setFlag(rule.solved->flag);
          scene.scheduleSolved(*rule.solved, rule.view);
        }
      }
      // Leaves this row's choices only; the next row is still tested.
      break;
    }
  }
  return fired;
}

}  // namespace vr::engine
