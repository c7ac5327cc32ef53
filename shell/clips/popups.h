// The shell's small pop-ups that look after themselves.
//   NoticePopupMc   first frame: hides itself and arms `btnClose`, which hides it
//   WarningPopupMc  the offline notice: frame 1 stops, hides, arms `btnClose`;
//                   frame 2 goes back to frame 1
//   LoginPopupMc    the sign-in notice: frame 1 arms `loginBtn` (sign in) and `clbtn`
//                   (close) and hides it; frame 2 only goes back to frame 1
#pragma once

#include "platform/display/movie_clip.h"

namespace vr::shell {

class NoticePopupMc : public MovieClip {
 public:
  void init() override;
};

class WarningPopupMc : public MovieClip {
 public:
  void init() override;
};

class LoginPopupMc : public MovieClip {
 public:
  void init() override;
};

// Arms a click on `parent`'s child `name` (replacing earlier click listeners) with a
// hand cursor. False when there is no such child.
bool armClick(DisplayObjectContainer& parent, std::string_view name, std::function<void()> action);

}  // namespace vr::shell
