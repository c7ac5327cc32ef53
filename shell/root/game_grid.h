// The game-selection grid `TotalLevel`: 14 pages of numbered tiles `L1`..`L104` with
// the completed marks, the arrows `prevBtn` and `nextBtn`, and the tap that picks a
// game (`ssst` and its package address `urlstr`) and moves the root on to the game
// host.
#pragma once

#include <string>

#include "platform/display/events.h"
#include "shell/root/shell_part.h"

namespace vr::shell {

class GameGrid : ShellPart {
 public:
  explicit GameGrid(ShellRootMc& root) : ShellPart(root) {}

  // `Fframe`: the page the grid showed last since the app started (1 at start-up).
  int Fframe() const { return Fframe_; }
  // `urlstr`: the package address of the tapped game ("" on every entry to game
  // selection).
  const std::string& urlstr() const { return urlstr_; }

  // The start-up step: the grid starts on page 1.
  void startUp() { Fframe_ = 1; }
  // Game selection's entry: no address yet.
  void forgetAddress() { urlstr_.clear(); }
  // Game selection's entry: the arrows, the page last shown and the tile taps.
  void arm();

  void setUpPage(int page);
  void nextFun();
  void prevFun();
  void checkfun();
  void fun(Event& e);
  void Calc_total_levels();
  // The package address of game n (1..101): shipped or remote.
  std::string packageAddress(int n) const;

 private:
  int Fframe_ = 1;
  std::string urlstr_;
};

}  // namespace vr::shell
