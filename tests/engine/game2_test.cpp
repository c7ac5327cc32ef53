// Game 2 as built from games/game2, beyond its way out: the rabbit's way on once it has
// climbed down, seen again after leaving its view, and the gate's code panel taking the
// code only as it stands.
#include "game2_walkthrough.h"
#include "shipped_game_case.h"

namespace vr::engine::testing {
namespace {

constexpr int kGame2 = 2;

class Game2Test : public ShippedGameCase {
 protected:
  Game2Test() : ShippedGameCase(kGame2) {}

  void start() { ShippedGameCase::start("zoom41"); }
};

// Once the rabbit has climbed down it rests on frame 127, and on frame 128 once the paw
// key has opened the little door; a player who left the tree house finds the way to
// the little door on either frame.
TEST_F(Game2Test, TheRabbitsLastFramesKeepTheWayToTheLittleDoor) {
  start();
  playUpTo("open the little door with the paw key: the suit card");
  ASSERT_EQ(g.label(), "zoom27");
  g.wait(6000);
  for (int frame : {127, 128}) {
    if (frame == 128) {
      ASSERT_TRUE(use(g, "zoom39", 17, "B.f", 7900, game2WaysIn()));
    }
    ASSERT_TRUE(walkTo(g, "main3", game2WaysIn()));
    ASSERT_TRUE(walkTo(g, "zoom27", game2WaysIn()));
    g.wait(200);
    EXPECT_EQ(clip(g, "*.B")->currentFrame(), frame);
    ASSERT_TRUE(shown("*.B.zoom39")) << "frame " << frame;
    ASSERT_TRUE(g.tap("*.B.zoom39"));
    g.wait(100);
    EXPECT_EQ(g.label(), "zoom39");
  }
}

// The rooms show what their close-ups changed for good, in pictures over the rooms' tap
// areas: a tap anywhere on a room's way to a close-up goes there all the same, before
// anything was done and with every flag set (the hint row and the down arrow keep their
// own taps).
TEST_F(Game2Test, ARoomsWayToACloseUpTakesTheTapOverWhatTheRoomShowsOfIt) {
  start();
  GameMc& e = g.engine();
  // The name of the first object, from the one hit upwards, that the navigation answers
  // ("" under a hint or the down arrow, "-" for a part that takes the tap itself).
  auto leadsTo = [&](DisplayObject* o) -> std::string {
    for (; o != nullptr && o != &e; o = o->parent()) {
      const std::string& n = o->name();
      if (n == "downbtn" || n.rfind("hint", 0) == 0) return {};
      if ((n.rfind("zoom", 0) == 0 || n.rfind("main", 0) == 0) && e.hasLabel(n)) return n;
      if (o->buttonMode() || o->hasEventListener(events::kClick) || o->hasEventListener(events::kMouseDown)) return "-";
    }
    return "-";
  };
  for (bool all : {false, true}) {
    if (all)
      for (const FlagEntry& f : e.content().flags) e.setFlag(f.name);
    for (const char* room : {"main1", "main2", "main3", "main4", "zoom27"}) {
      e.gotoAndStop(room);
      g.wait(60);
      int areas = 0;
      for (const DisplayObjectPtr& c : e.children()) {
        const std::string& way = c->name();
        if (way.rfind("zoom", 0) != 0 || !e.hasLabel(way) || !c->displayed()) continue;
        ++areas;
        // The first point of the area, in rows of 8 pixels, that leads elsewhere.
        auto stray = [&]() -> std::string {
          Rect b = c->getBounds(nullptr);
          for (double x = b.x + 4; x < b.right() - 3; x += 8)
            for (double y = b.y + 4; y < b.bottom() - 3; y += 8) {
              std::string hit = leadsTo(g.stage().targetAt({x, y}));
              if (!hit.empty() && hit != way) return hit + " at " + std::to_string(int(x)) + ", " + std::to_string(int(y));
            }
          return {};
        };
        EXPECT_EQ(stray(), "") << room << "'s way to " << way << (all ? " (every flag set)" : "");
      }
      EXPECT_GE(areas, 2) << room;
    }
  }
}

// The panel compares the typed text as it stands: a space before the code is wrong;
// the typed text does not outlast the visit, and the code alone then opens the gate.
TEST_F(Game2Test, TheGatesPanelTakesTheCodeOnlyAsItStands) {
  start();
  playUpTo("type the suits' numbers into the gate's panel: the way out");
  ASSERT_TRUE(walkTo(g, "zoom44", game2WaysIn()));
  g.type(" 9891");
  g.enter();
  EXPECT_EQ(text(g, "*.panel.feedback_txt3"), "Incorrect.");
  g.wait(400);
  EXPECT_EQ(text(g, "*.panel.feedback_txt3"), "");
  EXPECT_EQ(g.label(), "zoom44");
  ASSERT_TRUE(g.tap("downbtn"));
  g.wait(100);
  ASSERT_TRUE(walkTo(g, "zoom44", game2WaysIn()));
  EXPECT_EQ(text(g, "*.panel.password_txt3"), "");
  g.type("9891");
  g.enter();
  EXPECT_EQ(clip(g, "*.panel")->currentFrame(), 2);  // the solved face
  g.wait(2700);
  EXPECT_EQ(g.label(), "cong");
}

}  // namespace
}  // namespace vr::engine::testing
