/*
 * Plays the fixture game through to its door as a list of named closures, each returning whether
 * its taps and drags found something to act on. Most are built from two helpers, one picking an
 * item up and one dragging it onto a target. Items are found by frame through slotOf at the moment
 * of use, so no step depends on which slot an item landed in. The list order matters, because
 * later steps use items that earlier ones collect.
 */
#include "walkthrough.h"

namespace vr::engine::testing {

int slotOf(FixtureGame& g, int frame) {
  for (int k = 1; k <= kSlotCount; ++k) {
    // Slots count from 1, which leaves 0 free to mean not found.
    const Slot& s = g.engine().inventory().slot(k);
    if (s.placed && s.frame == frame) return k;
  }
  return 0;
}

namespace {

bool take(FixtureGame& g, const std::string& view, const std::string& path) {
  if (!g.goTo(view) || !g.tap(path)) return false;
  g.wait(1000);
  return true;
}

bool use(FixtureGame& g, const std::string& view, int item, const std::string& target, double settleMs = 1500) {
  if (!g.goTo(view)) return false;
  int k = slotOf(g, item);
  // The zero test comes first, so a missing item fails the step before any drag is tried.
  if (k == 0 || !g.dragSlot(k, target)) return false;
  g.wait(settleMs);
  return true;
}

}  // namespace

const std::vector<Step>& walkthrough() {
  static const std::vector<Step> steps = {
      {"take the key", [](FixtureGame& g) { return take(g, "main1", "keyPick.oc"); }},
      {"take the box", [](FixtureGame& g) { return take(g, "zoom1", "boxPick.oc"); }},
      {"open the box and take the gem",
       [](FixtureGame& g) {
         if (!g.goTo("zoom1")) return false;
         int k = slotOf(g, 2);
         if (k == 0 || !g.pressSlot(k)) return false;
         // Letting go where the pointer already is ends the press without a drag.
         g.releaseAt(g.stage().pointer());
         if (g.label() != "iner1" || !g.tap("lid.mc")) return false;
         g.wait(1000);
         if (!g.tap("lid.oc")) return false;
         g.wait(1000);
         return g.tap("closeBtn");
       }},
      {"open the chest with the key", [](FixtureGame& g) { return use(g, "zoom2", 1, "B.f"); }},
      {"set the gem and take the gold coin",
       [](FixtureGame& g) { return use(g, "zoom2", 3, "B.f") && take(g, "zoom2", "B.oc"); }},
      {"take the silver coin", [](FixtureGame& g) { return take(g, "main2", "coinPick.oc"); }},
      {"put the gold coin in the board", [](FixtureGame& g) { return use(g, "zoom3", 4, "board.i1", 300); }},
      {"put the silver coin in the board", [](FixtureGame& g) { return use(g, "zoom3", 5, "board.i2", 1500); }},
      {"open the lock and take the door key",
       [](FixtureGame& g) {
         if (!g.goTo("zoom4")) return false;
         // One tap on N1 and two on N2, then a wait before the item inside is taken.
         if (!g.tap("lock.N1") || !g.tap("lock.N2") || !g.tap("lock.N2")) return false;
         g.wait(1500);
         return take(g, "zoom4", "lock.oc");
       }},
      {"open the door", [](FixtureGame& g) { return use(g, "zoom5", 6, "door.f", 800); }},
  };
  return steps;
}

}  // namespace vr::engine::testing
