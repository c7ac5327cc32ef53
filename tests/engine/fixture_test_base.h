// The common set-up of the tests that play the fixture game: a silent sound player
// whose log the tests read, a host, and a new game started on the first room.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/game/engine_services.h"
#include "engine/state/game_save.h"
#include "fixture_game.h"
#include "platform/display/text_field.h"
#include "platform/sound/sound_player.h"
#include "walkthrough.h"

namespace vr::engine::testing {

class FixtureTest : public ::testing::Test {
 protected:
  void SetUp() override { engineServices().sound = &player; }
  void TearDown() override { engineServices().sound = nullptr; }

  static void newGame(FixtureGame& g) {
    g.handOver(g.root().languge.empty() ? "english" : g.root().languge);
    ASSERT_TRUE(g.tap("playbtn"));
    ASSERT_TRUE(g.tap("backbtn"));
    g.wait(10);
    ASSERT_EQ(g.label(), "main1");
  }
  // Runs the first `n` steps of the way out.
  static void stepsUpTo(FixtureGame& g, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) ASSERT_TRUE(walkthrough()[i].run(g)) << walkthrough()[i].name;
  }
  int plays(const std::string& name) const {
    return static_cast<int>(std::count_if(player.log().begin(), player.log().end(),
                                          [&](const sound::PlayedSound& p) { return p.name == name; }));
  }
  std::string text(FixtureGame& g, const std::string& path) {
    auto* t = dynamic_cast<TextField*>(g.at(path));
    return t != nullptr ? t->text() : "<none>";
  }
  MovieClip* clip(FixtureGame& g, const std::string& path) {
    DisplayObject* o = g.at(path);
    return o != nullptr ? o->asClip() : nullptr;
  }

  sound::SoundPlayer player{sound::SoundBank::builtIn(), sound::SoundPlayer::Output::Silent};
  TestHost host{kFixtureGame};
};

}  // namespace vr::engine::testing
