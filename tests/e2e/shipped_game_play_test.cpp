// The shipped games played through the real program by script, as a player plays them:
// from the first launch to the end screen in one go, and left and continued at several
// points (the main menu, the background and a restart, the in-game language change, a
// kill right after a write), each run continuing where the last one was. The scripts
// are tests/e2e/scripts/gameN_*.txt (written by make_game_scripts.py); each part but the
// first begins with the view and the items the run before it must have left. The same
// way out is played once more with every drag made of a hand's press, moves and release.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <sstream>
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

// What a part script says the run before it must have left: "# continues in VIEW
// holding ITEMS", then "# with the flags FLAGS" (every saved flag that is true).
struct Continues {
  std::string view;
  std::vector<int> held;
  std::vector<std::string> flags;
};

Continues continuesOf(const std::string& script) {
  std::ifstream in(std::string(VR_E2E_SCRIPTS) + "/" + script);
  std::string line;
  std::getline(in, line);
  Continues c;
  std::istringstream words(line);
  std::string w;
  words >> w >> w >> w >> c.view >> w;  // "#", "continues", "in", VIEW, "holding"
  for (int n; words >> n;) c.held.push_back(n);
  std::getline(in, line);
  std::istringstream flags(line);
  flags >> w >> w >> w >> w;  // "#", "with", "the", "flags"
  for (std::string f; flags >> f;) c.flags.push_back(f);
  return c;
}

void expectGameAt(const json& settings, int game, const Continues& at) {
  ASSERT_TRUE(settings.is_object());
  const json& record = settings["Game" + std::to_string(game)];
  ASSERT_TRUE(record.is_object()) << settings.dump().substr(0, 400);
  EXPECT_EQ(record.value("saved", ""), "saved");
  EXPECT_EQ(record.value("labelname", ""), at.view);
  EXPECT_EQ(heldIn(record), at.held);
  EXPECT_GT(record.value("timeCount", 0), 0);
  EXPECT_FALSE(at.flags.empty());
  for (const std::string& f : at.flags) EXPECT_EQ(record.value(f, false), true) << f;
}

void expectEscaped(const json& settings, int game) {
  const std::string record = "Game" + std::to_string(game);
  EXPECT_EQ(settings["completed"][record], true);
  EXPECT_EQ(settings["levels_completed_totally"], "1");
  ASSERT_TRUE(settings[record].is_object());
  EXPECT_TRUE(settings[record].empty()) << settings[record].dump().substr(0, 400);
}

// The games whose scripts are there.
std::vector<int> scriptedGames() {
  std::vector<int> games;
  for (int n = 1; n <= 3; ++n)
    if (std::filesystem::exists(std::string(VR_E2E_SCRIPTS) + "/game" + std::to_string(n) + "_escape.txt") &&
        std::filesystem::exists(std::string(VR_PACKAGES_DIR) + "/Game" + std::to_string(n) + ".vrpk"))
      games.push_back(n);
  return games;
}

class ShippedGameByScript : public ::testing::TestWithParam<int> {
 protected:
  std::string script(const std::string& name) const { return "game" + std::to_string(GetParam()) + "_" + name + ".txt"; }
};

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

// Plays a script of a game from the first launch to its end screen and checks the
// escape in the printed settings, in the file and in the shots.
void playToTheEndScreen(int game, const std::string& name) {
  ScriptPlayer player;
  PlayResult r = player.play(name);
  ASSERT_TRUE(r.ok()) << r.report();
  ASSERT_EQ(r.settings.size(), 2u) << r.report();
  expectEscaped(r.settings[0], game);
  expectEscaped(r.settings[1], game);
  EXPECT_EQ(player.settingsFile()["completed"]["Game" + std::to_string(game)], true);
  for (std::string shot : {"start", "first-view", "end"}) {
    shot = "game" + std::to_string(game) + "-" + shot + ".png";
    auto [w, h] = pngSize(r.shotDir / shot);
    EXPECT_EQ(w, 800u) << shot;
    EXPECT_EQ(h, 480u) << shot;
  }
}

TEST_P(ShippedGameByScript, FirstLaunchToTheEndScreenInOneGo) { playToTheEndScreen(GetParam(), script("escape")); }

// The same way out with the pointer moved as a hand moves it: every item is used by a
// press, a move that carries its icon onto the target and a release where the icon
// then is; the mute button is tapped by a point of the stage while the game is loaded.
TEST_P(ShippedGameByScript, FirstLaunchToTheEndScreenByHand) { playToTheEndScreen(GetParam(), script("by_hand")); }

TEST_P(ShippedGameByScript, LeftAndContinuedAtSeveralPointsNothingIsLost) {
  const int game = GetParam();
  ScriptPlayer player;
  auto run = [&](const std::string& name) -> json {
    PlayResult r = player.play(name);
    EXPECT_TRUE(r.ok()) << name << ": " << r.report();
    if (!r.ok() || r.settings.empty()) return nullptr;
    // What the run printed last is what the next start reads.
    EXPECT_EQ(player.settingsFile()["Game" + std::to_string(game)], r.settings.back()["Game" + std::to_string(game)])
        << name;
    return r.settings.back();
  };
  {
    SCOPED_TRACE("left by the main menu");
    expectGameAt(run(script("run1")), game, continuesOf(script("run2")));
  }
  {
    SCOPED_TRACE("continued, then to the background and the program ended");
    expectGameAt(run(script("run2")), game, continuesOf(script("run3")));
  }
  {
    SCOPED_TRACE("continued, the language changed inside the game, left by the main menu");
    json s = run(script("run3"));
    expectGameAt(s, game, continuesOf(script("run4")));
    EXPECT_EQ(s["languge"], "japanese");
  }
  {
    SCOPED_TRACE("continued, killed right after the background's write");
    ASSERT_EQ(playThenKill(player, script("run4")), "");
    expectGameAt(player.settingsFile(), game, continuesOf(script("run5")));
  }
  {
    SCOPED_TRACE("started again after the kill and played to the end screen");
    expectEscaped(run(script("run5")), game);
  }
}

INSTANTIATE_TEST_SUITE_P(Games, ShippedGameByScript, ::testing::ValuesIn(scriptedGames()),
                         [](const ::testing::TestParamInfo<int>& p) { return "Game" + std::to_string(p.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ShippedGameByScript);

}  // namespace
}  // namespace vr::e2e
