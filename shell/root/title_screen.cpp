// Frame 2 of the root, "title": the start button and the promotion parts.
#include "shell/clips/popups.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

void ShellRootMc::titleEntry() {
  // 1. The out-now button shows only with a cached icon (the alert's Part); its
  //    caption follows the language.
  if (auto outNow = clipNamed("outNow_btn")) {
    outNow->setVisible(false);
    outNow->setButtonMode(true);
    outNow->removeEventListeners(events::kMouseDown);
    outNow->addEventListener(events::kMouseDown, [this](Event&) { out_btn_fun(StoreButton::OutNow); });
    if (Value cached = state_.sharedobj3.get("encoded1"); cached.isString()) {
      state_.encoded1 = cached.asString();
      retriveImge();
    }
    relabel(outNow->childClip("tz"));
  }
  // 2. The start button.
  if (auto button = clipNamed("title_btn")) {
    relabel(button);
    button->setButtonMode(true);
    button->setMouseChildren(false);
    armClick(*this, "title_btn", [this] { title_fun(); });
  }
  // 3. The recommended-games panel, set up and hidden.
  setUpTitlePromotion();
}

void ShellRootMc::title_fun() { gotoAndStop(state_.LangEnter ? "gameselection" : "lang"); }

}  // namespace vr::shell
