// The device's back key and the exit panel `exit_panel`: the first press shows the
// panel over whatever screen is up, the hosted game included, the second hides it; the
// panel quits, stays, or offers one of three games of the maker, in turn at each
// showing (frames 1, 2, 3 from the start of each run).
#pragma once

#include "platform/display/events.h"
#include "shell/root/shell_part.h"

namespace vr::shell {

class BackKey : ShellPart {
 public:
  explicit BackKey(ShellRootMc& root) : ShellPart(root) {}
  ~BackKey();

  // The start-up step: the panel hidden, the press count 0, and `buttonPressed`
  // attached to the app's key events.
  void startUp();

  // `Exit_count`: back presses since the panel was last closed (0 closed, 1 shown).
  int Exit_count() const { return Exit_count_; }

  void buttonPressed(Event& e);
  void exit_viewfun();
  void quitFun1();
  void Enter_in();
  void inst_breakoff();

 private:
  int Exit_count_ = 0;
  int rate_count_ = 0;  // the promotion frame last shown (0 before the first showing)
  ListenerId listener_ = 0;
};

}  // namespace vr::shell
