// Reading display objects by property name, for outside code that names them in text
// (the headless driver's get, expect and tree commands, tests).
#pragma once

#include <string>
#include <string_view>

#include "platform/value/value.h"

namespace vr {

class DisplayObject;

// The value of a property by name; undefined for a name the object does not have.
// All objects: name, x, y, scaleX, scaleY, rotation, alpha, visible, width, height,
// mouseEnabled, buttonMode, useHandCursor, onStage, displayed, stageX, stageY (the
// origin on the stage). Containers: numChildren, mouseChildren. Clips: currentFrame,
// totalFrames, currentLabel, currentFrameLabel, isPlaying. Texts: text, key.
// An instance's own dynamic field (vars()) of that name comes last.
Value displayProperty(DisplayObject& obj, std::string_view property);

// One line per object below `root` (itself first), indented two spaces a level:
//   name [kind] x=.. y=.. (frame f/n "label") (hidden) "text"
// down to `maxDepth` levels (negative: all).
std::string describeTree(DisplayObject& root, int maxDepth = -1);

}  // namespace vr
