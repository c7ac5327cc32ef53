// The games that ship with the app, each with its way out (a walkthrough of steps a
// player takes), for the tests and tools that play them in-process.
#pragma once

#include <string>
#include <vector>

#include "game_walk.h"

namespace vr::engine::testing {

struct ShippedGame {
  int number = 0;
  // The body of the package that the build made of games/gameN (read once).
  const std::string& (*body)() = nullptr;
  const std::vector<Step>& (*walkthrough)() = nullptr;
};

const std::vector<ShippedGame>& shippedGames();
// Their numbers, for the tests that run once per game.
std::vector<int> shippedGameNumbers();
// The shipped game of number `n`, or null.
const ShippedGame* shippedGame(int n);

// The body of the shipped package of game `n` (build/packages/Game<n>.vrpk).
std::string shippedBody(int n);

}  // namespace vr::engine::testing
