/*
 * Arms the pop-ups' buttons and keeps the pop-ups hidden at first. Each init() stops the clip and
 * registers frame scripts; the buttons are armed in frame 1's script, through armClick().
 */
#include "shell/clips/popups.h"

#include "shell/clips/clip_host.h"

namespace vr::shell {

bool armClick(DisplayObjectContainer& parent, std::string_view name, std::function<void()> action) {
  DisplayObjectPtr target = parent.child(name);
  if (!target) return false;
  // Without this, arming again when frame 1 is re-entered would run the action twice for one
  // click.
  target->removeEventListeners(events::kClick);
  target->setButtonMode(true);
  target->addEventListener(events::kClick, [action = std::move(action)](Event&) { action(); });
  return true;
}

void NoticePopupMc::init() {
  stop();
  addFrameScript(1, [this] {
    setVisible(false);
    armClick(*this, "btnClose", [this] { setVisible(false); });
  });
}

void WarningPopupMc::init() {
  stop();
  addFrameScript(1, [this] {
    stop();
    setVisible(false);
    armClick(*this, "btnClose", [this] { setVisible(false); });
  });
  // Code that moves the clip to frame 2 sends it back to the frame whose script hides it.
  addFrameScript(2, [this] { gotoAndStop(1); });
}

void LoginPopupMc::init() {
  stop();
  addFrameScript(1, [this] {
    stop();
    armClick(*this, "loginBtn", [this] {
      if (ClipHost* host = clipHostOf(*this)) host->loginRequested();
    });
    armClick(*this, "clbtn", [this] { setVisible(false); });
    setVisible(false);
  });
  addFrameScript(2, [this] { gotoAndStop(1); });
}

}  // namespace vr::shell
