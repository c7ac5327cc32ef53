// One run of the program: the build settings, the private storage folder, the clock
// and display runtime, sound, the web loader, the window (unless headless), the host
// and its root, and the mode: playing by hand, a script, or commands on standard input.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "app/app_host.h"
#include "app/command_line.h"
#include "platform/headless/driver.h"
#include "platform/window/input_sink.h"

namespace vr {
class Canvas;
class Clock;
}  // namespace vr

namespace vr::app {

class AdjustableClock;
class FrameLoop;

// Exit statuses of the program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;  // a step failed, or the app could not start
inline constexpr int kExitUsage = 2;   // a bad command line or script

class AppSession final : public window::InputSink, public headless::DriverTarget {
 public:
  // `out` and `err` take the program's output (standard output and error in main).
  AppSession(Options options, AppHost& host, std::FILE* out = stdout, std::FILE* err = stderr);
  ~AppSession() override;
  AppSession(const AppSession&) = delete;
  AppSession& operator=(const AppSession&) = delete;

  // Runs the program to its end and returns its exit status.
  int run();

  // ---- window::InputSink ----
  void pointerDown(Point stage) override;
  void pointerMove(Point stage) override;
  void pointerUp(Point stage) override;
  void pointerLeave() override;
  void backKey() override;
  void enterKey() override;
  void backspaceKey() override;
  void textInput(const std::string& utf8) override;
  void deactivate() override;
  void activate() override;
  void quit() override;

  // ---- headless::DriverTarget ----
  Runtime& runtime() override;
  DisplayObject* root() override;
  void runFor(double ms) override;
  void runFrames(int frames) override;
  void moveWallClock(double seconds) override;
  void userIdle() override;
  bool saveShot(const std::string& path, std::string& error) override;
  Value settingsObject() override;
  const headless::ServiceRegistry& services() override;

 private:
  struct Parts;
  int setUp();
  int runScript();
  int runControl();
  int playByHand();
  void readControlInput();
  std::string controlReply(const headless::StepResult& r) const;
  void print(const std::string& text) const;
  void printError(const std::string& text) const;

  Options options_;
  AppHost& host_;
  std::FILE* out_;
  std::FILE* err_;
  std::unique_ptr<Parts> parts_;
  std::deque<std::string> controlLines_;
  std::string controlBuffer_;
  bool controlEof_ = false;
};

}  // namespace vr::app
