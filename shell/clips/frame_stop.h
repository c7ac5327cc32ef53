// `FrameStopMc`: a clip that rests on its frame 1 until code moves it (buttons,
// panels, tiles, marks: clips whose frames are states, not an animation).
#pragma once

#include "platform/display/movie_clip.h"

namespace vr::shell {

class FrameStopMc : public MovieClip {
 public:
  void init() override;
};

}  // namespace vr::shell
