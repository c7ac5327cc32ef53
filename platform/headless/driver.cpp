/*
 * Carries out one parsed command at a time on the running program and reports the outcome in a
 * StepResult. Paths are resolved from the current root at each command, so no instance is held
 * from one step to the next. Pointer commands turn an instance into a stage point and send that
 * point to the Stage. Reading commands share one property lookup and one formatter, so get prints
 * the same text that a failed expect shows as the actual value. The code relies on the parser for
 * the number of arguments and indexes them without checking.
 */
#include "platform/headless/driver.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "platform/display/container.h"
#include "platform/display/display_object.h"
#include "platform/display/events.h"
#include "platform/display/display_property.h"
#include "platform/display/path_lookup.h"
#include "platform/display/runtime.h"
#include "platform/display/stage.h"
#include "platform/json/value_json.h"

namespace vr::headless {
namespace {

// NaN and the infinities are taken out first because the integer cast below is undefined for them.
// Whole numbers under 1e15 fit a long long and lose their point: 5.0 gives "5" and -0.0 gives "0".
// Other values get the shortest digits that read back as the same double, such as "0.1".
std::string formatNumber(double d) {
  if (std::isnan(d)) return "NaN";
  if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
  if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
  return ec == std::errc() ? std::string(buf, end) : std::to_string(d);
}

// The whole text must be a number, so "12px" and an empty text fail. from_chars accepts no leading
// plus, which is why one is skipped first. It does read "NaN", so a script can expect that value.
bool parseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  const char* first = s.data();
  if (*first == '+') ++first;
  auto [end, ec] = std::from_chars(first, s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// The display properties, and two of the driver's own for tools that touch the stage
// from outside (a window test's clicks): `stageBounds` ("x,y,width,height" of the
// bounds on the stage) and `stageCenter` ("x,y", where tap touches; the root's are
// those of its own bounds, while tap touches the root on the stage's box).
Value driverProperty(DisplayObject& obj, const std::string& property) {
  // Both names are answered before displayProperty is asked. The result is a text, so expect
  // compares it character by character: bounds of 10,20,100,40 give the centre "60,40", with no
  // blank after the comma.
  if (property == "stageBounds" || property == "stageCenter") {
    Rect b = obj.getBounds();
    if (property == "stageCenter") return formatNumber(b.x + b.w / 2) + "," + formatNumber(b.y + b.h / 2);
    return formatNumber(b.x) + "," + formatNumber(b.y) + "," + formatNumber(b.w) + "," + formatNumber(b.h);
  }
  return displayProperty(obj, property);
}

}  // namespace

std::string formatProperty(const Value& v) {
  switch (v.type()) {
    case Value::Type::Undefined:
      return "undefined";
    case Value::Type::Null:
      return "null";
    case Value::Type::Boolean:
      return v.asBool() ? "true" : "false";
    case Value::Type::Integer:
      return std::to_string(v.asInteger());
    case Value::Type::Double:
      return formatNumber(v.asDouble());
    case Value::Type::String:
      return v.asString();
    default:
      return toJsonText(v);
  }
}

// The type of the actual value picks the comparison: an expected "1.0" matches the number 1 but
// not the string "1".
bool propertyMatches(const Value& actual, const std::string& expected) {
  if (actual.isNumber()) {
    double want = 0;
    if (!parseNumber(expected, want)) return false;
    double got = actual.toNumber();
    // NaN compares unequal to everything, itself included, so the difference below could not match
    // it.
    if (std::isnan(got) || std::isnan(want)) return std::isnan(got) && std::isnan(want);
    // The allowance grows with the expected value but never falls below 1e-6: it is 0.002 around
    // 2000 and 0.000001 around 0.5.
    return std::fabs(got - want) <= 1e-6 * std::max(1.0, std::fabs(want));
  }
  return formatProperty(actual) == expected;
}

StepResult Driver::run(const Command& c) {
  StepResult r;
  std::string where = "line " + std::to_string(c.line) + ": ";
  // Fills in the step's shared result and returns a copy, so a case can end with a single return.
  // Effects the step has already had are not undone.
  auto fail = [&](const std::string& why) {
    r.ok = false;
    r.error = where + why;
    return r;
  };

  // The instance a path names, or null with the reason in `why`.
  auto lookUp = [&](const std::string& path, std::string& why) -> DisplayObject* {
    DisplayObject* root = target_.root();
    if (root == nullptr) {
      why = "there is no root to look " + quoted(path) + " up in";
      return nullptr;
    }
    DisplayObject* obj = findByPath(*root, path);
    if (obj == nullptr) why = "no instance " + quoted(path);
    return obj;
  };
  // The stage point a player would touch to hit the instance: the point (fx, fy) of
  // its bounds on the stage, the centre by default. The root is touched on the stage's
  // own box: its bounds take in what lies off the stage (a game's inventory column
  // runs far below it), so fractions of them would land elsewhere on every screen.
  auto touchPoint = [&](const std::string& path, Point& at, std::string& why, double fx = 0.5,
                        double fy = 0.5) -> bool {
    // The path "." needs no lookup, so the stage can be touched even while there is no root. By
    // default that point is 400, 240.
    Rect b{0, 0, Stage::kWidth, Stage::kHeight};
    if (path != ".") {
      DisplayObject* obj = lookUp(path, why);
      if (obj == nullptr) return false;
      if (!obj->displayed()) {
        why = "instance " + quoted(path) + " is not displayed";
        return false;
      }
      b = obj->getBounds();
      if (b.empty()) {
        why = "instance " + quoted(path) + " has no size to touch";
        return false;
      }
    }
    // A box at 100, 50 of size 200 by 40, touched at 0.25 0.5, gives the point 150, 70.
    at = {b.x + b.w * fx, b.y + b.h * fy};
    // The edges count as inside, so "at 1 1" on "." is accepted at 800, 480.
    if (at.x < 0 || at.y < 0 || at.x > Stage::kWidth || at.y > Stage::kHeight) {
      why = "instance " + quoted(path) + " lies outside the stage (the point touched is at " + formatNumber(at.x) + ", " +
            formatNumber(at.y) + ")";
      return false;
    }
    return true;
  };

  Stage& stage = target_.runtime().stage();
  std::string why;
  switch (c.op) {
    case Op::Tap:
    case Op::Press:
    case Op::Release: {
      Point at;
      if (!touchPoint(c.args[0], at, why, c.atX, c.atY)) return fail(why);
      // The move comes first so that the pointer is already at the point when the button changes.
      // A tap then sends both down and up, while a press leaves the button down for a later
      // release.
      stage.pointerMove(at);
      if (c.op != Op::Release) stage.pointerDown(at);
      if (c.op != Op::Press) stage.pointerUp(at);
      break;
    }
    case Op::Move: {
      // One motion of the mouse, as a window reports it.
      Point at;
      if (!touchPoint(c.args[0], at, why, c.atX, c.atY)) return fail(why);
      stage.pointerMove(at);
      break;
    }
    case Op::Drag: {
      Point from, to;
      if (!touchPoint(c.args[0], from, why)) return fail(why);
      std::string toWhy;
      // Both ends are worked out before the press, so a bad path fails without any pointer event.
      // The drop point stays fixed from here on, even if the destination moves during the drag.
      DisplayObject* dest = lookUp(c.args[1], toWhy);
      if (dest == nullptr) return fail(toWhy);
      Rect b = dest->getBounds();
      if (!dest->displayed() || b.empty()) return fail("instance " + quoted(c.args[1]) + " is not displayed");
      to = {b.x + b.w / 2, b.y + b.h / 2};
      stage.pointerMove(from);
      stage.pointerDown(from);
      for (int i = 1; i <= kDragSteps; ++i) {
        // A frame runs before each move, so the program's own code gets time while the button is
        // held. From x 0 to x 100 the moves go to 20, 40, 60, 80 and 100; the last has t = 1, so
        // the pointer has arrived before the release.
        target_.runFrames(1);
        double t = static_cast<double>(i) / kDragSteps;
        stage.pointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      }
      stage.pointerUp(to);
      break;
    }
    case Op::Key:
      stage.keyDown(c.key == KeyName::Back ? keys::kBack : keys::kEnter, c.key == KeyName::Enter ? 13 : 0);
      break;
    case Op::Type:
      stage.textInput(c.args[0]);
      break;
    case Op::Wait:
      target_.runFor(static_cast<double>(c.count));
      break;
    case Op::Frames:
      // The cast to int loses nothing, since the parser caps the count at 14,515,200.
      target_.runFrames(static_cast<int>(c.count));
      break;
    case Op::Idle:
      if (target_.runtime().lifecycle().idleThreshold() <= 0)
        return fail("idle: the app set no idle threshold, so the platform sends no user-idle notice");
      target_.userIdle();
      break;
    case Op::Background:
      target_.runtime().lifecycle().deactivate();
      break;
    case Op::Foreground:
      target_.runtime().lifecycle().activate();
      break;
    case Op::Clock:
      target_.moveWallClock(c.seconds);
      break;
    case Op::Shot:
      if (!target_.saveShot(c.args[0], why)) return fail("shot " + quoted(c.args[0]) + ": " + why);
      break;
    case Op::Get:
    case Op::Expect: {
      DisplayObject* obj = lookUp(c.args[0], why);
      if (obj == nullptr) return fail(why);
      Value v = driverProperty(*obj, c.args[1]);
      // Undefined is taken to mean that the property does not exist. A property that is null
      // passes and prints as "null".
      if (v.isUndefined() && c.args[1] != "undefined")
        return fail("instance " + quoted(c.args[0]) + " has no property " + quoted(c.args[1]));
      if (c.op == Op::Get) {
        r.output = formatProperty(v);
      } else if (!propertyMatches(v, c.args[2])) {
        return fail("expect " + c.args[0] + " " + c.args[1] + ": expected " + quoted(c.args[2]) + ", actual " +
                    quoted(formatProperty(v)));
      }
      break;
    }
    case Op::Tree: {
      DisplayObject* obj = lookUp(c.args[0], why);
      if (obj == nullptr) return fail(why);
      r.output = describeTree(*obj);
      while (!r.output.empty() && r.output.back() == '\n') r.output.pop_back();
      break;
    }
    case Op::Settings:
      r.output = toJsonText(target_.settingsObject());
      break;
    case Op::Service: {
      // The parser guarantees NAME and EVENT, so skipping two words is in range; with no further
      // words the list is empty.
      std::vector<std::string> args(c.args.begin() + 2, c.args.end());
      ServiceReply reply = target_.services().call(c.args[0], c.args[1], args);
      if (!reply.ok) return fail("service " + c.args[0] + " " + c.args[1] + ": " + reply.error);
      r.output = reply.output;
      break;
    }
    case Op::Quit:
      // Only raises the flag; ending the run is left to the caller.
      r.quit = true;
      break;
  }
  return r;
}

}  // namespace vr::headless
