// Frame 3 of the root, "gameselection", with the grid of 101 games, the shell's sound
// button and the play panel of frame 6.
#include <string>

#include "platform/display/text_field.h"
#include "shell/clips/popups.h"
#include "shell/config/addresses.h"
#include "shell/grid/grid_rules.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

void ShellRootMc::gameSelectionEntry() {
  // 1. Offline shows the notice.
  checkNetworkAvailable();
  // 2. The new-game panel; the first entry of an install stores that it happened.
  newGamePanelEntry();
  // 3. The balance and the earn-coins panel.
  bindEarnCoins();
  // 4. The walkthrough addresses are build settings, read when a page is asked for.
  // 5. The follow-us pop-up and the recommended-games panel start hidden.
  if (auto social = clipNamed("socialPopUps")) social->setVisible(false);
  setUpSelectionPromotion();
  // 6. No address yet; the completed games are counted again.
  urlstr.clear();
  Calc_total_levels();
  // 7. The leaderboard button.
  armClick(*this, "mcgameSelect1", [this] { showLeaderBoard(); });
  if (auto board = clipNamed("mcgameSelect1")) relabel(board);
  // 8. The grid on the page last shown, its arrows and its taps.
  armClick(*this, "prevBtn", [this] { prevFun(); });
  armClick(*this, "nextBtn", [this] { nextFun(); });
  if (auto grid = clipNamed("TotalLevel")) {
    grid->gotoAndStop(Fframe);
    setUpPage(Fframe);
    checkfun();
    grid->removeEventListeners(events::kClick);
    grid->addEventListener(events::kClick, [this](Event& e) { fun(e); });
  }
  if (auto heading = clipNamed("gameselection")) relabel(heading);
  // 9. The play button opens the play panel (on press).
  if (auto play = clipNamed("playbtn")) {
    relabel(play);
    play->setButtonMode(true);
    play->removeEventListeners(events::kMouseDown);
    play->addEventListener(events::kMouseDown, [this](Event&) { playfun(); });
  }
  // 10. The shell's sound button.
  if (auto mute = clipNamed("btnMute")) {
    mute->stop();
    armClick(*this, "btnMute", [this] { effectfun(); });
    sonundfun();
  }
}

// ---- the grid ----

void ShellRootMc::setUpPage(int page) {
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
    if (isCompleted(state_.sharedobj.data, n)) {
      if (auto mark = tile->childClip("Mc")) mark->gotoAndStop(2);
    }
  }
}

void ShellRootMc::nextFun() {
  auto grid = clipNamed("TotalLevel");
  if (!grid || grid->currentFrame() >= kGridPages) return;
  grid->gotoAndStop(grid->currentFrame() + 1);
  Fframe = grid->currentFrame();
  setUpPage(Fframe);
  checkfun();
}

void ShellRootMc::prevFun() {
  auto grid = clipNamed("TotalLevel");
  if (!grid || grid->currentFrame() <= 1) return;
  grid->gotoAndStop(grid->currentFrame() - 1);
  Fframe = grid->currentFrame();
  setUpPage(Fframe);
  checkfun();
}

void ShellRootMc::checkfun() {
  if (auto prev = clipNamed("prevBtn")) prev->setVisible(Fframe != 1);
  if (auto next = clipNamed("nextBtn")) next->setVisible(Fframe != kGridPages);
}

void ShellRootMc::fun(Event& e) {
  auto grid = clipNamed("TotalLevel");
  if (!grid || e.target == nullptr || e.target == grid.get()) return;
  // The tile is the grid's child on the way up from whatever was hit.
  DisplayObject* tile = e.target;
  while (tile->parent() != nullptr && tile->parent() != grid.get()) tile = tile->parent();
  if (tile->parent() != grid.get()) return;
  std::optional<int> n = tileNumber(tile->name());
  if (!n) return;
  state_.ssst = *n;
  if (*n > kGameCount || *n < 1) return;
  urlstr = packageAddress(*n);
  gotoAndStop(currentFrame() + 1);
}

void ShellRootMc::Calc_total_levels() {
  state_.levels_completed_totally = shell::Calc_total_levels(state_.sharedobj.data);
}

std::string ShellRootMc::packageAddress(int n) const {
  if (context_.settings == nullptr) return {};
  if (n <= kLastShippedGame) {
    return (shippedPackagesDir(*context_.settings, context_.programDir) / packageFileName(n)).string();
  }
  return remotePackageAddress(*context_.settings, n);
}

// ---- the sound button ----

void ShellRootMc::sonundfun() {
  if (auto mute = clipNamed("btnMute")) mute->gotoAndStop(state_.effectsoundoff ? 1 : 2);
}

void ShellRootMc::effectfun() {
  auto mute = clipNamed("btnMute");
  if (!mute) return;
  if (mute->currentFrame() == 1) {
    mute->gotoAndStop(2);
    state_.effectsoundoff = false;
  } else {
    mute->gotoAndStop(1);
    state_.effectsoundoff = true;
  }
  state_.sharedobj3.set("effectsoundoff", state_.effectsoundoff);
  storeData1();
}

// ---- the play panel (frame 6) ----

void ShellRootMc::playfun() {
  gotoAndStop(kPlayPanelFrame);
  if (auto panel = clipNamed("playpanel")) panel->gotoAndPlay(2);
}

void ShellRootMc::playPanelEntry() {
  if (auto skip = clipNamed("skipbtn")) {
    relabel(skip);
    skip->setButtonMode(true);
    skip->setMouseChildren(false);
    skip->removeEventListeners(events::kMouseDown);
    skip->addEventListener(events::kMouseDown, [this](Event&) { skipfun(); });
  }
  if (auto panel = clipNamed("playpanel")) {
    panel->stop();
    MovieClip* p = panel.get();
    panel->addFrameScript(kPlayPanelEnd, [this, p] {
      std::shared_ptr<DisplayObject> keep = p->shared();
      p->stop();
      gotoAndStop("gameselection");
    });
  }
}

void ShellRootMc::skipfun() {
  if (auto panel = clipNamed("playpanel")) panel->stop();
  gotoAndStop("gameselection");
}

}  // namespace vr::shell
