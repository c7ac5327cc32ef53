// The program in a real window on a private X server: a click sent with xdotool at
// the button's position in the stretched window reaches the button, also after the
// window was resized, and the program's own screenshot shows the result.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "tests/window/window_fixture.h"

namespace vr::testing {
namespace {

using ::testing::HasSubstr;

// The "x,y" of a stageCenter reply.
bool centreOf(const std::string& reply, double& x, double& y) {
  std::string xy = outputOf(reply);
  std::size_t comma = xy.find(',');
  if (comma == std::string::npos) return false;
  x = std::stod(xy.substr(0, comma));
  y = std::stod(xy.substr(comma + 1));
  return true;
}

TEST_F(WindowTest, AClickAtTheScaledPositionReachesTheButton) {
  ControlledApp app({VR_PROGRAM, "--control", "--data-dir", dir.file("data"), "--set", "window.width=1200", "--set",
                      "window.height=600"},
                     env());
  ASSERT_TRUE(app.started());
  std::string reply;
  auto ask = [&](const std::string& command) { return reply = app.ask(command); };
  std::string window = windowOf(app);
  ASSERT_FALSE(window.empty());

  // The button's centre on the stage, from the program itself.
  double cx = 0, cy = 0;
  ASSERT_TRUE(centreOf(ask("get tapButton stageCenter"), cx, cy)) << reply;

  // Clicks at the centre in window pixels, then waits for the program to see it.
  auto clickAndWait = [&](double scaleX, double scaleY, const std::string& expected) {
    std::string wx = std::to_string(static_cast<int>(std::lround(cx * scaleX)));
    std::string wy = std::to_string(static_cast<int>(std::lround(cy * scaleY)));
    ProcessResult click = xdotool({"mousemove", "--window", window, wx, wy, "click", "1"});
    EXPECT_EQ(click.status, 0) << click.err;
    EXPECT_EQ(app.waitForText("counter", expected), expected);
  };
  // 1200 x 600 stretches the stage by 1.5 across and 1.25 down.
  clickAndWait(1.5, 1.25, "Taps: 1");

  // A click where the button would be without the stretch misses it.
  {
    ProcessResult miss = xdotool({"mousemove", "--window", window, "180", "120", "click", "1"});
    EXPECT_EQ(miss.status, 0) << miss.err;
    ask("frames 3");
    EXPECT_EQ(outputOf(ask("get counter text")), "Taps: 1");
  }

  // Resized to 400 x 480, the stage is squeezed to half its width.
  ProcessResult resize = xdotool({"windowsize", "--sync", window, "400", "480"});
  ASSERT_EQ(resize.status, 0) << resize.err;
  ask("frames 3");
  clickAndWait(0.5, 1.0, "Taps: 2");

  std::string png = dir.file("window.png");
  EXPECT_EQ(ask("shot " + png), R"({"ok":true})");
  EXPECT_TRUE(std::filesystem::exists(png));
  if (const char* keep = std::getenv("VR_KEEP_SHOTS")) std::filesystem::copy_file(png, std::string(keep) + "/window.png",
                                                                                  std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(ask("quit"), R"({"ok":true,"quit":true})");
  ProcessResult r = app.finish(20000);
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(WindowTest, HidingTheWindowDeactivatesAndShowingItActivates) {
  ControlledApp app({VR_PROGRAM, "--control", "--data-dir", dir.file("data")}, env());
  ASSERT_TRUE(app.started());
  std::string window = windowOf(app);
  ASSERT_FALSE(window.empty());

  ASSERT_EQ(xdotool({"windowunmap", "--sync", window}).status, 0);
  EXPECT_EQ(app.waitForText("lifeText", "paused (in the background)"), "paused (in the background)");
  ASSERT_EQ(xdotool({"windowmap", "--sync", window}).status, 0);
  EXPECT_EQ(app.waitForText("lifeText", "playing"), "playing");

  EXPECT_EQ(app.ask("quit"), R"({"ok":true,"quit":true})");
  EXPECT_EQ(app.finish(20000).status, 0);
}

TEST_F(WindowTest, TypingEnterAndEscapeReachTheApp) {
  ControlledApp app({VR_PROGRAM, "--control", "--data-dir", dir.file("data")}, env());
  ASSERT_TRUE(app.started());
  std::string reply;
  auto ask = [&](const std::string& command) { return reply = app.ask(command); };
  std::string window = windowOf(app);
  ASSERT_FALSE(window.empty());

  // A click gives the input field the keyboard focus; text input follows it. Keys go
  // through the X server (XTEST) to the window under the pointer, as a player types.
  double cx = 0, cy = 0;
  ASSERT_TRUE(centreOf(ask("get nameField stageCenter"), cx, cy)) << reply;
  std::string wx = std::to_string(std::lround(cx)), wy = std::to_string(std::lround(cy));
  ASSERT_EQ(xdotool({"mousemove", "--window", window, wx, wy, "click", "1"}).status, 0);
  ask("frames 2");
  ASSERT_EQ(xdotool({"type", "Ada"}).status, 0);
  EXPECT_EQ(app.waitForText("nameField", "Ada"), "Ada");
  ASSERT_EQ(xdotool({"key", "Return"}).status, 0);
  EXPECT_EQ(app.waitForText("echo", "Hello, Ada!"), "Hello, Ada!");
  ASSERT_EQ(xdotool({"key", "Escape"}).status, 0);
  EXPECT_EQ(app.waitForText("backCount", "Back: 1"), "Back: 1");

  EXPECT_EQ(ask("quit"), R"({"ok":true,"quit":true})");
  EXPECT_EQ(app.finish(20000).status, 0);
}

TEST_F(WindowTest, AScriptRunsInTheWindowAndEndsWithQuit) {
  std::string png = dir.file("script.png");
  std::string script = dir.write("s.vrs", "frames 3\ntap tapButton\nexpect counter text Taps: 1\nshot " + png + "\nquit\n");
  ProcessResult r = runProcess({VR_PROGRAM, "--data-dir", dir.file("data"), "--script", script}, "", env(), 60000);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(png));
}

#ifdef VR_SHELL_PROGRAM
// SDL's default renderer (OpenGL) needs other window flags than the window was made
// with, and SDL re-creates the window for it: the hide and show of that must not reach
// the app as a trip to the background, which would open the shell's pause pop-up on
// every start. The real program, with the default renderer.
TEST_F(WindowTest, TheShellStartsWithoutItsPausePopUp) {
  std::string script = dir.write("s.vrs", "frames 3\nexpect popupMc visible false\nquit\n");
  std::vector<std::string> vars = {"DISPLAY=" + xvfb.display(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                   "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION", "XAUTHORITY=/dev/null",
                                   // The GL driver's own allocations are no leaks of ours.
                                   "LSAN_OPTIONS=detect_leaks=0"};
  ProcessResult r = runProcess({VR_SHELL_PROGRAM, "--data-dir", dir.file("data"), "--script", script}, "", vars, 60000);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.status, 0) << r.err;
}
#endif

// With no session bus, the window system's libraries would autolaunch one by running
// dbus-launch from a forked copy of the program, and wait for its answer. Here a
// dbus-launch that never answers stands first on the path: the program must start
// and end without calling it.
TEST_F(WindowTest, AMissingSessionBusIsNotAutolaunched) {
  std::string marker = dir.file("dbus-launch-ran");
  std::filesystem::create_directories(dir.file("bin"));
  std::string fake = dir.write("bin/dbus-launch", "#!/bin/sh\ntouch '" + marker + "'\nexec sleep 60\n");
  std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
  std::string script = dir.write("s.vrs", "frames 2\nquit\n");
  std::vector<std::string> vars = env();
  vars.push_back("PATH=" + dir.file("bin") + ":" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"));
  vars.push_back("DBUS_SESSION_BUS_ADDRESS");
  vars.push_back("XDG_RUNTIME_DIR");
  ProcessResult r = runProcess({VR_PROGRAM, "--data-dir", dir.file("data"), "--script", script}, "", vars, 30000);
  EXPECT_FALSE(r.timedOut) << r.err;
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(WindowWithoutDisplay, TheProgramSaysSoInsteadOfRunningUnseen) {
  TempDir dir;
  ProcessResult r = runProcess({VR_PROGRAM, "--data-dir", dir.file("data")}, "",
                               {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR=/nonexistent",
                                "LSAN_OPTIONS=suppressions=" VR_LSAN_SUPP},
                               30000);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("no display to open a window on"));
  EXPECT_THAT(r.err, HasSubstr("--headless"));
}

}  // namespace
}  // namespace vr::testing
