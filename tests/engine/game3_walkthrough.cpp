/*
 * Plays game 3 from its first item to its closing screen as a list of named steps, each a callable
 * that drives the running game and returns false at the first walk, tap or drag that fails. Small
 * factories build the recurring kinds of step from a view, an item or a list of wheel turns, and
 * the shared walking helpers do the moving and dragging. All steps act on one game, so their order
 * matters: an item has to be held before a later step can examine it or drag it.
 */
#include "game3_walkthrough.h"

#include "shipped_games.h"

namespace vr::engine::testing {

// The body is fetched on the first call and kept for the rest of the run, so later calls return a
// reference to the same string.
const std::string& game3Body() {
  static const std::string body = shippedBody(3);
  return body;
}

namespace {

// Turns the wheels of the lock in `view` (each wheel starts on its first face, a tap
// steps it one face on), lets it open and takes what it offers.
Run openLock(std::string view, std::vector<int> turns, std::vector<std::string> rewards) {
  // The arguments are captured by copy because the step runs after this function has returned,
  // when references to them would dangle.
  return [=](FixtureGame& g) {
    // Turns are counted from N1: {3, 1, 0, 2} taps N1 three times, N2 once, N3 not at all and N4
    // twice. The counts hold for untouched wheels, so running the step twice on one game would
    // turn them past the solution.
    if (!walkTo(g, view) || !setWheels(g, "lock", turns)) return false;
    g.wait(1300);
    // Rewards are reached through the lock clip, so "oc1" is tapped at lock.oc1. The hand box
    // passes two names and they are taken in the order given.
    for (const std::string& r : rewards)
      if (!take(g, view, "lock." + r)) return false;
    return true;
  };
}

// Opens the item's inner view, taps the part `mc` of `clip`, lets it open, takes its
// reward (when it has one) and closes the view.
Run openInside(int item, std::string clip, double settleMs, bool reward) {
  return [=](FixtureGame& g) {
    if (!examine(g, item) || !g.tap("*." + clip + ".mc")) return false;
    g.wait(settleMs);
    // The bag passes false: its part is tapped and the view closes after the settle time, with no
    // tap on "oc".
    if (reward) {
      if (!g.tap("*." + clip + ".oc")) return false;
      g.wait(1000);
    }
    return closeInner(g);
  };
}

// Looks at the item's inner view and closes it again.
Run lookAt(int item) {
  // closeInner runs only if examine really ended in an inner view, so an item that is not held
  // fails the step.
  return [item](FixtureGame& g) { return examine(g, item) && closeInner(g); };
}

Run visit(std::string view) {
  return [view](FixtureGame& g) { return walkTo(g, view); };
}

Run openDrawer(std::string view, std::string drawer) {
  return [=](FixtureGame& g) {
    if (!walkTo(g, view) || !g.tap("*." + drawer + ".mc")) return false;
    g.wait(1000);
    return true;
  };
}

// Drags `item` onto the target of `view`, lets it play and takes what it offers.
Run useAndTake(std::string view, int item, double settleMs) {
  // The target must be named B and carry its reward as B.oc. take waits another 1000 ms after its
  // tap.
  return [=](FixtureGame& g) { return use(g, view, item, "B", settleMs) && take(g, view, "B.oc"); };
}

}  // namespace

const std::vector<Step>& game3Walkthrough() {
  static const std::vector<Step> steps = {
      {"take the blue pillow from the armchair and the pink one from the bench",
           takeAll({{"zoom1", "pick1"}, {"zoom2", "pick4"}})},
      {"take the two white pillows from the bed", takeAll({{"zoom3", "pick2"}, {"zoom3", "pick3"}})},
      {"look at the four pillows together", lookAt(1)},
      {"pull out the chest's top drawer", openDrawer("zoom4", "D1")},
      {"open the pillow box: the red ball", openLock("zoom5", {3, 1, 0, 2}, {"oc"})},
      {"look at the balloons at the window", visit("zoom9")},
      {"pull out the desk's drawer", openDrawer("zoom10", "D3")},
      {"open the balloon case: the chisel", openLock("zoom12", {2, 3, 0, 1}, {"oc"})},
      {"take the hammer from the toolbox", takeAll({{"zoom23", "pick10"}})},
      {"set the chisel in the nailed box and strike it: the blue ball",
           [](FixtureGame& g) { return use(g, "zoom16", 9, "B", 200) && useAndTake("zoom16", 10, 2100)(g); }},
      {"look at the painting of hands", visit("zoom17")},
      {"open the hand box: the pink ball and the scroll", openLock("zoom8", {3, 2, 4, 6, 5, 0, 1}, {"oc", "oc1"})},
      {"read the scroll", lookAt(11)},
      {"open the wardrobe: the green ball", openLock("zoom18", {2, 1, 0}, {"oc"})},
      {"look at the four balls together", lookAt(5)},
      {"open the ball case: the car", openLock("zoom11", {4, 3, 2, 0}, {"oc"})},
      {"open the car's boot: the small key", openInside(12, "car", 1000, true)},
      {"open the keyed box with the small key: the bag", useAndTake("zoom7", 13, 1700)},
      {"open the bag: the tag", openInside(14, "bag", 2300, false)},
      {"open the toy safe: the bottle", openLock("zoom19", {0, 1, 2}, {"oc"})},
      {"uncork the bottle: the star", openInside(15, "bottle", 2700, true)},
      {"set the star in its case: the coin", useAndTake("zoom14", 16, 1400)},
      {"put the coin in the toy bank: the silver key", useAndTake("zoom20", 17, 2500)},
      {"open the cupboard with the silver key: the t-shirt", useAndTake("zoom21", 18, 1500)},
      {"look at the t-shirt", lookAt(19)},
      {"open the shirt box: the horse", openLock("zoom6", {2, 0, 1}, {"oc"})},
      {"take the shoe from the rack", takeAll({{"zoom22", "pick20"}})},
      {"lift the shoe's insole: the battery", openInside(20, "shoe", 2100, true)},
      {"open the horse and give it the battery",
           [](FixtureGame& g) {
             if (!examine(g, 24) || !g.tap("*.B.mc")) return false;
             g.wait(600);
             // The battery's slot is looked up after the horse is open; 0 means the item is not
             // held and ends the step.
             int k = slotOf(g, 21);
             if (k == 0 || !g.dragSlot(k, "*.B")) return false;
             g.wait(1600);
             return closeInner(g);
           }},
      {"open the horse case: the letter C", openLock("zoom13", {2, 4, 3, 1}, {"oc"})},
      {"take the circle rod from the umbrella stand", takeAll({{"zoom15", "pick22"}})},
      {"close the C with the rod: the fifth key",
           [](FixtureGame& g) { return useInside(g, 25, 22, "B", 5200, "B.oc"); }},
      {"turn the fifth key in the front door",
           [](FixtureGame& g) {
             if (!use(g, "zoom24", 23, "B.f", 900)) return false;
             // With the 900 ms already spent in use, the label is read 2600 ms after the drop.
             g.wait(1700);
             return g.label() == "cong";
           }},
  };
  return steps;
}

}  // namespace vr::engine::testing
