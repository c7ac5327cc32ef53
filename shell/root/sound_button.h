// The sound effects switch `effectsoundoff` (true: sound on): the shell's own button
// `btnMute` on game selection (frame 1 on, frame 2 off) and the engine's mute button,
// which reaches it through the host member `mutefun`.
#pragma once

#include "shell/root/shell_part.h"

namespace vr::shell {

class SoundButton : ShellPart {
 public:
  explicit SoundButton(ShellRootMc& root) : ShellPart(root) {}

  // Game selection's entry: the button stops, taps go to `effectfun`, and `sonundfun`
  // sets its frame.
  void arm();
  void sonundfun();
  void effectfun();
  // The engine's mute button: flips the switch and stores it; the shell's button is
  // left as it is.
  void mutefun();
};

}  // namespace vr::shell
