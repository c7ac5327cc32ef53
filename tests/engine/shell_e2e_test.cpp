// The fixture game through the real shell: fetched from a local server as a remote
// game, opened from the grid, left through the main menu, continued, and escaped;
// the settings file the shell writes holds the record and the completion.
#include <gtest/gtest.h>

#include "engine/families/families.h"
#include "engine/game/engine_services.h"
#include "engine/game/game_mc.h"
#include "engine/state/game_save.h"
#include "fixture_game.h"
#include "platform/display/stage.h"
#include "platform/package/package_file.h"
#include "tests/net/http_test_server.h"
#include "tests/shell/shell_harness.h"

namespace vr::engine::testing {
namespace {

class ShellEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string& body = fixtureBody();
    auto bytes = package::writePackage(kFixtureGame, body);
    ASSERT_TRUE(bytes.has_value());
    server.route("/Vorarevir/assets/Game9.vrpk",
                 vr::test::ScriptedResponse::ok(std::string(bytes->begin(), bytes->end())));
    ASSERT_EQ(h.settings.set("remote.base", server.url("")), "");
    registerEngineClasses(h.packageClasses);
    engineServices().sound = &h.sound;
    h.start();
    h.toGrid();
  }
  void TearDown() override { engineServices().sound = nullptr; }

  // The engine clip of the package on screen (kept: a hidden clip is not found by name).
  GameMc* engine() {
    if (auto* e = dynamic_cast<GameMc*>(h.find("*.gameMc"))) engine_ = e->shared();
    return static_cast<GameMc*>(engine_.lock().get());
  }
  std::weak_ptr<DisplayObject> engine_;
  bool tap(const std::string& name, double waitMs = 50) {
    bool ok = h.tap("*." + name);
    h.wait(waitMs);
    return ok;
  }
  Point centre(const std::string& path) {
    DisplayObject* o = h.find(path);
    Rect b = o != nullptr ? o->getBounds(nullptr) : Rect{};
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
  bool dragSlot(int k, const std::string& target, double waitMs = 1500) {
    Point from = centre("*.mcContainer.i" + std::to_string(k)), to = centre("*." + target);
    if (from.x == 0 && from.y == 0) return false;
    Stage& s = h.runtime.stage();
    s.pointerMove(from);
    s.pointerDown(from);
    for (int i = 1; i <= 4; ++i) s.pointerMove({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
    s.pointerUp(to);
    h.wait(waitMs);
    return true;
  }

  vr::test::HttpTestServer server;
  vr::test::ShellHarness h;
};

TEST_F(ShellEndToEnd, OpenedFromTheGridLeftContinuedAndEscaped) {
  ASSERT_TRUE(h.openGame(kFixtureGame));
  ASSERT_NE(engine(), nullptr);
  EXPECT_EQ(engine()->currentLabel(), "start");
  ASSERT_TRUE(tap("playbtn"));
  ASSERT_TRUE(tap("backbtn"));
  EXPECT_EQ(engine()->currentLabel(), "main1");
  ASSERT_TRUE(tap("keyPick.oc", 1000));
  ASSERT_TRUE(tap("zoom1"));
  ASSERT_TRUE(tap("boxPick.oc", 1000));

  // Left through the main menu: the shell stores the record in its file.
  ASSERT_TRUE(tap("menuBtn.MainMeneumc"));
  EXPECT_EQ(h.root().currentLabel(), "gameselection");
  Value saved = h.fileObject().get("Game9");
  ASSERT_TRUE(inProgress(saved));
  EXPECT_EQ(saved.get("labelname").toString(), "zoom1");
  EXPECT_TRUE(saved.get("box_taken").toBoolean());

  // Opened again, it continues where it was.
  ASSERT_TRUE(h.openGame(kFixtureGame));
  ASSERT_TRUE(h.find("*.continuebtn")->visible());
  ASSERT_TRUE(tap("continuebtn"));
  EXPECT_EQ(engine()->currentLabel(), "zoom1");
  EXPECT_EQ(engine()->inventory().heldCount(), 2);

  // The rest of the way out, as a player taps and drags it.
  Point box = centre("*.mcContainer.i2");
  h.runtime.stage().pointerDown(box);
  h.runtime.stage().pointerUp(box);
  ASSERT_EQ(engine()->currentLabel(), "iner1");
  ASSERT_TRUE(tap("lid.mc", 1000));
  ASSERT_TRUE(tap("lid.oc", 1000));
  ASSERT_TRUE(tap("closeBtn"));
  ASSERT_TRUE(tap("downbtn"));
  ASSERT_TRUE(tap("main2"));
  ASSERT_TRUE(tap("zoom2"));
  ASSERT_TRUE(dragSlot(1, "B.f"));  // the key
  ASSERT_TRUE(dragSlot(1, "B.f"));  // the gem
  ASSERT_TRUE(tap("B.oc", 1000));
  ASSERT_TRUE(tap("downbtn"));
  ASSERT_TRUE(tap("coinPick.oc", 1000));
  ASSERT_TRUE(tap("zoom3"));
  ASSERT_TRUE(dragSlot(1, "board.i1", 300));
  ASSERT_TRUE(dragSlot(1, "board.i2", 2000));
  ASSERT_TRUE(tap("board.zoom4"));
  ASSERT_TRUE(tap("lock.N1"));
  ASSERT_TRUE(tap("lock.N2"));
  ASSERT_TRUE(tap("lock.N2", 1500));
  ASSERT_TRUE(tap("lock.oc", 1000));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(tap("downbtn"));
  ASSERT_EQ(engine()->currentLabel(), "main1");
  ASSERT_TRUE(tap("zoom5"));
  ASSERT_TRUE(dragSlot(1, "door.f", 3000));
  ASSERT_EQ(engine()->currentLabel(), "cong");

  Value file = h.fileObject();
  EXPECT_TRUE(file.get("completed").get("Game9").toBoolean());
  EXPECT_FALSE(inProgress(file.get("Game9")));
  EXPECT_EQ(h.services.analytics.count("Vorarevir-LevelComplete"), 1);
  // Back on the grid the tile carries the mark.
  ASSERT_TRUE(tap("MainMeneumc"));
  EXPECT_EQ(h.root().currentLabel(), "gameselection");
  EXPECT_EQ(h.clip("TotalLevel.L9.Mc")->currentFrame(), 2);
}

TEST_F(ShellEndToEnd, TheBackgroundAndTheInGameLanguageChangeKeepTheGame) {
  ASSERT_TRUE(h.openGame(kFixtureGame));
  ASSERT_TRUE(tap("playbtn"));
  ASSERT_TRUE(tap("backbtn"));
  h.wait(3000);
  std::int64_t seconds = engine()->data().timeCount;
  // The app goes to the background: the clock stands and the record is stored.
  h.runtime.lifecycle().deactivate();
  h.wait(5000);
  EXPECT_TRUE(engine()->pausevar());
  EXPECT_EQ(engine()->data().timeCount, seconds);
  EXPECT_EQ(h.fileObject().get("Game9").get("timeCount").toInt(), seconds);
  h.runtime.lifecycle().activate();
  ASSERT_TRUE(h.tap("popupMc.continu"));
  h.wait(2000);
  EXPECT_FALSE(engine()->pausevar());
  EXPECT_GT(engine()->data().timeCount, seconds);

  // The language button opens the shell's panel; its confirmation hands over again.
  ASSERT_TRUE(tap("keyPick.oc", 1000));
  ASSERT_TRUE(tap("langBtn.lan_btn"));
  EXPECT_FALSE(engine()->visible());
  ASSERT_TRUE(h.tap("languagePanel.l5"));
  ASSERT_TRUE(h.tap("languagePanel.mcClose"));
  ASSERT_TRUE(h.tap("Titlecontinue5"));
  EXPECT_TRUE(engine()->visible());
  EXPECT_EQ(engine()->language(), "german");
  EXPECT_EQ(engine()->currentLabel(), "main1");
  EXPECT_EQ(engine()->inventory().heldCount(), 1);
  EXPECT_TRUE(engine()->saveRecord().sameAs(h.root().st().game(kFixtureGame)));
  // The tooltip names the item in German now.
  h.runtime.stage().pointerMove(centre("*.mcContainer.i1"));
  EXPECT_EQ(h.clip("*.text_mc")->currentLabel(), "german");
}

}  // namespace
}  // namespace vr::engine::testing
