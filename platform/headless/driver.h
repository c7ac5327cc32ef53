// Runs script commands against the running app: the steps go through the same entry
// points as a player's input (the stage's pointer and key input, the life cycle), and
// time passes through the program's frame loop.
#pragma once

#include <string>

#include "platform/headless/script_command.h"
#include "platform/headless/service_registry.h"
#include "platform/value/value.h"

namespace vr {
class DisplayObject;
class Runtime;
}  // namespace vr

namespace vr::headless {

// The program as the driver sees it.
class DriverTarget {
 public:
  virtual ~DriverTarget() = default;
  virtual Runtime& runtime() = 0;
  // The root that paths start from; null while there is none.
  virtual DisplayObject* root() = 0;
  // Lets `ms` of the program's time pass / exactly `frames` frame ticks happen, with
  // input, web transfers and drawing as the loop does them.
  virtual void runFor(double ms) = 0;
  virtual void runFrames(int frames) = 0;
  // Moves the wall clock by `seconds` (forward or back).
  virtual void moveWallClock(double seconds) = 0;
  // The user-idle notice, as the platform sends it after the idle threshold.
  virtual void userIdle() = 0;
  // Draws the stage and writes it as a PNG file; false with a reason on failure.
  virtual bool saveShot(const std::string& path, std::string& error) = 0;
  virtual Value settingsObject() = 0;
  virtual const ServiceRegistry& services() = 0;
};

struct StepResult {
  bool ok = true;
  bool quit = false;
  std::string output;  // what the step prints (may hold several lines, no final newline)
  std::string error;   // "line N: ..." when !ok
};

class Driver {
 public:
  explicit Driver(DriverTarget& target) : target_(target) {}
  StepResult run(const Command& command);

  // Steps of a drag between its press and its release.
  static constexpr int kDragSteps = 5;

 private:
  DriverTarget& target_;
};

// A property value as get prints it and expect compares it: true/false, numbers in
// their shortest exact form (whole numbers without a decimal point), texts as they are.
std::string formatProperty(const Value& value);
// Whether `actual` matches the text `expected`: numbers compare as numbers (within a
// millionth), everything else as text.
bool propertyMatches(const Value& actual, const std::string& expected);

}  // namespace vr::headless
