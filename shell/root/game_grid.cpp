/*
 * Shows one page of numbered tiles at a time and turns a tap into a game number and a package
 * address for the game host. A page is a frame of the grid, so a turn moves the frame first, then
 * dresses the tiles and updates the arrows. Fframe_ outlives the screen, so arm can return to the
 * page last shown.
 */
#include "shell/root/game_grid.h"

#include <optional>

#include "platform/display/text_field.h"
#include "shell/clips/popups.h"
#include "shell/config/addresses.h"
#include "shell/grid/grid_rules.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

void GameGrid::arm() {
  armClick(root(), "prevBtn", [this] { prevFun(); });
  armClick(root(), "nextBtn", [this] { nextFun(); });
  if (auto grid = clipNamed("TotalLevel")) {
    grid->gotoAndStop(Fframe_);
    setUpPage(Fframe_);
    checkfun();
    grid->removeEventListeners(events::kClick);
    grid->addEventListener(events::kClick, [this](Event& e) { fun(e); });
  }
}

void GameGrid::setUpPage(int page) {
  auto grid = clipNamed("TotalLevel");
  if (!grid) return;
  PageGames games = pageGames(page);
  for (int n = games.first; n <= games.last; ++n) {
    auto tile = grid->childClip("L" + std::to_string(n));
    if (!tile) continue;
    tile->setMouseChildren(false);
    tile->setButtonMode(true);
    tile->gotoAndStop(n);
    if (auto number = tile->childText("Txt")) number->setText(std::to_string(n));
    if (auto cover = tile->child("cover")) cover->setVisible(false);
    if (isCompleted(st().sharedobj.data, n)) {
      if (auto mark = tile->childClip("Mc")) mark->gotoAndStop(2);
    }
  }
}

void GameGrid::nextFun() {
  auto grid = clipNamed("TotalLevel");
  if (!grid || grid->currentFrame() >= kGridPages) return;
  grid->gotoAndStop(grid->currentFrame() + 1);
  // Read back from the grid, so that Fframe_ holds the page really shown.
  Fframe_ = grid->currentFrame();
  setUpPage(Fframe_);
  checkfun();
}

void GameGrid::prevFun() {
  auto grid = clipNamed("TotalLevel");
  if (!grid || grid->currentFrame() <= 1) return;
  grid->gotoAndStop(grid->currentFrame() - 1);
  Fframe_ = grid->currentFrame();
  setUpPage(Fframe_);
  checkfun();
}

void GameGrid::checkfun() {
  if (auto prev = clipNamed("prevBtn")) prev->setVisible(Fframe_ != 1);
  if (auto next = clipNamed("nextBtn")) next->setVisible(Fframe_ != kGridPages);
}

void GameGrid::fun(Event& e) {
  auto grid = clipNamed("TotalLevel");
  if (!grid || e.target == nullptr || e.target == grid.get()) return;
  // The tile is the grid's child on the way up from whatever was hit.
  DisplayObject* tile = e.target;
  while (tile->parent() != nullptr && tile->parent() != grid.get()) tile = tile->parent();
  if (tile->parent() != grid.get()) return;
  std::optional<int> n = tileNumber(tile->name());
  if (!n) return;
  st().ssst = *n;
  // Tiles run past the 101 games: a tap on L103 stops here and the root stays on this screen.
  if (*n > kGameCount || *n < 1) return;
  urlstr_ = packageAddress(*n);
  // The address must be set before this step, because the game host takes it as soon as its frame
  // is entered.
  root().gotoAndStop(root().currentFrame() + 1);
}

void GameGrid::Calc_total_levels() { st().levels_completed_totally = shell::Calc_total_levels(st().sharedobj.data); }

std::string GameGrid::packageAddress(int n) const {
  if (settings() == nullptr) return {};
  // Up to kLastShippedGame the address is a path on the local disk, above it a remote one.
  if (n <= kLastShippedGame) return (shippedPackagesDir(*settings(), context().programDir) / packageFileName(n)).string();
  return remotePackageAddress(*settings(), n);
}

}  // namespace vr::shell
