// The rules of the game-selection grid that need no display: which games a page holds,
// the number a tile's name carries, and the count of completed games.
#pragma once

#include <optional>
#include <string_view>

#include "platform/value/value.h"

namespace vr::shell {

inline constexpr int kGridPages = 14;
inline constexpr int kTilesPerPage = 8;
// Tiles L1..L104 exist; only 1..101 name a game.
inline constexpr int kGridTiles = 104;

// The games of page p, first and last; an empty range (first > last) for a page with no
// set-up of its own (page 14) or outside 1..14.
struct PageGames {
  int first = 1;
  int last = 0;
  bool empty() const { return first > last; }
};
PageGames pageGames(int page);

// The number that follows the first letter of a tile's name ("L12" gives 12); nothing
// when the rest is not a decimal number.
std::optional<int> tileNumber(std::string_view name);

// Whether the completed map marks game n.
bool isCompleted(const Value& completed, int n);

// `Calc_total_levels`: how many of the games 1..101 the completed map marks.
int Calc_total_levels(const Value& completed);

// The frame of the percentage bar for a load that has `loaded` of `total` bytes: the
// whole percentage, where a total of 0 counts as 1, kept within 1..100.
int progressFrame(double loaded, double total);

}  // namespace vr::shell
