// The daily gift of the earn-coins panel: a ready gift box opens with an animation
// that shows the amount drawn (50, 75 or 100 coins), the coins are added, and a
// countdown of 86401 seconds on the wall clock starts from a start time kept in the
// settings; when it reaches zero the next gift is ready. The countdown is looked at and
// shown only while the panel is open: a 1-second interval ticks it there, and nothing
// ticks while the panel is closed (its next opening computes the countdown again from
// the stored start time, so no time is lost).
#pragma once

#include <memory>

#include "platform/time/timers.h"
#include "shell/gift/gift_draw.h"
#include "shell/root/shell_part.h"

namespace vr::shell {

class DailyGift : ShellPart {
 public:
  explicit DailyGift(ShellRootMc& root) : ShellPart(root) {}

  // `GidT2T`: the countdown's 1-second interval (0: none runs).
  TimerId GidT2T() const { return GidT2T_; }

  // Game selection's entry: no amount drawn yet (`GetId` 0).
  void selectionEntered() { GetId_ = 0; }
  // A press on the panel's gift box: a ready gift opens, a waiting one shows the notice
  // `mcGiftNotFound`, one that is opening takes no press.
  void giftBoxPressed();
  // The panel closes: the countdown stops and the notice hides, so that it does not
  // cover the box when the panel opens again.
  void panelClosed();

  void Gifttimer();
  // One tick of the countdown (at once and every second).
  void GiftTimerTick();
  void stopGiftTimer();
  void doGiftBoxAction();
  void openGift();
  void boxcoiFin();
  void FinboxFun();
  void getCoinFromGiftBox(double amount);
  // The earn-coins panel's gift box (null off game selection).
  std::shared_ptr<MovieClip> giftBox() const;

 private:
  TimerId GidT2T_ = 0;
  double randNo1_ = 0;  // the amount of the gift being opened
  double GetId_ = 0;    // the frame of the amount display: 1 = 50, 2 = 75, 3 = 100
  std::unique_ptr<GiftRandom> random_;

  // Whether the earn-coins panel is open on the screen.
  bool panelShown() const;
};

}  // namespace vr::shell
