/*
 * Keeps one table of games with their body and walkthrough functions, filled on first use; the
 * number list and the lookup both read it. A game whose walkthrough is empty is dropped, so its
 * number is not listed and its lookup gives null.
 */
#include "shipped_games.h"

#include "game1_walkthrough.h"
#include "game2_walkthrough.h"
#include "game3_walkthrough.h"

namespace vr::engine::testing {

std::string shippedBody(int n) { return packageBody(std::string(VR_PACKAGES_DIR) + "/Game" + std::to_string(n) + ".vrpk", n); }

const std::vector<ShippedGame>& shippedGames() {
  // The games whose way out is written.
  static const std::vector<ShippedGame> games = [] {
    std::vector<ShippedGame> all = {{1, game1Body, game1Walkthrough},
                                    {2, game2Body, game2Walkthrough},
                                    {3, game3Body, game3Walkthrough}};
    std::vector<ShippedGame> out;
    for (const ShippedGame& g : all)
      if (!g.walkthrough().empty()) out.push_back(g);
    return out;
  }();
  return games;
}

std::vector<int> shippedGameNumbers() {
  std::vector<int> out;
  for (const ShippedGame& g : shippedGames()) out.push_back(g.number);
  return out;
}

// Points into the static table, so the caller does not free it.
const ShippedGame* shippedGame(int n) {
  for (const ShippedGame& g : shippedGames())
    if (g.number == n) return &g;
  return nullptr;
}

}  // namespace vr::engine::testing
