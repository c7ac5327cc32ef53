/*
 * Keeps the `effectsoundoff` field, its settings key and the button's frame together; both ways of
 * switching end in storeData1, which writes the settings file.
 */
#include "shell/root/sound_button.h"

#include "shell/clips/popups.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

void SoundButton::arm() {
  if (auto mute = clipNamed("btnMute")) {
    mute->stop();
    armClick(root(), "btnMute", [this] { effectfun(); });
    sonundfun();
  }
}

void SoundButton::sonundfun() {
  if (auto mute = clipNamed("btnMute")) mute->gotoAndStop(st().effectsoundoff ? 1 : 2);
}

void SoundButton::effectfun() {
  auto mute = clipNamed("btnMute");
  if (!mute) return;
  // The frame showing decides the new value, not the field, so `sonundfun` must have set the frame
  // beforehand.
  if (mute->currentFrame() == 1) {
    mute->gotoAndStop(2);
    st().effectsoundoff = false;
  } else {
    mute->gotoAndStop(1);
    st().effectsoundoff = true;
  }
  st().sharedobj3.set("effectsoundoff", st().effectsoundoff);
  storeData1();
}

void SoundButton::mutefun() {
  st().effectsoundoff = !st().effectsoundoff;
  st().sharedobj3.set("effectsoundoff", st().effectsoundoff);
  storeData1();
}

}  // namespace vr::shell
