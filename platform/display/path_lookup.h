// Finding an instance by a path of names, as outside code (the headless driver, tests)
// names them:
//   "."                 the root itself
//   "a.b.c"             child "a" of the root, its child "b", its child "c"
//   "*.NAME"            the first displayed instance named NAME anywhere below the
//                       root, topmost first (the one drawn last wins)
//   "*.NAME.b"          and then its child "b"
// Null when nothing matches.
#pragma once

#include <string_view>

namespace vr {

class DisplayObject;

DisplayObject* findByPath(DisplayObject& root, std::string_view path);

// The first displayed object named `name` below `root` (not `root` itself), topmost
// first; null when none.
DisplayObject* findTopmostNamed(DisplayObject& root, std::string_view name);

}  // namespace vr
