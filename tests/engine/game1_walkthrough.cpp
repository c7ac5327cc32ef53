/*
 * Plays game 1 from its hall to the end screen as a list of named steps, each a function that acts
 * on the game passed to it and tells whether it worked. The steps share nothing but that game:
 * what one step picks up or opens, later ones use, so their order in the list matters. Within a
 * step the usual path is to walk to a view, drag an item or tap a part, let the clip run for a set
 * time and take the reward it then offers. The package body is loaded separately and kept for the
 * tests to build their games from.
 */
#include "game1_walkthrough.h"

#include "shipped_games.h"

namespace vr::engine::testing {

const std::string& game1Body() {
  // Loaded on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::string body = shippedBody(kGame1);
  return body;
}


const std::vector<Step>& game1Walkthrough() {
  // Built once; the lambdas capture nothing, so the same list can be run on one game after
  // another. Tests look steps up by their text, as the holders' test does, so a reworded name has
  // to be changed there too. A part named pick with a number gives the item of that number: pick6
  // is taken in the first step and item 6 is dragged in zoom4.
  static const std::vector<Step> steps = {
      {"take what lies in the hall",
           takeAll({{"zoom1", "pick1"}, {"zoom2", "pick2"}, {"zoom3", "pick3"}, {"zoom3", "pick13"},
                    {"zoom8", "pick4"}, {"zoom8", "pick5"}, {"zoom11", "pick6"}})},
      {"take the peg and the coin in the attic", takeAll({{"main4", "pick9"}, {"main4", "pick14"}})},
      {"open the matchbox, strike the match and take the burning stick",
           [](FixtureGame& g) {
             if (!examine(g, 1) || !g.tap("*.MAnim.mc")) return false;
             if (!g.tap("*.MAnim.mc1") || !g.tap("*.MAnim.oc")) return false;
             g.wait(1000);
             // The burning stick is item 45, and a drag needs its slot, not its number. The slot
             // is looked up only now, after the taps and the wait that bring the item in; 0 means
             // that it is not held.
             int k = slotOf(g, 45);
             if (k == 0 || !g.dragSlot(k, "*.MAnim.M1.f")) return false;
             g.wait(1600);
             if (!g.tap("*.MAnim.M1.oc")) return false;
             g.wait(1000);
             return g.tap("*.closeBtn");
           }},
      {"light the lantern",
           [](FixtureGame& g) { return useInside(g, 2, 36, "LAnim.f", 3100, "LAnim.oc"); }},
      {"carve the stick",
           [](FixtureGame& g) { return useInside(g, 3, 4, "KAnim.f", 2200, "KAnim.oc"); }},
      {"pin the wood into a stand",
           [](FixtureGame& g) { return useInside(g, 5, 38, "PAnim.f", 1400, "PAnim.oc"); }},
      {"set the lit lantern on the stand",
           [](FixtureGame& g) { return useInside(g, 39, 37, "LAnim.f", 1000, "LAnim.oc"); }},
      {"hang the rod and light the rack: the hook",
           [](FixtureGame& g) {
             // Both items go onto the same target, the rod (6) first. Item 40 is not among the
             // things picked up so far, so the steps that work inside items have to come before
             // this one.
             return use(g, "zoom4", 6, "RAnim.f", 1200) && use(g, "zoom4", 40, "RAnim.f", 3300) &&
                    take(g, "zoom4", "RAnim.oc");
           }},
      {"fish the crank handle out of the grate",
           [](FixtureGame& g) { return use(g, "zoom5", 7, "NAnim.f", 1800) && take(g, "zoom5", "NAnim.oc"); }},
      {"fit the handle and turn the winch",
           [](FixtureGame& g) {
             // The handle has to be in place before there is anything to turn: the drag settles
             // for 600 ms, then the tap on mc starts the winch.
             if (!use(g, "zoom6", 8, "HAnim.f", 600) || !g.tap("*.HAnim.mc")) return false;
             g.wait(1700);
             return true;
           }},
      {"turn the peg in the mechanism: the spanner",
           [](FixtureGame& g) { return use(g, "zoom7", 9, "WAnim.f", 1200) && take(g, "zoom7", "WAnim.oc"); }},
      {"take the stone from the workbench", takeAll({{"zoom27", "pick11"}})},
      {"set the stone in the basin: the red box",
           [](FixtureGame& g) { return use(g, "zoom9", 11, "CAnim.f", 2200) && take(g, "zoom9", "CAnim.oc"); }},
      {"open the red box with the spanner",
           [](FixtureGame& g) { return useInside(g, 12, 10, "SAnim.f", 2100, "SAnim.oc"); }},
      {"open the cabinet with the snake key", [](FixtureGame& g) { return use(g, "zoom10", 41, "KAnim.f", 1800); }},
      {"take the coins in the cabinet", takeAll({{"zoom15", "pick15"}, {"zoom18", "pick16"}})},
      {"fill the coin board and press its order",
           [](FixtureGame& g) {
             // Coin 13 goes into i1 and coin 16 into i4. The four come from three earlier steps:
             // 13 from the hall, 14 from the attic, 15 and 16 from the cabinet.
             for (int coin = 13; coin <= 16; ++coin)
               if (!use(g, "zoom14", coin, "pinkAnim.i" + std::to_string(coin - 12), 300)) return false;
             g.wait(1200);
             // Six presses on five buttons: N2 comes second and again last. They start only once
             // the board is full and has had its 1200 ms.
             for (const char* b : {"N1", "N2", "N3", "N4", "N5", "N2"})
               if (!tapTimes(g, std::string("pinkAnim.") + b, 1)) return false;
             g.wait(1200);
             return true;
           }},
      {"turn the nine letter tiles",
           [](FixtureGame& g) {
             // The view of each tile, at index t - 1: tiles 1 to 3 hang in zoom13, 4 to 6 in
             // zoom15 and 7 to 9 in zoom18. Keeping them grouped by view means that the walk
             // changes place only twice on the way.
             const char* views[] = {"zoom13", "zoom13", "zoom13", "zoom15", "zoom15", "zoom15", "zoom18", "zoom18", "zoom18"};
             for (int t = 1; t <= 9; ++t) {
               if (!walkTo(g, views[t - 1]) || !g.tap("*.tile" + std::to_string(t) + ".mc")) return false;
               g.wait(500);
             }
             return true;
           }},
      {"open the nine-wheel lock: the gold key",
           [](FixtureGame& g) {
             // The numbers are taps per wheel, not the faces to be shown, and there must be one
             // for each of the nine wheels; the eighth, with 0, stays as it is.
             if (!walkTo(g, "zoom16") || !setWheels(g, "lock1", {4, 7, 2, 1, 8, 6, 3, 0, 5})) return false;
             g.wait(1300);
             return take(g, "zoom16", "lock1.oc");
           }},
      {"turn the gold key: the wall panel opens", [](FixtureGame& g) { return use(g, "zoom17", 17, "KAnim.f", 1400); }},
      {"pull the loose brick: the chisel",
           [](FixtureGame& g) {
             if (!walkTo(g, "zoom20") || !g.tap("*.brick.mc")) return false;
             g.wait(1000);
             return take(g, "zoom20", "brick.oc");
           }},
      {"take the bronze coin, the bowl and the towel",
           takeAll({{"zoom21", "pick19"}, {"zoom23", "pick20"}, {"zoom23", "pick43"}})},
      {"chisel the slab and set the bronze coin",
           [](FixtureGame& g) {
             // The chisel (18) has to work on the slab before the coin (19) can be set, and both
             // are dropped on the same target. The long settling times cover the clip's run after
             // each drop.
             return use(g, "zoom24", 18, "MAnim.M1.f", 6400) && use(g, "zoom24", 19, "MAnim.M1.f", 6600);
           }},
      {"set the bowl and wipe the mirror: the second clue",
           [](FixtureGame& g) {
             return use(g, "zoom24", 20, "MAnim.M2.f", 200) && use(g, "zoom24", 43, "MAnim.M2.f", 6700);
           }},
      {"turn the path's arrows: the first clue",
           [](FixtureGame& g) {
             if (!walkTo(g, "zoom22")) return false;
             // Taps for N1 to N7 in order: N1 gets three, while N4 has 0 and already points the
             // right way. The step takes no item, so its success says only that the taps landed.
             const int turns[] = {3, 1, 2, 0, 1, 2, 3};
             for (int p = 0; p < 7; ++p)
               if (!tapTimes(g, "path.N" + std::to_string(p + 1), turns[p])) return false;
             g.wait(1600);
             return true;
           }},
      {"turn the dial in five steps: the silver key",
           [](FixtureGame& g) {
             if (!walkTo(g, "zoom25")) return false;
             // Taps one knob several times, with 250 ms after each tap so that the turns come one
             // by one.
             auto turn = [&](const char* knob, int times) {
               for (int i = 0; i < times; ++i) {
                 if (!g.tap(std::string("*.dial.") + knob)) return false;
                 g.wait(250);
               }
               return true;
             };
             // Confirms one entry of the dial. The result of the tap is kept over the wait, so the
             // caller still learns whether the button was hit.
             auto ok = [&] {
               bool tapped = g.tap("*.dial.Okbtn");
               g.wait(100);
               return tapped;
             };
             // Five entries, each closed by Okbtn. The second is a run of three turns under a
             // single confirmation: twice Lbtn1, twice Rbtn2, once Lbtn1. Confirming in between
             // would split it into separate entries.
             if (!turn("Rbtn2", 1) || !ok()) return false;
             if (!turn("Lbtn1", 2) || !turn("Rbtn2", 2) || !turn("Lbtn1", 1) || !ok()) return false;
             if (!turn("Lbtn1", 1) || !ok()) return false;
             if (!turn("Rbtn2", 5) || !ok()) return false;
             if (!turn("Rbtn2", 2) || !ok()) return false;
             g.wait(2200);
             return take(g, "zoom25", "dial.oc");
           }},
      {"open the far door with the silver key", [](FixtureGame& g) { return use(g, "zoom26", 21, "KAnim.f", 1200); }},
      {"open the curtain: the sword",
           [](FixtureGame& g) {
             if (!walkTo(g, "zoom51") || !g.tap("*.curtain.mc")) return false;
             g.wait(2000);
             return take(g, "zoom51", "pick22");
           }},
      {"cut the rope: the metal stick",
           [](FixtureGame& g) { return use(g, "zoom30", 22, "NAnim.f", 1600) && take(g, "zoom30", "NAnim.oc"); }},
      {"stand the metal stick in each of the five holders",
           [](FixtureGame& g) {
             // There is one stick, item 23, so it must be taken back from each holder before the
             // next can have it. For n = 3 it is dropped on BAnim.i3 and taken back from
             // BAnim.i3.oc.
             for (int n = 1; n <= 5; ++n) {
               std::string holder = "BAnim.i" + std::to_string(n);
               if (!use(g, "zoom31", 23, holder, 2200) || !take(g, "zoom31", holder + ".oc")) return false;
             }
             return true;
           }},
      {"open the holders' lock: the clue paper",
           [](FixtureGame& g) {
             if (!walkTo(g, "zoom32") || !setWheels(g, "lock2", {3, 1, 4, 2, 5})) return false;
             g.wait(1300);
             return take(g, "zoom32", "lock2.oc");
           }},
      {"read the clue paper", [](FixtureGame& g) { return examine(g, 24) && g.tap("*.closeBtn"); }},
      {"open the four switch sources and take the fifth switch",
           [](FixtureGame& g) {
             // Each pair is a view and the clip in it that opens on a tap on its mc and then
             // offers its switch as oc, so {"zoom33", "tin"} becomes *.tin.mc and then tin.oc.
             const std::pair<const char*, const char*> sources[] = {{"zoom29", "drawer"}, {"zoom33", "tin"},
                                                                    {"zoom34", "box"}, {"zoom36", "cupboard"}};
             for (const auto& [view, clip] : sources) {
               if (!walkTo(g, view) || !g.tap(std::string("*.") + clip + ".mc")) return false;
               g.wait(1200);
               if (!take(g, view, std::string(clip) + ".oc")) return false;
             }
             // This switch lies open in its view and needs no container. With it items 25 to 29
             // are all held, as the switch board in a later step requires.
             return take(g, "zoom35", "pick28");
           }},
      {"fill the switch board and press its order: the red key",
           [](FixtureGame& g) {
             // Switch 25 goes into i1 and switch 29 into i5. The order buttons are pressed only
             // after the last one is in and the board has settled.
             for (int sw = 25; sw <= 29; ++sw)
               if (!use(g, "zoom38", sw, "pinkAnim.i" + std::to_string(sw - 24), 300)) return false;
             g.wait(800);
             for (const char* b : {"N1", "N2", "N3", "N4", "N5"})
               if (!tapTimes(g, std::string("pinkAnim.") + b, 1)) return false;
             g.wait(1400);
             return take(g, "zoom38", "pinkAnim.oc");
           }},
      {"open the red door: the secret study", [](FixtureGame& g) { return use(g, "zoom39", 30, "KAnim.f", 1200); }},
      {"take the iron rod, the cup key, the fine chisel and the cloth",
           takeAll({{"zoom40", "pick31"}, {"zoom42", "pick46"}, {"zoom47", "pick35"}, {"zoom37", "pick33"}})},
      {"lever and open the box: the doll",
           [](FixtureGame& g) {
             // The same target takes both items in turn: the iron rod (31) levers first, then the
             // cup key (46) opens, and only then is there a doll to take.
             return use(g, "zoom43", 31, "PAnim.f", 2700) && use(g, "zoom43", 46, "PAnim.f", 2600) &&
                    take(g, "zoom43", "PAnim.oc");
           }},
      {"look at the doll's dress", [](FixtureGame& g) { return examine(g, 44) && g.tap("*.closeBtn"); }},
      {"open the colour lock: the scroll",
           [](FixtureGame& g) {
             if (!walkTo(g, "zoom44") || !setWheels(g, "lock3", {3, 1, 4, 2, 0})) return false;
             g.wait(1300);
             return take(g, "zoom44", "lock3.oc");
           }},
      {"open the mirror's shutters and wipe it",
           [](FixtureGame& g) {
             // The shutters are opened by a tap and given 1700 ms before the cloth (33) is dragged
             // onto the mirror behind them.
             if (!walkTo(g, "zoom46") || !g.tap("*.PAnim.mc")) return false;
             g.wait(1700);
             return use(g, "zoom46", 33, "PAnim.f", 2700);
           }},
      {"open the symbol lock: the star key",
           [](FixtureGame& g) {
             if (!walkTo(g, "zoom45") || !setWheels(g, "lock4", {0, 2, 1})) return false;
             g.wait(1300);
             return take(g, "zoom45", "lock4.oc");
           }},
      {"unlock and pry the scroll case: the exit key",
           [](FixtureGame& g) {
             // Item 32, the scroll case, is opened for a closer look, and both tools are used
             // inside that view, which is why the drags are made by hand here: the view must stay
             // open between them.
             if (!examine(g, 32)) return false;
             int k = slotOf(g, 34);
             if (k == 0 || !g.dragSlot(k, "*.KAnim.f")) return false;
             g.wait(800);
             // Looked up afresh, since k still names the slot of the star key (34) and the chisel
             // is item 35.
             k = slotOf(g, 35);
             if (k == 0 || !g.dragSlot(k, "*.KAnim.f")) return false;
             g.wait(2700);
             if (!g.tap("*.KAnim.oc")) return false;
             g.wait(1000);
             return g.tap("*.closeBtn");
           }},
      {"open the exit door",
           [](FixtureGame& g) {
             if (!use(g, "zoom49", 42, "KAnim.f", 2700)) return false;
             g.wait(1100);
             // Reached without a further tap: 2700 ms after the drop and another 1100 ms, the door
             // has led to the end screen by itself. This check is what proves the whole way out.
             return g.label() == "cong";
           }},
  };
  return steps;
}

}  // namespace vr::engine::testing
