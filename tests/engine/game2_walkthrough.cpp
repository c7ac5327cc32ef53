/*
 * Plays game 2 from its opening view to the end screen as an ordered list of named steps, each
 * returning whether it worked. A table of special entrances feeds small wrappers around the shared
 * walking, taking and dragging helpers, and the steps are written mostly in terms of those
 * wrappers. All progress lives in the game that is passed in, so a step counts on the items and
 * opened ways left by the ones before it. The tests also use the table on its own to walk to views
 * outside the steps.
 */
#include "game2_walkthrough.h"

#include "shipped_games.h"

namespace vr::engine::testing {

const std::string& game2Body() {
  static const std::string body = shippedBody(2);
  return body;
}

// The views that a player enters by something other than a button named after them:
// the tap areas, the leave parts of the reveals and the parts of targets that lead on.
const WaysIn& game2WaysIn() {
  // Each entry gives a view, then the view it is entered from and the part to tap there. Entries
  // can follow on from one another: zoom43 is entered from zoom42 by niche.mc1, and zoom42 from
  // main4 by hanging.mc1. A part may lead on only after an earlier step has changed its clip, so
  // an entry does not mean that the way is open from the start.
  static const WaysIn ways = {
      {"zoom4", {"main2", "spot4"}},      {"zoom23", {"zoom22", "spot23"}},     {"zoom26", {"main3", "spot26"}},
      {"zoom36", {"main3", "spot36"}},    {"zoom42", {"main4", "hanging.mc1"}}, {"zoom43", {"zoom42", "niche.mc1"}},
      {"zoom32", {"zoom21", "B.zoom32"}}, {"zoom44", {"zoom39", "B.mc"}},
  };
  return ways;
}

namespace {

// This wrapper and the next two pass game 2's entrances along. Calling the shared helpers without
// them would leave a step looking for a button named after the view, which views such as zoom44 do
// not have.
bool walk(FixtureGame& g, const std::string& view) { return walkTo(g, view, game2WaysIn()); }

bool takeAt(FixtureGame& g, const std::string& view, const std::string& path) { return take(g, view, path, game2WaysIn()); }

bool useAt(FixtureGame& g, const std::string& view, int item, const std::string& target, double settleMs) {
  return use(g, view, item, target, settleMs, game2WaysIn());
}

// Here path is relative to the view and gets its "*." added, while direct calls of g.tap in the
// steps have to write it themselves. The wait runs only after a tap that landed.
bool tapIn(FixtureGame& g, const std::string& view, const std::string& path, double settleMs) {
  if (!walk(g, view) || !g.tap("*." + path)) return false;
  g.wait(settleMs);
  return true;
}

// Only goes to the views, in the order given, and stops at the first one it cannot reach. It
// serves the steps where looking is all that is to be done.
bool visit(FixtureGame& g, const std::vector<std::string>& views) {
  for (const std::string& v : views)
    if (!walk(g, v)) return false;
  return true;
}

// Turns a lock's wheels from face 1 to `turns` taps each, then takes its reward.
bool openLock(FixtureGame& g, const std::string& view, const std::string& lock, const std::vector<int>& turns,
              double openMs) {
  // A wheel with 0 turns stays on face 1, as the first one does for {0, 1, 2, 3}. The reward is
  // asked for only after openMs, when the lock has had time to open, and its path is built from
  // the lock's name: lock1 gives lock1.oc.
  if (!walk(g, view) || !setWheels(g, lock, turns)) return false;
  g.wait(openMs);
  return takeAt(g, view, lock + ".oc");
}

}  // namespace

const std::vector<Step>& game2Walkthrough() {
  // The tests find some steps by their exact text, such as the one that types the suits' numbers,
  // so the names are more than labels for messages.
  static const std::vector<Step> steps = {
      {"watch the bird land on the sill",
           [](FixtureGame& g) {
             // A new game already stands in zoom41; the step lets the opening play for 1500 ms and
             // checks that it has not led elsewhere.
             g.wait(1500);
             return g.label() == "zoom41";
           }},
      {"take the shovel and the brush", [](FixtureGame& g) { return takeAt(g, "zoom16", "pick2") && takeAt(g, "zoom17", "pick10"); }},
      {"open the wooden box: the rope",
           [](FixtureGame& g) { return tapIn(g, "zoom29", "box.mc", 800) && takeAt(g, "zoom29", "box.oc"); }},
      {"count the mushrooms and look at the hen's footprint", [](FixtureGame& g) { return visit(g, {"zoom14", "zoom37"}); }},
      {"roll up the wall hanging and open the compartment in the niche",
           [](FixtureGame& g) { return tapIn(g, "main4", "hanging.mc", 1000) && tapIn(g, "zoom42", "niche.mc", 2200); }},
      {"read the two notes and take the small key",
           [](FixtureGame& g) {
             // Both notes are tapped before the key is taken from the same niche, which the
             // previous step opened. The key is item 19, used on the small door next.
             if (!walk(g, "zoom42") || !g.tap("*.niche.CC") || !g.tap("*.niche.CC1")) return false;
             return takeAt(g, "zoom42", "niche.oc");
           }},
      {"read the sketch by the small door and open the door: the kitchen",
           [](FixtureGame& g) {
             // The sketch is closed again by its x before the key is dragged to the door. The last
             // tap goes through the opened door, so the step ends on its far side and the
             // kitchen's views can follow.
             if (!tapIn(g, "zoom43", "sketch.mc1", 100) || !g.tap("*.sketch.x")) return false;
             return useAt(g, "zoom43", 19, "B", 4800) && g.tap("*.B.main1");
           }},
      {"take the sticks and the paint, lift the cloth off the board",
           [](FixtureGame& g) {
             // The sticks (4) are needed later to make the ladder and the paint (9) to prime the
             // canvas. The cloth only has to be lifted; nothing is taken from the board.
             return takeAt(g, "zoom6", "pick4") && takeAt(g, "zoom3", "pick9") && tapIn(g, "zoom3", "board.mc", 100);
           }},
      {"open the cupboard and look at the tiger rug",
           [](FixtureGame& g) { return tapIn(g, "zoom1", "cupboard.mc", 900) && visit(g, {"zoom34"}); }},
      {"open the shelf's lock box: the coconut",
           [](FixtureGame& g) { return openLock(g, "zoom2", "lock1", {4, 3, 2, 1}, 1000); }},
      {"crack the coconut on the spike: the coconut water",
           [](FixtureGame& g) { return useAt(g, "zoom9", 1, "B", 1900) && takeAt(g, "zoom9", "B.oc"); }},
      {"water the dry flowers", [](FixtureGame& g) { return useAt(g, "zoom10", 6, "B", 2600); }},
      {"open the colour lock box: the scissors",
           [](FixtureGame& g) { return openLock(g, "zoom11", "lock2", {0, 1, 2, 3}, 1200); }},
      {"cut the banner's strings", [](FixtureGame& g) { return useAt(g, "zoom12", 7, "B", 4100); }},
      {"open the symbol chest: the iron rod",
           [](FixtureGame& g) { return openLock(g, "zoom13", "lock3", {0, 3, 1, 2}, 1000); }},
      {"prop the shutter open with the rod", [](FixtureGame& g) { return useAt(g, "zoom15", 8, "B", 4500); }},
      {"prime the easel's canvas with the paint", [](FixtureGame& g) { return useAt(g, "zoom18", 9, "B", 200); }},
      {"paint the first two patches",
           [](FixtureGame& g) { return useAt(g, "zoom18", 10, "B.B1", 3000) && useAt(g, "zoom18", 10, "B.B2", 3000); }},
      {"paint the last two patches",
           [](FixtureGame& g) { return useAt(g, "zoom18", 10, "B.B3", 3400) && useAt(g, "zoom18", 10, "B.B4", 3000); }},
      {"open the painted box: the honey",
           [](FixtureGame& g) { return openLock(g, "zoom19", "lock4", {3, 2, 0, 1}, 1100); }},
      {"bring the bees with the honey", [](FixtureGame& g) { return useAt(g, "zoom20", 11, "B", 6700); }},
      {"dig up the mound: the bird flies off its nest",
           [](FixtureGame& g) {
             // Nobody walks to zoom5 here: the game moves there by itself during the 14600 ms
             // after the shovel (2) is used. The further 3500 ms give the bird time to leave, so
             // that the next step can take the stick it drops.
             if (!useAt(g, "zoom4", 2, "B", 14600) || g.label() != "zoom5") return false;
             g.wait(3500);
             return true;
           }},
      {"take the stick the bird dropped", [](FixtureGame& g) { return takeAt(g, "zoom5", "bird.oc"); }},
      {"tie the sticks to the stick: the ladder",
           [](FixtureGame& g) { return useInside(g, 3, 4, "B", 1100, "B.oc"); }},
      {"set the ladder up against the big tree",
           [](FixtureGame& g) { return useAt(g, "zoom7", 5, "B", 5400) && g.label() == "main3"; }},
      {"look at the deer's hoof and climb to the duck's nest", [](FixtureGame& g) { return visit(g, {"zoom35", "zoom36"}); }},
      {"take the wooden lever", [](FixtureGame& g) { return takeAt(g, "main2", "pick12"); }},
      {"set the lever in the machine's socket and pull it",
           [](FixtureGame& g) {
             // The lever (12) must be in the socket before B.mc can pull it. The pull changes the
             // view to zoom24 within its 800 ms, and the label check confirms that.
             return useAt(g, "zoom23", 12, "B.f", 800) && tapIn(g, "zoom23", "B.mc", 800) && g.label() == "zoom24";
           }},
      {"hear the gong and open the lock behind the window: the brass key",
           [](FixtureGame& g) {
             // The stay in zoom22 is for hearing the gong; the lock itself is in zoom25, to which
             // openLock walks on its own.
             if (!walk(g, "zoom22")) return false;
             g.wait(1100);
             return openLock(g, "zoom25", "lock5", {1, 3, 4, 6}, 1000);
           }},
      {"open the tree house hatch", [](FixtureGame& g) { return useAt(g, "zoom26", 13, "B.f", 1600); }},
      {"open the animal lock box: the paw key",
           [](FixtureGame& g) { return openLock(g, "zoom38", "lock10", {3, 2, 1, 0}, 1000); }},
      {"open the tree house's mushroom lock: the hook",
           [](FixtureGame& g) { return openLock(g, "zoom28", "lock6", {8, 5, 7, 4}, 1000); }},
      {"open the cupboard's drawer and the arrow lock: the iron lever",
           [](FixtureGame& g) {
             // The drawer in zoom31 is opened before the lock in zoom30 is tried; if the drawer
             // fails, the lock is not touched.
             return tapIn(g, "zoom31", "drawer.mc", 1200) && openLock(g, "zoom30", "lock8", {2, 0, 1, 3}, 1000);
           }},
      {"tie the hook to the rope", [](FixtureGame& g) { return useInside(g, 16, 14, "B", 700, "B.oc"); }},
      {"hang the rope with the hook from the rabbit's ledge", [](FixtureGame& g) { return useAt(g, "zoom27", 18, "B.f", 800); }},
      {"set the iron lever in its socket and pull it",
           [](FixtureGame& g) { return useAt(g, "zoom21", 15, "B", 200) && tapIn(g, "zoom21", "B.mc", 1200); }},
      {"look at the covered picture and put the carrot's tiles in order",
           [](FixtureGame& g) {
             if (!tapIn(g, "zoom32", "frame32.mc2", 100) || !g.tap("*.frame32.C")) return false;
             // Each tile is tapped once, in this order. The carrot is not handed over here: the
             // next step does that with a tap on swap.mc in the same view.
             for (const char* tile : {"S1", "S4", "S2", "S3"})
               if (!tapTimes(g, std::string("swap.") + tile, 1)) return false;
             g.wait(700);
             return true;
           }},
      {"give the carrot to the rabbit: it climbs down",
           [](FixtureGame& g) { return tapIn(g, "zoom32", "swap.mc", 5000) && g.label() == "zoom27"; }},
      {"open the little door with the paw key: the suit card",
           [](FixtureGame& g) { return useAt(g, "zoom39", 17, "B.f", 7900) && takeAt(g, "zoom39", "B.oc"); }},
      {"read the suit card", [](FixtureGame& g) { return examine(g, 20) && closeInner(g); }},
      {"type the suits' numbers into the gate's panel: the way out",
           [](FixtureGame& g) {
             // The panel has to be in view before anything is typed, and the text must match
             // exactly: with a space in front of the code the panel answers "Incorrect." After the
             // right code the end screen comes by itself within the 2700 ms.
             if (!walk(g, "zoom44")) return false;
             g.type("9891");
             g.enter();
             g.wait(2700);
             return g.label() == "cong";
           }},
  };
  return steps;
}

}  // namespace vr::engine::testing
