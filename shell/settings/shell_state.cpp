#include "shell/settings/shell_state.h"

#include <limits>

namespace vr::shell {

namespace {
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
  if (__builtin_add_overflow(totalCoins, coins, &totalCoins)) {
    totalCoins = coins > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  }
}

bool ShellState::isWalkthroughEnabled(int n) const {
  return inRange(n) && walkthroughEnabled[static_cast<std::size_t>(n - 1)];
}

void ShellState::setWalkthroughEnabled(int n, bool on) {
  if (inRange(n)) walkthroughEnabled[static_cast<std::size_t>(n - 1)] = on;
}

std::string gameKey(int n) { return "Game" + std::to_string(n); }
std::string walkthroughKey(int n) { return "isWalkthroughEnabled_level_id_" + std::to_string(n); }

}  // namespace vr::shell
