/*
 * Drives the program through its control channel and its window through xdotool. A command goes
 * out as one line and ask() waits for one line back; the wait functions build on it by alternating
 * frames and property reads until a value shows. The program and xdotool get the same environment
 * from env(), so both reach the same private display. Failures come back as text or as non-fatal
 * test failures, which leaves the calling test to decide whether to go on.
 */
#include "tests/window/window_fixture.h"

#include <filesystem>

namespace vr::testing {

// Takes the text up to the next quote: {"ok":true,"output":"Taps: 1"} gives Taps: 1. A reply
// without an output gives "".
std::string outputOf(const std::string& reply) {
  const std::string key = "\"output\":\"";
  std::size_t at = reply.find(key);
  if (at == std::string::npos) return "";
  std::size_t end = reply.find('"', at + key.size());
  return reply.substr(at + key.size(), end - at - key.size());
}

// Waits up to 30 seconds. On a timeout the diagnosis takes the place of the reply, so a test that
// prints the reply also prints the cause.
std::string ControlledApp::ask(const std::string& command) {
  app_.write(command + "\n");
  std::string reply;
  if (app_.readLine(reply, 30000)) return reply;
  return "(no reply to " + command + ")\n" + diagnosis();
}

// Runs a frame before each read. The text starts out empty, so expecting "" returns at once
// without asking the program.
std::string ControlledApp::waitForText(const std::string& path, const std::string& expected) {
  std::string text;
  for (int i = 0; i < 100 && text != expected; ++i) {
    ask("frames 1");
    text = outputOf(ask("get " + path + " text"));
  }
  return text;
}

// Reads before running frames, so a value that already shows costs none. The defaults allow 200 *
// 6 = 1200 frames.
std::string ControlledApp::waitFor(const std::string& path, const std::string& property, const std::string& expected,
                                   int tries, int frames) {
  std::string value;
  for (int i = 0; i < tries; ++i) {
    value = outputOf(ask("get " + path + " " + property));
    if (value == expected) break;
    ask("frames " + std::to_string(frames));
  }
  return value;
}

std::string ControlledApp::diagnosis() {
  std::string text = "error output:\n" + app_.errorSoFar();
  if (std::filesystem::exists("/usr/bin/gdb")) {
    // gdb attaches to the running process, so this must come before the program is ended.
    ProcessResult bt = runProcess({"/usr/bin/gdb", "-p", std::to_string(app_.pid()), "-batch", "-nx", "-ex",
                                   "thread apply all bt"},
                                  "", {}, 60000);
    text += "\nthreads:\n" + bt.out + bt.err;
  }
  return text;
}

// Skipping in SetUp keeps the test body from running, so a machine without these tools reports a
// skip, not a failure.
void WindowTest::SetUp() {
  if (!std::filesystem::exists("/usr/bin/xdotool")) GTEST_SKIP() << "xdotool is not installed";
  if (!xvfb.running()) GTEST_SKIP() << xvfb.error();
}

std::vector<std::string> WindowTest::env() const {
  // The software renderer keeps the system's GL driver out of the test (it is slow
  // to load and is unloaded before the leak check, leaving reports nobody can read).
  return {"DISPLAY=" + xvfb.display(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
          "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0", "XAUTHORITY=/dev/null",
          "LSAN_OPTIONS=suppressions=" VR_LSAN_SUPP};
}

ProcessResult WindowTest::xdotool(std::vector<std::string> args) {
  args.insert(args.begin(), "/usr/bin/xdotool");
  return runProcess(args, "", env(), 20000);
}

// The frames come first so that the program is up and answering before the search. ADD_FAILURE is
// used because a function that returns a value can't use the fatal ASSERT macros.
std::string WindowTest::windowOf(ControlledApp& app) {
  std::string ready = app.ask("frames 2");
  if (ready != R"({"ok":true})") {
    ADD_FAILURE() << ready;
    return "";
  }
  // --sync waits for a match, bounded by the 20 seconds in xdotool(). The search prints one id per
  // line; the first is taken.
  ProcessResult found = xdotool({"search", "--sync", "--name", "^Vorarevir$"});
  if (found.status != 0) ADD_FAILURE() << found.err;
  return found.out.substr(0, found.out.find('\n'));
}

}  // namespace vr::testing
