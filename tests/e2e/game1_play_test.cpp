// Game 1 played through the real program by script, as a player plays it: from the
// first launch to the end screen in one go, and left and continued at several points
// (the main menu, the background and a restart, the in-game language change, a kill
// right after a write), each run continuing where the last one was.
#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/script_player.h"

namespace vr::e2e {
namespace {

using nlohmann::json;

constexpr int kReplyTimeoutMs = 60000;

// The item frames the record holds in its slots, in slot order.
std::vector<int> heldIn(const json& record) {
  std::vector<int> held;
  for (int k = 1; k <= 66; ++k) {
    const json& slot = record.value("inven" + std::to_string(k), json::array());
    if (slot.is_array() && slot.size() >= 4 && slot[0] == true) held.push_back(slot[2].get<int>());
  }
  return held;
}

void expectGameAt(const json& settings, const std::string& label, const std::vector<int>& held,
                  const std::vector<std::string>& flags) {
  ASSERT_TRUE(settings.is_object());
  const json& record = settings["Game1"];
  ASSERT_TRUE(record.is_object()) << settings.dump().substr(0, 400);
  EXPECT_EQ(record.value("saved", ""), "saved");
  EXPECT_EQ(record.value("labelname", ""), label);
  EXPECT_EQ(heldIn(record), held);
  EXPECT_GT(record.value("timeCount", 0), 0);
  for (const std::string& f : flags) EXPECT_EQ(record.value(f, false), true) << f;
}

void expectEscaped(const json& settings) {
  EXPECT_EQ(settings["completed"]["Game1"], true);
  EXPECT_EQ(settings["levels_completed_totally"], "1");
  ASSERT_TRUE(settings["Game1"].is_object());
  EXPECT_TRUE(settings["Game1"].empty()) << settings["Game1"].dump().substr(0, 400);
}

// Plays a script through --control, one command a reply, and kills the program with
// SIGKILL as soon as the last command has answered. Empty when all went well.
std::string playThenKill(ScriptPlayer& player, const std::string& name) {
  vr::testing::ChildProcess program({VR_PROGRAM, "--headless", "--data-dir", player.dataDir(), "--control", "--set",
                                     "remote.base=" + player.server().url("")},
                                    programEnvironment());
  if (!program.started()) return "the program did not start";
  std::ifstream in(std::string(VR_E2E_SCRIPTS) + "/" + name);
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::string answer;
    if (!program.write(line + "\n") || !program.readLine(answer, kReplyTimeoutMs))
      return "line " + std::to_string(lineNo) + " (" + line + "): no reply\n" + program.errorSoFar();
    json reply = json::parse(answer, nullptr, /*allow_exceptions=*/false);
    if (!reply.is_object() || reply.value("ok", false) != true)
      return "line " + std::to_string(lineNo) + " (" + line + "): " + answer;
  }
  ::kill(program.pid(), SIGKILL);
  program.finish(kReplyTimeoutMs);
  return {};
}

TEST(Game1ByScript, FirstLaunchToTheEndScreenInOneGo) {
  ScriptPlayer player;
  PlayResult r = player.play("game1_escape.txt");
  ASSERT_TRUE(r.ok()) << r.report();
  ASSERT_EQ(r.settings.size(), 2u) << r.report();
  expectEscaped(r.settings[0]);
  expectEscaped(r.settings[1]);
  EXPECT_EQ(player.settingsFile()["completed"]["Game1"], true);
  for (const char* shot : {"game1-start.png", "game1-main1.png", "game1-end.png"}) {
    auto [w, h] = pngSize(r.shotDir / shot);
    EXPECT_EQ(w, 800u) << shot;
    EXPECT_EQ(h, 480u) << shot;
  }
}

TEST(Game1ByScript, LeftAndContinuedAtSeveralPointsNothingIsLost) {
  ScriptPlayer player;
  auto run = [&](const std::string& script) -> json {
    PlayResult r = player.play(script);
    EXPECT_TRUE(r.ok()) << script << ": " << r.report();
    if (!r.ok() || r.settings.empty()) return nullptr;
    // What the run printed last is what the next start reads.
    EXPECT_EQ(player.settingsFile()["Game1"], r.settings.back()["Game1"]) << script;
    return r.settings.back();
  };
  {
    SCOPED_TRACE("left by the main menu at the winch");
    json s = run("game1_part1.txt");
    expectGameAt(s, "zoom6", {13, 9, 14}, {"puz_solvd20", "i8_Hit", "firestick_taken1", "standlight_taken1"});
  }
  {
    SCOPED_TRACE("continued, then to the background at the nine-wheel lock");
    json s = run("game1_part2.txt");
    expectGameAt(s, "zoom16", {17}, {"num1_Corrected", "Frame_Clicked12", "Clue_saw1", "alpha_saw9", "snakekey_taken1"});
  }
  {
    SCOPED_TRACE("continued, the language changed, left at the curtain");
    json s = run("game1_part3.txt");
    expectGameAt(s, "zoom51", {22}, {"i17_Hit", "clok_solvd", "i21_Hit", "puz_solvd1", "clock_saw1", "clock_saw2"});
    EXPECT_EQ(s["languge"], "japanese");
  }
  {
    SCOPED_TRACE("continued, killed right after the background's write at the switch board");
    ASSERT_EQ(playThenKill(player, "game1_part4.txt"), "");
    json file = player.settingsFile();
    expectGameAt(file, "zoom38", {30}, {"bulb_solvd", "Stick_hit5", "num2_Corrected", "switchkey_taken1"});
  }
  {
    SCOPED_TRACE("started again after the kill and played to the end screen");
    json s = run("game1_part5.txt");
    expectEscaped(s);
  }
}

}  // namespace
}  // namespace vr::e2e
