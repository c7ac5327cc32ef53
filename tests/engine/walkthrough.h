// The fixture game's way out, step by step. Each step starts from wherever the game
// stands (it walks to its view first), so that a game left after any step and
// continued can go on with the next.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fixture_game.h"

namespace vr::engine::testing {

struct Step {
  std::string name;
  std::function<bool(FixtureGame&)> run;  // false when a tap or drag found nothing to act on
};

const std::vector<Step>& walkthrough();

// The slot holding item `frame`, 0 when none.
int slotOf(FixtureGame& g, int frame);

}  // namespace vr::engine::testing
