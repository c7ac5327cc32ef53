// Frames 2 to 6 of the root: each screen's script hands its parts to the concerns in
// the order the screen sets them up; the title button, the play panel and its skip
// button move the root between screens.
#include <memory>

#include "shell/clips/popups.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

// ---- frame 2, "title" ----

void ShellRootMc::titleEntry() {
  // 1. The out-now button shows only with a cached icon; its caption follows the
  //    language.
  promotion_.titleOutNowButton();
  // 2. The start button.
  if (auto button = clipNamed("title_btn")) {
    relabel(button);
    button->setButtonMode(true);
    button->setMouseChildren(false);
    armClick(*this, "title_btn", [this] { title_fun(); });
  }
  // 3. The recommended-games panel, set up and hidden.
  promotion_.setUpTitlePromotion();
}

void ShellRootMc::title_fun() { gotoAndStop(state_.LangEnter ? "gameselection" : "lang"); }

// ---- frame 3, "gameselection"; it runs on every entry, also on each return from a game ----

void ShellRootMc::gameSelectionEntry() {
  // 1. Offline shows the notice.
  services_.checkNetworkAvailable();
  // 2. The new-game panel; the first entry of an install stores that it happened.
  promotion_.newGamePanelEntry();
  // 3. The balance and the earn-coins panel.
  coins_.bindEarnCoins();
  // 4. The walkthrough addresses are build settings, read when a page is asked for.
  // 5. The follow-us pop-up and the recommended-games panel start hidden.
  promotion_.setUpSelectionPromotion();
  // 6. No address yet; the completed games are counted again.
  grid_.forgetAddress();
  grid_.Calc_total_levels();
  // 7. The leaderboard button.
  services_.armLeaderboardButton();
  // 8. The grid on the page last shown, its arrows and its taps.
  grid_.arm();
  if (auto heading = clipNamed("gameselection")) relabel(heading);
  // 9. The play button opens the play panel (on press).
  if (auto play = clipNamed("playbtn")) {
    relabel(play);
    play->setButtonMode(true);
    play->removeEventListeners(events::kMouseDown);
    play->addEventListener(events::kMouseDown, [this](Event&) { playfun(); });
  }
  // 10. The shell's sound button.
  soundButton_.arm();
}

// ---- frame 4, the game host ----

void ShellRootMc::gameHostEntry() { packageHost_.enter(); }

// ---- frame 5, "lang" ----

void ShellRootMc::languageEntry() { languages_.languageEntry(); }

// ---- frame 6, the play panel ----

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
