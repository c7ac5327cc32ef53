#include "shipped_games.h"

#include "game1_walkthrough.h"

namespace vr::engine::testing {

std::string shippedBody(int n) { return packageBody(std::string(VR_PACKAGES_DIR) + "/Game" + std::to_string(n) + ".vrpk", n); }

const std::vector<ShippedGame>& shippedGames() {
  static const std::vector<ShippedGame> games = {
      {1, game1Body, game1Walkthrough},
  };
  return games;
}

const ShippedGame* shippedGame(int n) {
  for (const ShippedGame& g : shippedGames())
    if (g.number == n) return &g;
  return nullptr;
}

}  // namespace vr::engine::testing
