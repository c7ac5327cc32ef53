/*
 * Stateless arithmetic and lookups behind the game grid, turning page numbers, tile names, the
 * completed map and byte counts into ranges, numbers and bar frames.
 */
#include "shell/grid/grid_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "shell/settings/shell_state.h"

namespace vr::shell {

PageGames pageGames(int page) {
  if (page < 1 || page > 13) return {};
  int first = kTilesPerPage * page - (kTilesPerPage - 1);
  // Page 2 runs from 8 * 2 - 7 = 9 to 16. Page 13 starts at 97, and the cut to kGameCount keeps it
  // off the tiles that name no game.
  return {first, std::min(first + kTilesPerPage - 1, kGameCount)};
}

std::optional<int> tileNumber(std::string_view name) {
  if (name.size() < 2) return std::nullopt;
  std::string_view digits = name.substr(1);
  int n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The end check refuses trailing text such as "L12x", which from_chars would otherwise read as
  // 12.
  if (ec != std::errc() || end != digits.data() + digits.size() || n < 0) return std::nullopt;
  return n;
}

bool isCompleted(const Value& completed, int n) {
  Value v = completed.get(gameKey(n));
  return v.isBool() && v.asBool();
}

int Calc_total_levels(const Value& completed) {
  int count = 0;
  for (int n = 1; n <= kGameCount; ++n) count += isCompleted(completed, n) ? 1 : 0;
  return count;
}

int progressFrame(double loaded, double total) {
  if (!(total > 0)) total = 1;
  double percent = std::floor(loaded / total * 100);
  if (!(percent >= 1)) return 1;  // also NaN
  return percent >= 100 ? 100 : static_cast<int>(percent);
}

}  // namespace vr::shell
