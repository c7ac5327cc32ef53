// The `ClickThroughMc` family: decoration clips laid over buttons and panels that never
// take the mouse, so a tap on them reaches what lies beneath.
//   ClickThroughMc_closed   stops; mouse off for itself and its children
//   ClickThroughMc_self     mouse off for itself; stops
//   ClickThroughMc_playing  mouse off for itself; keeps playing
#pragma once

#include "platform/display/movie_clip.h"

namespace vr::shell {

class ClickThroughMc : public MovieClip {
 public:
  enum class Variant { Closed, Self, Playing };
  explicit ClickThroughMc(Variant variant) : variant_(variant) {}
  void init() override;

 private:
  Variant variant_;
};

}  // namespace vr::shell
