// The fixture game played as a player would, from Play to the end screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/game/engine_services.h"
#include "engine/state/game_save.h"
#include "fixture_game.h"
#include "walkthrough.h"
#include "platform/display/text_field.h"
#include "platform/sound/sound_player.h"

namespace vr::engine::testing {
namespace {

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override { engineServices().sound = &player; }
  void TearDown() override { engineServices().sound = nullptr; }

  // Play on the start screen of a new game: instructions, then the first room.
  void startNewGame(FixtureGame& g) {
    ASSERT_TRUE(g.tap("playbtn"));
    ASSERT_EQ(g.label(), "inst");
    ASSERT_TRUE(g.tap("backbtn"));
    g.wait(10);
    ASSERT_EQ(g.label(), "main1");
  }

  sound::SoundPlayer player{sound::SoundBank::builtIn(), sound::SoundPlayer::Output::Silent};
  TestHost host{kFixtureGame};
};

TEST_F(PlayTest, FirstHandOverWithAnEmptyRecordOffersPlayOnly) {
  FixtureGame g(host);
  Value hostRecord = host.settings.get("Game9");
  g.handOver();
  EXPECT_EQ(g.label(), "start");
  EXPECT_EQ(host.log.front(), "responseFun");
  EXPECT_FALSE(g.at("continuebtn")->visible());
  EXPECT_EQ(host.writes, 0);
  startNewGame(g);
  // Play filed a new empty record, which is the engine's own.
  EXPECT_EQ(host.count("storeData1"), 1);
  EXPECT_FALSE(host.settings.get("Game9").sameAs(hostRecord));
  EXPECT_TRUE(host.settings.get("Game9").sameAs(g.engine().saveRecord()));
  EXPECT_TRUE(g.root().bbj.isObject());
  EXPECT_EQ(g.engine().data().timeCount, 0);
  EXPECT_EQ(static_cast<TextField*>(g.at("timeText"))->text(), "0:0");
}

}  // namespace
}  // namespace vr::engine::testing

namespace vr::engine::testing {
namespace {

TEST_F(PlayTest, PlaysFromPlayToTheEndScreen) {
  FixtureGame g(host);
  g.handOver();
  startNewGame(g);
  for (const Step& s : walkthrough()) ASSERT_TRUE(s.run(g)) << s.name << " at " << g.label();
  // The door's last frame ends play; the end screen follows a second later.
  EXPECT_NE(g.label(), "cong");
  g.wait(1100);
  ASSERT_EQ(g.label(), "cong");
  // The rating prompt, then the completion, once each.
  auto rate = std::find(host.log.begin(), host.log.end(), "checkRFun");
  auto done = std::find(host.log.begin(), host.log.end(), "shared_object 9");
  ASSERT_NE(done, host.log.end());
  EXPECT_LT(rate, done);
  EXPECT_EQ(host.count("shared_object 9"), 1);
  EXPECT_TRUE(host.file.get("completed").get("Game9").toBoolean());
  EXPECT_TRUE(host.file.get("Game9").object().empty());
  EXPECT_TRUE(g.engine().saveRecord().object().empty());
  EXPECT_FALSE(inProgress(host.settings.get("Game9")));
  std::int64_t played = g.engine().data().timeCount;  // reset by the end screen
  EXPECT_EQ(played, 0);
  auto* score = static_cast<TextField*>(g.at("score"));
  ASSERT_NE(score, nullptr);
  EXPECT_GT(std::stoll(score->text()), 1000);
}

}  // namespace
}  // namespace vr::engine::testing
