// The common set-up of the tests that play one shipped game beyond its way out: its
// own host, the game made of its package, a new game started on its first view, and
// the way out played over a range of its steps.
#pragma once

#include <string>
#include <vector>

#include "fixture_test_base.h"
#include "shipped_games.h"

namespace vr::engine::testing {

class ShippedGameCase : public FixtureTest {
 protected:
  explicit ShippedGameCase(int game) : game_(*shippedGame(game)), gameHost(game), g(gameHost, game_.body()) {}

  // Play, past the instructions, to the first view of play.
  void start(const std::string& firstView) {
    g.handOver();
    ASSERT_TRUE(g.tap("playbtn"));
    ASSERT_TRUE(g.tap("backbtn"));
    g.wait(10);
    ASSERT_EQ(g.label(), firstView);
  }
  const std::vector<Step>& steps() const { return game_.walkthrough(); }
  // The index of the step named `name` (a failure when there is none).
  std::size_t stepNamed(const std::string& name) {
    for (std::size_t i = 0; i < steps().size(); ++i)
      if (steps()[i].name == name) return i;
    ADD_FAILURE() << "no step " << name;
    return steps().size();
  }
  // The steps of the way out from `first` up to (not including) `last`.
  void play(std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last && i < steps().size(); ++i)
      ASSERT_TRUE(steps()[i].run(g)) << steps()[i].name << " (in " << g.label() << ")";
  }
  void playUpTo(const std::string& name) { play(0, stepNamed(name)); }
  bool shown(const std::string& path) {
    DisplayObject* o = g.at(path);
    return o != nullptr && o->displayed();
  }
  bool holds(int item) {
    std::vector<int> held = g.held();
    return std::find(held.begin(), held.end(), item) != held.end();
  }

 private:
  const ShippedGame& game_;

 protected:
  TestHost gameHost;
  FixtureGame g;
};

}  // namespace vr::engine::testing
