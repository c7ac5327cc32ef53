/*
 * Holds the start values and the guarded access to per-game slots, which the settings file fills
 * at start-up and reads by game number.
 */
#include "shell/settings/shell_state.h"

#include <algorithm>
#include <limits>

namespace vr::shell {

namespace {
// Game numbers start at 1 and slots at 0: game 101 is slot 100, and 0, no game chosen yet, has
// none.
bool inRange(int n) { return n >= 1 && n <= kGameCount; }
}  // namespace

ShellState::ShellState(const SettingsDefaults& defaults)
    : outnow_airId(defaults.outnow_airId), gameNameAir(defaults.gameNameAir) {
  for (Value& g : games) g = Value::newObject();
}

Value ShellState::game(int n) const { return inRange(n) ? games[static_cast<std::size_t>(n - 1)] : Value(); }

void ShellState::setGame(int n, Value record) {
  if (inRange(n)) games[static_cast<std::size_t>(n - 1)] = std::move(record);
}

void ShellState::addCoins(std::int64_t coins) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<std::int32_t>::min();
  // Any amount beyond the whole range has the effect of the whole range, and the sum
  // of two numbers within it fits.
  std::int64_t sum = std::int64_t{totalCoins} + std::clamp(coins, kLeast - kMost, kMost - kLeast);
  // A balance of 2147483000 plus 1000 coins stays at 2147483647; a negative amount can take it
  // below zero.
  totalCoins = static_cast<std::int32_t>(std::clamp(sum, kLeast, kMost));
}

bool ShellState::isWalkthroughEnabled(int n) const {
  return inRange(n) && walkthroughEnabled[static_cast<std::size_t>(n - 1)];
}

void ShellState::setWalkthroughEnabled(int n, bool on) {
  if (inRange(n)) walkthroughEnabled[static_cast<std::size_t>(n - 1)] = on;
}

// Both keys are stored in the settings file, so changing their text would leave earlier saves
// unread.
std::string gameKey(int n) { return "Game" + std::to_string(n); }
std::string walkthroughKey(int n) { return "isWalkthroughEnabled_level_id_" + std::to_string(n); }

}  // namespace vr::shell
