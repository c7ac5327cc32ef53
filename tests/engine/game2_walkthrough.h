// Game 2's way out, step by step, played in-process on the shipped package as a player
// plays it (see game_walk.h for how a step walks and acts).
#pragma once

#include <string>
#include <vector>

#include "game_walk.h"

namespace vr::engine::testing {

const std::string& game2Body();
// The views that a player enters by something other than a button named after them.
const WaysIn& game2WaysIn();
const std::vector<Step>& game2Walkthrough();

}  // namespace vr::engine::testing
