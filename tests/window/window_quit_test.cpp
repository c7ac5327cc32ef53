// The desktop ends the app while game 1 is in progress: by the window's close button,
// by SIGTERM (as a desktop session ends its programs) and by SIGINT (Ctrl+C in a
// terminal), each sent twice in a row. On the way out the app passes through the
// background, so the game's record reaches the settings file, and the next start
// continues the game with what was taken.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/amf3/amf3.h"
#include "platform/value/value.h"
#include "tests/window/close_request.h"
#include "tests/window/window_fixture.h"

namespace vr::testing {
namespace {

enum class Ending { CloseButton, Sigterm, Sigint };

std::string nameOf(const ::testing::TestParamInfo<Ending>& info) {
  switch (info.param) {
    case Ending::CloseButton:
      return "CloseButton";
    case Ending::Sigterm:
      return "Sigterm";
    case Ending::Sigint:
      return "Sigint";
  }
  return "";
}

// From the first launch to two items taken in game 1: the matchbox from the hall's
// first close-up and the lantern from its second. A line "until PATH PROPERTY VALUE"
// runs frames until the value shows; any other line is a command that must succeed.
constexpr const char* kPlayToTwoItems[] = {
    "until . currentLabel title",
    "tap title_btn",
    "tap StartLanguagePanelMc.l1",
    "tap Titlecontinue",
    "expect . currentLabel gameselection",
    "tap TotalLevel.L1",
    "until *.gameMc currentLabel start",
    "expect *.gameMc.continuebtn visible false",
    "tap *.playbtn",
    "tap *.backbtn",
    "until *.gameMc currentLabel main1",
    "tap *.zoom1",
    "until *.gameMc currentLabel zoom1",
    "tap *.pick1",
    "until *.mcContainer.i1 visible true",
    "tap *.downbtn",
    "until *.gameMc currentLabel main1",
    "tap *.zoom2",
    "until *.gameMc currentLabel zoom2",
    "tap *.pick2",
    "until *.mcContainer.i2 visible true",
};

// The next start, headless: the grid, game 1's Continue, and the view and the two
// items of the record.
constexpr const char* kContinue = R"(frames 180
tap title_btn
expect . currentLabel gameselection
tap newGame_panel.closebtn
tap TotalLevel.L1
wait 8000
expect *.gameMc currentLabel start
expect *.continuebtn visible true
tap *.continuebtn
wait 100
expect *.gameMc currentLabel zoom2
expect *.mcContainer.i1 visible true
expect *.mcContainer.i1 currentFrame 1
expect *.mcContainer.i2 visible true
expect *.mcContainer.i2 currentFrame 2
)";

// Plays the steps; "" when all went well, else the step that did not and why.
std::string play(ControlledApp& app) {
  for (const char* line : kPlayToTwoItems) {
    std::istringstream words(line);
    std::string first, path, property, value;
    words >> first;
    if (first == "until") {
      words >> path >> property >> value;
      std::string seen = app.waitFor(path, property, value);
      if (seen != value) return std::string(line) + ": it stays \"" + seen + "\"";
      continue;
    }
    std::string reply = app.ask(line);
    if (reply.rfind(R"({"ok":true)", 0) != 0) return std::string(line) + ": " + reply;
  }
  return "";
}

std::optional<Value> settingsFile(const std::string& dataDir) {
  std::ifstream in(dataDir + "/Vorarevir.conf", std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) return std::nullopt;
  return amf3::decode(bytes);
}

// The item frame a record's inventory slot k holds (0 for none).
std::int64_t heldInSlot(const Value& record, int k) {
  Value slot = record.get("inven" + std::to_string(k));
  if (!slot.isArray() || slot.array().dense.size() < 3 || !slot.array().dense[0].toBoolean()) return 0;
  return slot.array().dense[2].toInt();
}

class WindowQuit : public WindowTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(WindowQuit, TheGameIsStoredOnTheWayOutAndContinuesNextTime) {
  const std::string data = dir.file("data");
  ControlledApp app({VR_SHELL_PROGRAM, "--control", "--data-dir", data}, env());
  ASSERT_TRUE(app.started());
  std::string window = windowOf(app);
  ASSERT_FALSE(window.empty());
  ASSERT_EQ(play(app), "");

  // Ended twice in a row: the second end finds the first at work and changes nothing.
  switch (GetParam()) {
    case Ending::CloseButton:
      ASSERT_EQ(sendCloseRequest(xvfb.display(), window, 2), "");
      break;
    case Ending::Sigterm:
    case Ending::Sigint: {
      int signal = GetParam() == Ending::Sigterm ? SIGTERM : SIGINT;
      ASSERT_EQ(::kill(app.pid(), signal), 0);
      ::kill(app.pid(), signal);
      break;
    }
  }
  ProcessResult ended = app.finish(60000);
  EXPECT_FALSE(ended.timedOut);
  EXPECT_EQ(ended.status, 0) << ended.err;

  std::optional<Value> file = settingsFile(data);
  ASSERT_TRUE(file.has_value());
  Value record = file->get("Game1");
  EXPECT_EQ(record.get("saved").toString(), "saved");
  EXPECT_TRUE(record.get("matchbox_taken1").toBoolean());
  EXPECT_TRUE(record.get("light_taken1").toBoolean());
  EXPECT_EQ(heldInSlot(record, 1), 1);
  EXPECT_EQ(heldInSlot(record, 2), 2);

  std::string script = dir.write("continue.vrs", kContinue);
  ProcessResult next = runProcess({VR_SHELL_PROGRAM, "--headless", "--data-dir", data, "--script", script}, "",
                                  {"LSAN_OPTIONS=suppressions=" VR_LSAN_SUPP}, 120000);
  EXPECT_EQ(next.status, 0) << next.err;
}

INSTANTIATE_TEST_SUITE_P(Endings, WindowQuit,
                         ::testing::Values(Ending::CloseButton, Ending::Sigterm, Ending::Sigint), nameOf);

}  // namespace
}  // namespace vr::testing
