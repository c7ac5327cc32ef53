// Game 3 as built from games/game3, beyond its way out: the other clips that offer the
// same items (the box and the toy bank seen from their rooms, the attic's chest lock),
// the end of play through the front door as the file sees it, and records that play
// itself never leaves behind.
#include "game3_walkthrough.h"
#include "shipped_game_case.h"

#include <map>

namespace vr::engine::testing {
namespace {

constexpr int kGame3 = 3;

class Game3Test : public ShippedGameCase {
 protected:
  Game3Test() : ShippedGameCase(kGame3) {}

  void start() { ShippedGameCase::start("main1"); }
  // Plays to the front door and lets it open to its last frame: the end screen is
  // then half a second away.
  void playToTheOpenDoor() {
    play(0, steps().size() - 1);
    ASSERT_TRUE(use(g, "zoom24", 23, "B.f", 900));
    ASSERT_EQ(g.label(), "main2");
    for (int i = 0; i < 100 && clip(g, "*.exitDoor")->currentFrame() < 24; ++i) g.wait(20);
    ASSERT_EQ(clip(g, "*.exitDoor")->currentFrame(), 24);
    ASSERT_NE(g.label(), "cong");
  }
  Value record() { return gameHost.settings.get("Game3"); }
};

// The blue ball from the box seen in the bedroom, the silver key from the toy bank
// seen in the playroom and the letter C from the attic's chest: each clip offers what
// its twin offers, and taking it there takes it from both.
TEST_F(Game3Test, TheWayOutTakingEachSharedItemFromItsOtherClip) {
  start();
  std::map<std::string, testing::Run> instead = {
      {"set the chisel in the nailed box and strike it: the blue ball",
       [&](FixtureGame& g) {
         if (!use(g, "zoom16", 9, "B", 200) || !use(g, "zoom16", 10, "B", 2100)) return false;
         if (!take(g, "main3", "boxTwin.oc") || !holds(6)) return false;
         // Its other clip shows the box open and offers nothing more.
         return walkTo(g, "zoom16") && clip(g, "*.B")->currentFrame() == 45 && !shown("*.B.oc");
       }},
      {"put the coin in the toy bank: the silver key",
       [&](FixtureGame& g) {
         if (!use(g, "zoom20", 17, "B", 2500) || !take(g, "main1", "bankTwin.oc") || !holds(18)) return false;
         return walkTo(g, "zoom20") && clip(g, "*.B")->currentFrame() == 55 && !shown("*.B.oc") &&
                !shown("*.hint2");
       }},
      {"open the horse case: the letter C",
       [&](FixtureGame& g) {
         if (!walkTo(g, "main4") || !setWheels(g, "lock", {2, 4, 3, 1})) return false;
         g.wait(1300);
         if (!take(g, "main4", "lock.oc") || !holds(25)) return false;
         // The chest takes nothing: the horse stays until the desk's horse case shows
         // open, which takes it at once and offers no second C.
         if (!holds(24) || !walkTo(g, "zoom13")) return false;
         return clip(g, "*.lock")->currentFrame() == 15 && !holds(24) && !shown("*.lock.oc") &&
                !shown("*.hint3");
       }},
  };
  int replaced = 0;
  for (const Step& s : steps()) {
    auto other = instead.find(s.name);
    bool ran = other != instead.end() ? (++replaced, other->second(g)) : s.run(g);
    ASSERT_TRUE(ran) << s.name << " (in " << g.label() << ")";
  }
  EXPECT_EQ(replaced, 3);
  EXPECT_EQ(g.label(), "cong");
  EXPECT_TRUE(g.held().empty());
}

TEST_F(Game3Test, EffectsPlayAtFullVolume) {
  start();
  play(0, 1);
  int checked = 0;
  for (const sound::PlayedSound& p : player.log())
    if (p.name == "itemcollect_3" || p.name == "arrowsnd_3") {
      EXPECT_EQ(p.volume, 1.0) << p.name;
      ++checked;
    }
  EXPECT_GT(checked, 2);
}

// The door opens, play ends half a second later on the end screen: the file holds the
// game in progress until the write that holds its completion with the emptied record.
TEST_F(Game3Test, TheFrontDoorLeavesCompletionAndTheEmptiedRecordToOneWrite) {
  start();
  playToTheOpenDoor();
  if (HasFatalFailure()) return;
  // A write of the file in the wait (the app going to the background) still holds
  // the game, with the key turned.
  gameHost.writeFile();
  EXPECT_TRUE(inProgress(gameHost.file.get("Game3")));
  EXPECT_TRUE(gameHost.file.get("Game3").get("i23_Hit").toBoolean());
  g.wait(600);
  ASSERT_EQ(g.label(), "cong");
  bool played = false;
  for (const Value& file : gameHost.fileHistory) {
    bool saved = inProgress(file.get("Game3"));
    played = played || saved;
    if (played && !saved) {
      EXPECT_TRUE(file.get("completed").get("Game3").toBoolean()) << "a write with the record emptied, not completed";
    }
  }
  EXPECT_TRUE(played);
  EXPECT_EQ(gameHost.count("shared_object 3"), 1);
  EXPECT_TRUE(gameHost.file.get("completed").get("Game3").toBoolean());
  EXPECT_TRUE(gameHost.file.get("Game3").object().empty());
}

TEST_F(Game3Test, LeftInTheDoorsWaitTheNextContinueEndsTheGame) {
  gameHost.onMainMenu = [] {};
  start();
  playToTheOpenDoor();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(g.tap("menuBtn.MainMeneumc"));
  g.unload();
  g.wait(1500);
  EXPECT_EQ(gameHost.count("shared_object 3"), 0);
  ASSERT_TRUE(inProgress(gameHost.file.get("Game3")));
  EXPECT_EQ(gameHost.file.get("Game3").get("labelname").toString(), "main2");
  // Continued: the hall shows, the open door plays again and ends the game.
  g.load();
  g.handOver();
  ASSERT_TRUE(g.tap("continuebtn"));
  g.wait(2500);
  EXPECT_EQ(g.label(), "cong");
  EXPECT_EQ(gameHost.count("shared_object 3"), 1);
  EXPECT_TRUE(gameHost.file.get("completed").get("Game3").toBoolean());
  EXPECT_FALSE(inProgress(gameHost.file.get("Game3")));
}

// A record marked saved whose view is missing or not one to resume on starts on the
// playroom, with everything else it holds.
TEST_F(Game3Test, ASavedRecordWithoutAViewToResumeOnStartsInThePlayroom) {
  struct Case {
    const char* name;
    Value label;
  };
  const Case cases[] = {{"no labelname", Value()},
                        {"an empty labelname", Value("")},
                        {"an inner view", Value("iner8")},
                        {"the end screen", Value("cong")},
                        {"a number", Value(24)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost h(kGame3);
    Value rec = h.settings.get("Game3");
    rec.set("saved", "saved");
    if (c.label.isPresent()) rec.set("labelname", c.label);
    rec.set("timeCount", 30);
    rec.set("blue_Pillow", true);
    rec.set("D1_Move", true);
    Value slot = Value::newArray();
    slot.array().dense = {Value(true), Value(true), Value(1), Value("i1")};
    rec.set("inven1", slot);
    FixtureGame game(h, game3Body());
    game.handOver();
    ASSERT_TRUE(game.at("continuebtn")->visible());
    ASSERT_TRUE(game.tap("continuebtn"));
    game.wait(10);
    EXPECT_EQ(game.label(), "main1");
    EXPECT_EQ(game.held(), std::vector<int>{1});
    EXPECT_EQ(game.engine().data().timeCount, 30);
    EXPECT_TRUE(game.engine().flag("blue_Pillow"));
    // The opened drawer shows open, its boxes within reach.
    ASSERT_TRUE(walkTo(game, "zoom5"));
    EXPECT_EQ(h.settings.get("Game3").get("labelname").toString(), "zoom5");
  }
}

// The hint row at the top left and the down arrow at the bottom middle take their own
// taps: in no view, at no state of its clips, does a tap there reach a part of the
// scene that acts (a way to a view, a wheel, a reward, a tap part).
TEST_F(Game3Test, NothingOfAViewActsUnderTheHintRowOrTheDownArrow) {
  start();
  GameMc& e = g.engine();
  auto acts = [&](DisplayObject* o) -> std::string {
    for (; o != nullptr && o != &e; o = o->parent()) {
      const std::string& n = o->name();
      if (n == "downbtn" || n.rfind("hint", 0) == 0) return {};
      if (o->buttonMode() || o->hasEventListener(events::kClick) || o->hasEventListener(events::kMouseDown) ||
          n.rfind("zoom", 0) == 0 || n.rfind("main", 0) == 0)
        return n;
    }
    return {};
  };
  for (bool all : {false, true}) {
    // Every flag but the fifth key's, whose door would end play.
    if (all)
      for (const FlagEntry& f : e.content().flags)
        if (f.name != "i23_Hit") e.setFlag(f.name);
    for (const ViewEntry& v : e.content().views) {
      e.gotoAndStop(v.label);
      g.wait(60);
      std::vector<Point> points;
      for (double x = 2; x <= 218; x += 8)
        for (double y = 47; y <= 93; y += 8) points.push_back({x, y});
      for (double x = 302; x <= 398; x += 8)
        for (double y = 432; y <= 478; y += 8) points.push_back({x, y});
      for (Point p : points) {
        std::string hit = acts(g.stage().targetAt(p));
        EXPECT_EQ(hit, "") << v.label << (all ? " (every flag set)" : "") << " at " << p.x << ", " << p.y;
        if (!hit.empty()) break;
      }
    }
  }
}

// Left by the main menu with the car's inner view open after the key was taken: the
// game continues in the close-up the car was examined from, without the car.
TEST_F(Game3Test, LeftInAnInnerViewItContinuesInTheViewItWasOpenedFrom) {
  start();
  play(0, stepNamed("open the car's boot: the small key"));
  ASSERT_TRUE(walkTo(g, "zoom11"));
  ASSERT_TRUE(examine(g, 12));
  ASSERT_EQ(g.label(), "iner4");
  ASSERT_TRUE(g.tap("*.car.mc"));
  g.wait(1000);
  ASSERT_TRUE(g.tap("*.car.oc"));
  g.wait(1000);
  ASSERT_TRUE(g.tap("menuBtn.MainMeneumc"));
  g.load();
  g.handOver();
  ASSERT_TRUE(g.tap("continuebtn"));
  g.wait(10);
  EXPECT_EQ(g.label(), "zoom11");
  EXPECT_TRUE(holds(13));
  EXPECT_FALSE(holds(12));
  EXPECT_TRUE(g.engine().flag("car_Move"));
  play(stepNamed("open the keyed box with the small key: the bag"), steps().size());
  EXPECT_EQ(g.label(), "cong");
}

}  // namespace
}  // namespace vr::engine::testing
