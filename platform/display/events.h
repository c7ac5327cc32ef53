// Events of the display tree: their type names, the Event record handed to listeners,
// and the key codes that the program uses.
//
// Mouse events (click, mouseDown, mouseUp, mouseOver, mouseOut, mouseMove) and keyDown
// bubble: they go to the target first and then to each of its parents up to the stage,
// each listener seeing currentTarget set to the object it listens on. addedToStage,
// removedFromStage and enterFrame do not bubble: they go to each object concerned.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/graphics/geometry.h"

namespace vr {

class DisplayObject;

namespace events {
inline constexpr std::string_view kClick = "click";
inline constexpr std::string_view kMouseDown = "mouseDown";   // press
inline constexpr std::string_view kMouseUp = "mouseUp";       // release
inline constexpr std::string_view kMouseOver = "mouseOver";
inline constexpr std::string_view kMouseOut = "mouseOut";
inline constexpr std::string_view kMouseMove = "mouseMove";
// The pointer left the stage (the window); sent to the stage only.
inline constexpr std::string_view kMouseLeave = "mouseLeave";
inline constexpr std::string_view kAddedToStage = "addedToStage";
inline constexpr std::string_view kRemovedFromStage = "removedFromStage";
inline constexpr std::string_view kEnterFrame = "enterFrame";
inline constexpr std::string_view kKeyDown = "keyDown";
// The text of an input field changed by typing (sent to the field, bubbles).
inline constexpr std::string_view kChange = "change";
}  // namespace events

// Key codes of keyDown events (the usual runtime's numbering).
namespace keys {
inline constexpr int kBackspace = 8;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kBack = 16777238;  // the device's back key
}  // namespace keys

class Event {
 public:
  Event() = default;
  explicit Event(std::string_view type, bool bubbles = false) : type(type), bubbles(bubbles) {}

  std::string type;
  bool bubbles = false;
  // The object the event is about, and the object whose listener is running. Both
  // stay alive for the whole dispatch.
  DisplayObject* target = nullptr;
  DisplayObject* currentTarget = nullptr;

  // Mouse events: the pointer in stage coordinates.
  Point stagePoint;
  // keyDown: the key code (keys::...) and the character typed (0 when none).
  int keyCode = 0;
  std::uint32_t charCode = 0;

  // The pointer in the target's own coordinates.
  Point localPoint() const;

  // No further objects receive the event (the listeners of the current one still run).
  void stopPropagation() { propagationStopped_ = true; }
  // Not even the remaining listeners of the current object run.
  void stopImmediatePropagation() {
    propagationStopped_ = true;
    immediateStopped_ = true;
  }
  bool propagationStopped() const { return propagationStopped_; }
  bool immediatePropagationStopped() const { return immediateStopped_; }

 private:
  bool propagationStopped_ = false;
  bool immediateStopped_ = false;
};

using Listener = std::function<void(Event&)>;
using ListenerId = std::uint64_t;  // 0 is never a listener

}  // namespace vr
