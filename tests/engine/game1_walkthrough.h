// Game 1's way out, step by step, played in-process on the shipped package as a player
// plays it: taps on what the views show and drags of inventory items onto their
// targets. Each step walks to its view first (up by the down arrow, into close-ups by
// their zoom buttons, out of inner views by their cross), so that a game left after
// any step and continued can go on with the next.
#pragma once

#include <string>
#include <vector>

#include "game_walk.h"

namespace vr::engine::testing {

inline constexpr int kGame1 = 1;

// The body of the package that the build made of games/game1 (read once).
const std::string& game1Body();

const std::vector<Step>& game1Walkthrough();

}  // namespace vr::engine::testing
