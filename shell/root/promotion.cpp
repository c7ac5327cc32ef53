// Promotion of the maker's other games and the new-game alert. The screens' set-up
// steps are here in their place; the alert file, its pictures and the store links are
// filled in later.
#include "shell/clips/popups.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

void ShellRootMc::load_newgamefun1() {
  // The new-game alert file is requested here at start-up: filled in later.
}

namespace {

// The recommended-games panel of a screen: hidden with its heading and close button;
// the "more games" button opens it and the close button closes it again.
void setUpRecommended(ShellRootMc& root, const char* panel, const char* more, const char* close,
                      const char* heading) {
  auto p = root.childClip(panel), m = root.childClip(more), c = root.childClip(close), h = root.childClip(heading);
  if (!p || !m || !c || !h) return;
  p->setVisible(false);
  c->setVisible(false);
  h->setVisible(false);
  c->stop();
  // Weak references: the buttons hold these listeners, so strong ones would keep the
  // buttons alive for ever.
  auto show = [p = std::weak_ptr<MovieClip>(p), m = std::weak_ptr<MovieClip>(m), c = std::weak_ptr<MovieClip>(c),
               h = std::weak_ptr<MovieClip>(h)](bool open) {
    auto shownPanel = p.lock(), moreButton = m.lock(), closeButton = c.lock(), title = h.lock();
    if (!shownPanel || !moreButton || !closeButton || !title) return;
    shownPanel->setVisible(open);
    closeButton->setVisible(open);
    title->setVisible(open);
    moreButton->setVisible(!open);
  };
  armClick(root, more, [show] { show(true); });
  armClick(root, close, [show] { show(false); });
}

}  // namespace

void ShellRootMc::setUpTitlePromotion() {
  if (auto more = clipNamed("mcmorebtn2")) relabel(more);
  if (auto heading = clipNamed("recommendbtn2")) relabel(heading);
  setUpRecommended(*this, "panel2", "mcmorebtn2", "mcClose12", "recommendbtn2");
}

void ShellRootMc::setUpSelectionPromotion() {
  if (auto heading = clipNamed("recommendbtn")) relabel(heading);
  setUpRecommended(*this, "panel1", "mcmorebtn", "mcClose1", "recommendbtn");
}

void ShellRootMc::newGamePanelEntry() {
  auto panel = clipNamed("newGame_panel");
  if (panel) {
    panel->setVisible(false);
    relabel(panel->childClip("play_Game"));
  }
  if (!state_.newGift) {
    // The first entry of the install: no panel, and the entry is stored.
    state_.newgame_var = true;
    state_.newGift = true;
    state_.sharedobj3.set("newGift", true);
    storeData1();
  }
  // Later entries may show the new-game panel: filled in with the alert.
}

}  // namespace vr::shell
