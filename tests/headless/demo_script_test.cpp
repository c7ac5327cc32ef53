// The program run headless on its demo stage, end to end: scripts go in, the exit
// status, the printed values, the screenshot and the error texts come out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/headless/child_process.h"

namespace vr::testing {
namespace {

using ::testing::HasSubstr;

// The program's environment in tests: no sound device, and LeakSanitizer told about
// the process-wide caches of the system's font library (sanitizer builds).
const std::vector<std::string> kEnv = {"SDL_AUDIODRIVER=dummy", "LSAN_OPTIONS=suppressions=" VR_LSAN_SUPP};

// Googletest builds a new fixture for each test, so no test sees another's data folder. Several
// play() calls within one test do share it, along with anything the program stored there.
class DemoScript : public ::testing::Test {
 protected:
  // Runs a script headless with a data folder of its own.
  ProcessResult play(const std::string& script, std::vector<std::string> extra = {}) {
    // A second play() in the same test overwrites the script of the first, which has ended by then
    // because runProcess() waits for it.
    std::string file = dir.write("steps.vrs", script);
    std::vector<std::string> args = {VR_PROGRAM, "--headless", "--data-dir", dir.file("data"), "--script", file};
    args.insert(args.end(), extra.begin(), extra.end());
    return runProcess(args, "", kEnv);
  }
  TempDir dir;
};

TEST_F(DemoScript, ATapChangesTheCounterThroughTheNormalPointerPath) {
  // The count goes 0, 1, then 2 by way of the label, where the hint is still hidden; the third tap
  // shows it. Only the get step prints, so the output is exactly the one line "Taps: 2".
  ProcessResult r = play(
      "# two taps on the button\n"
      "expect counter text Taps: 0\n"
      "tap tapButton\n"
      "expect counter text Taps: 1\n"
      "tap *.label\n"  // the label takes no mouse: the hit goes to its button
      "get counter text\n"
      "expect hint visible false\n"
      "tap tapButton\n"
      "expect hint visible true\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Taps: 2\n");
}

TEST_F(DemoScript, AFailedExpectStopsWithStatusOneAndTheActualValue) {
  ProcessResult r = play("tap tapButton\nexpect counter text Taps: 5\nget counter text\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("line 2: expect counter text: expected \"Taps: 5\", actual \"Taps: 1\""));
  EXPECT_EQ(r.out, "");  // nothing after the failed step ran
}

TEST_F(DemoScript, StepsOnInstancesThatCannotBeTouchedFailClearly) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"tap nope\n", "line 1: no instance \"nope\""},
      {"frames 1\ntap hint\n", "line 2: instance \"hint\" is not displayed"},
      {"press *.nothing\n", "no instance \"*.nothing\""},
      {"get counter colour\n", "instance \"counter\" has no property \"colour\""},
      {"drag token nowhere\n", "no instance \"nowhere\""},
      {"service nope start\n", "unknown service \"nope\""},
  };
  for (const Case& c : cases) {
    ProcessResult r = play(c.script);
    EXPECT_EQ(r.status, 1) << c.script;
    EXPECT_THAT(r.err, HasSubstr(c.message)) << c.script;
  }
}

TEST_F(DemoScript, WaitAdvancesVirtualTimeFrameByFrame) {
  // Half a second at 24 frames a second is 12 ticks, from frame 1 to 13; 12 more pass frame 24 and
  // wrap to 1. The time played up to the first clock check is 500 ms, 12 frames (500 ms), 1000 ms,
  // 2 frames (about 83 ms) and 2000 ms, about 4.08 s in all, hence 00:00:04.
  ProcessResult r = play(
      "expect spinner currentFrame 1\n"
      "wait 500\n"  // 12 frame ticks at 24 a second
      "expect spinner currentFrame 13\n"
      "frames 12\n"  // the last frame, then it loops
      "expect spinner currentFrame 1\n"
      "tap spinner\n"  // stops it
      "wait 1000\n"
      "expect spinner currentFrame 1\n"
      "tap spinner\n"
      "frames 2\n"
      "expect spinner currentFrame 3\n"
      "wait 2000\n"
      "expect clockText text Wall clock: 2024-01-01 00:00:04 UTC\n"
      // An hour of play passes at once, every interval firing on the way.
      "wait 3600000\n"
      "expect clockText text Wall clock: 2024-01-01 01:00:04 UTC\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(DemoScript, ClockMovesTheWallClockAlone) {
  // 86401 s is a day and a second, and the wait adds another second: 00:00:02 on January 2. Going
  // back 172800 s is two days, and one more second of waiting gives 00:00:03 on December 31. The
  // spinner sits on frame 1 after 24 ticks, so the jump itself did not advance it.
  ProcessResult r = play(
      "expect clockText text Wall clock: 2024-01-01 00:00:00 UTC\n"
      "clock +86401\n"
      "wait 1000\n"
      "expect clockText text Wall clock: 2024-01-02 00:00:02 UTC\n"
      "expect spinner currentFrame 1\n"  // one second: 24 frames, back on frame 1
      "clock -172800\n"
      "wait 1000\n"
      "expect clockText text Wall clock: 2023-12-31 00:00:03 UTC\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(DemoScript, KeysAndLifeCycleReachTheApp) {
  // The steps build on each other: the tap after "idle" restarts the wait for the next idle spell,
  // and the field is tapped before typing so that the text goes to it.
  ProcessResult r = play(
      "key back\n"
      "expect backCount text Back: 1\n"
      "key back\n"
      "expect backCount text Back: 2\n"
      "background\n"
      "expect lifeText text paused (in the background)\n"
      "foreground\n"
      "expect lifeText text playing\n"
      "idle\n"
      "expect lifeText text idle\n"
      "tap tapButton\n"  // input ends the idle spell
      "expect lifeText text playing\n"
      "wait 40100\n"     // the idle threshold passes without input
      "expect lifeText text idle\n"
      "tap nameField\n"
      "type Ada\n"
      "key enter\n"
      "expect echo text Hello, Ada!\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(DemoScript, TheIdleThresholdIsABuildSetting) {
  // The two runs check 100 ms on either side of the 5 s threshold, so both a late and an early
  // switch to idle would fail.
  ProcessResult r = play("wait 5100\nexpect lifeText text idle\n", {"--set", "idle.seconds=5"});
  EXPECT_EQ(r.status, 0) << r.err;
  r = play("wait 4900\nexpect lifeText text playing\n", {"--set", "idle.seconds=5"});
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(DemoScript, DragCarriesTheTokenOntoTheGoal) {
  // The missed drop comes first, which also shows that the token can be dragged again afterwards.
  ProcessResult r = play(
      "drag token tapButton\n"
      "expect dropText text Missed: try again\n"
      "drag token goal\n"
      "expect dropText text Dropped in the ring!\n"
      "expect token x 515\n");
  EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(DemoScript, ShotWritesThePngOfTheStage) {
  std::string png = dir.file("stage.png");
  ProcessResult r = play("tap tapButton\nwait 100\nshot " + png + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(png, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The size is asserted first because be32(20) reads up to byte 23.
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // PNG numbers are big-endian. The casts matter where char is signed: 480 is stored as 00 00 01
  // E0, and E0 would widen to a negative number and spoil the upper bits. With the cast it is 256
  // + 224.
  auto be32 = [&](std::size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  // The width follows the 8 signature bytes, the 4-byte chunk length and the 4-byte chunk type, so
  // it starts at 16.
  EXPECT_EQ(be32(16), 800);  // IHDR width
  EXPECT_EQ(be32(20), 480);  // IHDR height

  // An unwritable path is found only when the step runs, so it ends with status 1, like a failed
  // expect, and not with the 2 of a script that is refused.
  r = play("shot " + dir.file("no/such/folder/x.png") + "\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.err, HasSubstr("line 1: shot"));
}

TEST_F(DemoScript, PrintingCommands) {
  // With nothing stored, the settings print as an empty object. The centre follows from the
  // bounds: 340 + 220 / 2 = 450 and 172 + 40 / 2 = 192. The last tap would fail with status 1 if
  // it were reached.
  ProcessResult r = play(
      "settings\nservice demo ping a b\ntree tapButton\nget spinner isPlaying\nget nameField stageBounds\n"
      "get nameField stageCenter\nquit\ntap nope\n");
  EXPECT_EQ(r.status, 0) << r.err;  // nothing after quit runs
  EXPECT_THAT(r.out, HasSubstr("{}\npong a b\n"));
  EXPECT_THAT(r.out, HasSubstr("tapButton"));
  EXPECT_THAT(r.out, HasSubstr("label"));
  EXPECT_THAT(r.out, HasSubstr("Tap me"));
  EXPECT_THAT(r.out, HasSubstr("\ntrue\n340,172,220,40\n450,192\n"));
}

TEST_F(DemoScript, ABadScriptIsRefusedWholeBeforeAnythingRuns) {
  std::string png = dir.file("never.png");
  // The first step is valid and would leave a picture behind, so the missing file shows that no
  // step ran. Both bad lines must be reported, not just the first.
  ProcessResult r = play("shot " + png + "\njump\nwait soon\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_THAT(r.err, HasSubstr("line 2: unknown command \"jump\""));
  EXPECT_THAT(r.err, HasSubstr("line 3: wait takes"));
  EXPECT_FALSE(std::ifstream(png).good());
}

TEST_F(DemoScript, ControlModeRepliesOneJsonLineACommand) {
  ChildProcess p({VR_PROGRAM, "--headless", "--data-dir", dir.file("data"), "--control"}, kEnv);
  ASSERT_TRUE(p.started());
  std::string line;
  // Sends one command and waits for its one reply line before the next is sent, which keeps
  // replies paired with commands. If no reply comes in 20 s, the check fails and line still holds
  // the previous reply.
  auto ask = [&](const std::string& command) {
    p.write(command + "\n");
    EXPECT_TRUE(p.readLine(line, 20000)) << command;
    return line;
  };
  EXPECT_EQ(ask("get counter text"), R"({"ok":true,"output":"Taps: 0"})");
  EXPECT_EQ(ask("tap tapButton"), R"({"ok":true})");
  EXPECT_EQ(ask("# a comment"), R"({"ok":true})");
  EXPECT_EQ(ask("expect counter text Taps: 9"),
            R"({"ok":false,"error":"line 4: expect counter text: expected \"Taps: 9\", actual \"Taps: 1\""})");
  EXPECT_EQ(ask("hop"), R"({"ok":false,"error":"line 5: unknown command \"hop\""})");
  EXPECT_EQ(ask("get counter text"), R"({"ok":true,"output":"Taps: 1"})");
  EXPECT_EQ(ask("quit"), R"({"ok":true,"quit":true})");
  ProcessResult r = p.finish(20000);
  EXPECT_EQ(r.status, 0) << r.err;
}

// Headless, SIGTERM and SIGINT end the run as they always did: at once, by the signal
// (only the window turns them into the app's way out through the background).
TEST_F(DemoScript, HeadlessASignalEndsTheRunAtOnce) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    ChildProcess p({VR_PROGRAM, "--headless", "--data-dir", dir.file("data"), "--control"}, kEnv);
    ASSERT_TRUE(p.started());
    std::string line;
    // The reply to this command proves that the program is up and serving commands before the
    // signal is sent; a signal during start-up would test something else.
    p.write("frames 1\n");
    ASSERT_TRUE(p.readLine(line, 20000));
    ASSERT_EQ(::kill(p.pid(), signal), 0);
    ProcessResult r = p.finish(20000);
    EXPECT_FALSE(r.timedOut);
    // SIGTERM gives 143 and SIGINT 130. A program that caught the signal and exited by itself
    // would normally report a smaller status, and one killed by finish() would give 137 with
    // timedOut set.
    EXPECT_EQ(r.status, 128 + signal) << r.err;
  }
}

TEST_F(DemoScript, CommandLine) {
  ProcessResult r = runProcess({VR_PROGRAM, "--version"}, "", kEnv);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, std::string("vorarevir ") + VR_VERSION_TEXT + "\n");

  r = runProcess({VR_PROGRAM, "--help"}, "", kEnv);
  EXPECT_EQ(r.status, 0);
  EXPECT_THAT(r.out, HasSubstr("--headless"));
  EXPECT_THAT(r.out, HasSubstr("--help-settings"));
  r = runProcess({VR_PROGRAM, "--help-settings"}, "", kEnv);
  EXPECT_EQ(r.status, 0);
  EXPECT_THAT(r.out, HasSubstr("idle.seconds (whole number): "));

  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  // Bad options, settings and files are all refused with status 2. The setting cases differ on
  // purpose: one name is unknown, the other is known but its value is not a number.
  const Case cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"--headless", "--set", "no.such=1"}, "unknown setting \"no.such\""},
      {{"--headless", "--set", "idle.seconds=soon"}, "whole number"},
      {{"--headless", "--script"}, "--script takes a file"},
      {{"--headless", "--script", "a", "--control"}, "cannot be used together"},
      {{"--headless", "--script", "/no/such/script.vrs"}, "cannot read the script"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {VR_PROGRAM, "--data-dir", dir.file("data")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    r = runProcess(args, "", kEnv);
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_THAT(r.err, HasSubstr(c.message));
  }
}

TEST_F(DemoScript, TheDataFolderIsCreatedWhereItIsGiven) {
  // Neither "deep" nor "data" exists beforehand, so the program has to create both levels.
  std::string data = dir.file("deep/data");
  ProcessResult r = runProcess({VR_PROGRAM, "--headless", "--data-dir", data, "--script", dir.write("s", "frames 1\n")}, "", kEnv);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(std::filesystem::is_directory(data));
}

}  // namespace
}  // namespace vr::testing
