/*
 * Tests each object from `obj` upward with dynamic_cast; a clip under no host gets null.
 */
#include "shell/clips/clip_host.h"

#include "platform/display/container.h"

namespace vr::shell {

ClipHost* clipHostOf(DisplayObject& obj) {
  for (DisplayObject* o = &obj; o != nullptr; o = o->parent()) {
    if (auto* host = dynamic_cast<ClipHost*>(o)) return host;
  }
  return nullptr;
}

}  // namespace vr::shell
