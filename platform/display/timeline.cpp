/*
 * Looks up labels by name or frame with plain scans that need no sorted list; where several labels
 * match equally, the first listed wins.
 */
#include "platform/display/timeline.h"

namespace vr {

int Timeline::labelFrame(std::string_view label) const {
  for (const FrameLabel& l : labels)
    if (l.name == label) return l.frame;
  return 0;
}

std::string Timeline::labelAtOrBefore(int frame) const {
  const FrameLabel* best = nullptr;
  // With labels on frames 2 and 5, frame 4 gives the one on 2.
  for (const FrameLabel& l : labels)
    if (l.frame <= frame && (!best || l.frame > best->frame)) best = &l;
  return best ? best->name : std::string();
}

std::string Timeline::labelOn(int frame) const {
  for (const FrameLabel& l : labels)
    if (l.frame == frame) return l.name;
  return {};
}

}  // namespace vr
