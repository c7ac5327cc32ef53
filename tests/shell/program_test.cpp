// The shell through the program's own session and script driver (in this process):
// the host the program runs, the headless frame loop on the virtual clock, and
// scripts of taps, waits and expectations as anyone would write them.
#include <gtest/gtest.h>

#include <string>

#include "platform/amf3/amf3.h"
#include "tests/net/http_test_server.h"
#include "tests/screen_support/script_run.h"
#include "tests/shell/shell_harness.h"

namespace vr::test {
namespace {

TEST(Program, FirstLaunchThroughTheTitleAndLanguageScreenToTheGrid) {
  ScratchDir data;
  ScriptRun r = runScript(R"(# first launch
frames 180
expect . currentLabel title
tap title_btn
expect . currentLabel lang
expect StartLanguagePanelMc.l1 currentFrame 2
tap StartLanguagePanelMc.l2
expect Titlecontinue currentFrame 2
tap Titlecontinue
expect . currentLabel gameselection
expect gameselection currentFrameLabel arabic
expect prevBtn visible false
settings
)",
                    data.path());
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"LangEnter\":true"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"languge\":\"arabic\""), std::string::npos) << r.out;

  // The next start goes from the title to the grid.
  ScriptRun again = runScript("frames 180\ntap title_btn\nexpect . currentLabel gameselection\n", data.path());
  EXPECT_EQ(again.status, 0) << again.err;
}

TEST(Program, AShippedAndARemoteGameOpenAndAFailedLoadRetries) {
  HttpTestServer server;
  server.route("/Vorarevir/assets/Game5.vrpk",
               ScriptedResponse::ok([] {
                 auto b = readBytes(fixturePackagesDir() / "Game5.vrpk");
                 return std::string(b.begin(), b.end());
               }()));
  ScratchDir data;
  ScriptRun r = runScript(R"(frames 180
tap title_btn
tap StartLanguagePanelMc.l1
tap Titlecontinue
tap TotalLevel.L2
wait 7000
expect *.gameMc currentLabel start
tap *.btnPlay
tap *.take
tap *.menu
expect . currentLabel gameselection
tap TotalLevel.L6
wait 500
expect refresBtn visible true
expect txtInfo1 visible true
tap TotalLevel.L5
)",
                    data.path(), {"remote.base=" + server.url("")});
  // The grid is gone under the failed load: the last tap cannot be made.
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.err.find("TotalLevel.L5"), std::string::npos) << r.err;

  ScriptRun remote = runScript(R"(frames 180
tap title_btn
# Game selection after the first: the new-game panel shows over the grid.
expect newGame_panel visible true
tap newGame_panel.closebtn
tap TotalLevel.L5
wait 3000
expect *.gameMc currentLabel start
expect LoaderBar visible false
service ads rewarded
settings
)",
                         data.path(), {"remote.base=" + server.url("")});
  EXPECT_EQ(remote.status, 0) << remote.err;
  EXPECT_EQ(server.hits("/Vorarevir/assets/Game5.vrpk"), 1);
  EXPECT_NE(remote.out.find("\"tcoin\":10"), std::string::npos) << remote.out;
  EXPECT_NE(remote.out.find("\"items\":1"), std::string::npos) << remote.out;
}

TEST(Program, IdleAndBackgroundShowThePausePopUp) {
  ScratchDir data;
  ScriptRun r = runScript(R"(frames 180
tap title_btn
tap StartLanguagePanelMc.l1
tap Titlecontinue
background
expect popupMc visible true
tap popupMc.continu
expect popupMc visible false
foreground
tap TotalLevel.L1
wait 7000
tap *.btnPlay
idle
expect popupMc visible true
tap popupMc.continu
key back
expect exit_panel visible true
key back
expect exit_panel visible false
)",
                    data.path());
  EXPECT_EQ(r.status, 0) << r.err;
}

// A script's quit ends the run at once, as scripts rely on: play since the last write
// is not written. The script command background writes it first, as going to the
// background does.
TEST(Program, AScriptsQuitEndsAtOnceAndBackgroundWritesFirst) {
  for (bool background : {false, true}) {
    SCOPED_TRACE(background ? "background, then quit" : "quit");
    ScratchDir data;
    ScriptRun r = runScript(std::string(R"(frames 180
tap title_btn
tap StartLanguagePanelMc.l1
tap Titlecontinue
tap TotalLevel.L2
wait 7000
tap *.btnPlay
tap *.take
)") + (background ? "background\n" : "") + "quit\n",
                            data.path());
    ASSERT_EQ(r.status, 0) << r.err;
    std::optional<Value> file = amf3::decode(readBytes(data.path() / "Vorarevir.conf"));
    ASSERT_TRUE(file.has_value());
    Value record = file->get("Game2");
    EXPECT_EQ(record.get("saved").toString(), background ? "saved" : "undefined");
    EXPECT_EQ(record.get("items").toInt(), background ? 1 : 0);
  }
}

}  // namespace
}  // namespace vr::test
