// What the window tests share: the program under --control in a window of a private X
// server, asked one command at a time, and xdotool to find and touch its window.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/headless/child_process.h"
#include "tests/window/xvfb_server.h"

namespace vr::testing {

// The value of a control reply {"ok":true,"output":"..."} (plain texts only).
std::string outputOf(const std::string& reply);

// The program under --control: a command line in, one reply line back. When no reply
// comes, the reply says what the program wrote to its error output and, where gdb is
// installed, where each of its threads stood, so that a hang can be read off the log.
class ControlledApp {
 public:
  ControlledApp(const std::vector<std::string>& args, const std::vector<std::string>& env) : app_(args, env) {}

  bool started() const { return app_.started(); }
  pid_t pid() const { return app_.pid(); }

  std::string ask(const std::string& command);

  // Runs frames until the text of the field at `path` is `expected` (at most 100);
  // returns the text it had last.
  std::string waitForText(const std::string& path, const std::string& expected);
  // Runs frames until `get PATH PROPERTY` prints `expected` (at most `tries` times
  // `frames` frames); returns what it printed last.
  std::string waitFor(const std::string& path, const std::string& property, const std::string& expected,
                      int tries = 200, int frames = 6);

  ProcessResult finish(int timeoutMs) { return app_.finish(timeoutMs); }

 private:
  std::string diagnosis();

  ChildProcess app_;
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;

  // The window's environment: the private display, no sound device, the software
  // renderer.
  std::vector<std::string> env() const;
  ProcessResult xdotool(std::vector<std::string> args);
  // The program's window, once it has answered its first frames ("" on failure).
  std::string windowOf(ControlledApp& app);

  XvfbServer xvfb;
  TempDir dir;
};

}  // namespace vr::testing
