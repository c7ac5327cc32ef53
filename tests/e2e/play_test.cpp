// The fixture game played through the real program by script, as a player would:
// the first launch to the way out, leaving and continuing across restarts of the
// program, and the pause when the app goes idle in a room.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/script_player.h"

namespace vr::e2e {
namespace {

using nlohmann::json;

// The saved inventory slots 1..66 of a record: each a list of four (placed, visible,
// icon frame, item id) or an empty list.
void expectInventory(const json& record, const std::vector<json>& held) {
  for (int k = 1; k <= 66; ++k) {
    std::string key = "inven" + std::to_string(k);
    ASSERT_TRUE(record.contains(key)) << key;
    const json& slot = record[key];
    ASSERT_TRUE(slot.is_array()) << key;
    if (k <= static_cast<int>(held.size())) EXPECT_EQ(slot, held[k - 1]) << key;
    else EXPECT_TRUE(slot.empty()) << key << " holds " << slot.dump();
  }
}

json heldItem(int frame) { return json::array({true, true, frame, "i" + std::to_string(frame)}); }

// A game in progress: marked "saved", to resume at `label`, with exactly `flags` true
// among the fixture's progress flags.
void expectInProgress(const json& record, const std::string& label, const std::vector<std::string>& flags) {
  ASSERT_TRUE(record.is_object()) << record.dump();
  EXPECT_EQ(record.value("saved", ""), "saved");
  EXPECT_EQ(record.value("labelname", ""), label);
  static const char* kFlags[] = {"key_taken", "box_taken", "gem_taken", "coinA_taken", "coinB_taken",
                                 "doorkey_taken", "chest_open", "gem_set", "socket1", "socket2",
                                 "board_done", "clue_seen", "lock_open", "lid_open", "door_open"};
  for (const char* flag : kFlags) {
    bool want = std::find(flags.begin(), flags.end(), flag) != flags.end();
    EXPECT_EQ(record.value(flag, false), want) << flag;
  }
}

void expectCompleted(json settings) {
  EXPECT_EQ(settings["completed"]["Game9"], true);
  EXPECT_EQ(settings["levels_completed_totally"], "1");
  ASSERT_TRUE(settings["Game9"].is_object());
  EXPECT_TRUE(settings["Game9"].empty()) << settings["Game9"].dump();
}

void expectShots(const std::filesystem::path& dir, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    auto [w, h] = pngSize(dir / name);
    EXPECT_EQ(w, 800u) << name;
    EXPECT_EQ(h, 480u) << name;
  }
}

TEST(FixtureGameByScript, FirstLaunchToTheWayOutInOneGo) {
  ScriptPlayer player;
  PlayResult r = player.play("escape_in_one_go.txt");
  ASSERT_TRUE(r.ok()) << r.report();
  ASSERT_EQ(r.settings.size(), 1u) << r.report();
  json s = r.settings[0];
  expectCompleted(s);
  EXPECT_EQ(s["LangEnter"], true);
  EXPECT_EQ(s["languge"], "english");
  EXPECT_EQ(player.server().hits(kPackagePath), 1);
  expectShots(r.shotDir, {"grid-first-page.png", "start-screen.png", "box-close-up.png", "chest-open.png",
                          "board-open.png", "end-screen.png", "end-screen-score.png", "grid-completed.png"});
}

TEST(FixtureGameByScript, LeftAndContinuedAcrossRestartsOfTheProgram) {
  ScriptPlayer player;
  // Each run ends with the program quitting right after the shell stored the game, so
  // the record it printed is the one in the file that the next start reads.
  auto run = [&](const std::string& script) -> json {
    PlayResult r = player.play(script);
    EXPECT_TRUE(r.ok()) << r.report();
    EXPECT_EQ(r.settings.size(), 1u) << r.report();
    if (!r.ok() || r.settings.size() != 1) return nullptr;
    json file = player.settingsFile();
    EXPECT_EQ(file["Game9"], r.settings[0]["Game9"]) << "the record was not stored in the settings file";
    return r.settings[0];
  };
  int seconds = 0;
  {
    // Left by the main menu while the box's close-up was open, the gem already taken.
    SCOPED_TRACE("leave_in_box_view.txt");
    json s = run("leave_in_box_view.txt");
    ASSERT_TRUE(s.is_object());
    const json& game = s["Game9"];
    expectInProgress(game, "zoom1", {"key_taken", "box_taken", "gem_taken", "clue_seen", "lid_open"});
    // The box's slot is hidden on screen but stored as visible: it shows again later.
    expectInventory(game, {heldItem(1), heldItem(2), heldItem(3)});
    seconds = game.value("timeCount", -1);
    EXPECT_GT(seconds, 0);
  }
  {
    // Continued (the box used up at the start), the chest opened, stored by the background.
    SCOPED_TRACE("continue_to_chest.txt");
    json s = run("continue_to_chest.txt");
    ASSERT_TRUE(s.is_object());
    const json& game = s["Game9"];
    expectInProgress(game, "zoom2", {"key_taken", "box_taken", "gem_taken", "clue_seen", "lid_open", "chest_open"});
    expectInventory(game, {heldItem(3)});
    EXPECT_GT(game.value("timeCount", -1), seconds);
    seconds = game.value("timeCount", -1);
  }
  {
    // Continued at the chest's second stage; left with one socket of two filled.
    SCOPED_TRACE("continue_to_board.txt");
    json s = run("continue_to_board.txt");
    ASSERT_TRUE(s.is_object());
    const json& game = s["Game9"];
    expectInProgress(game, "zoom3",
                     {"key_taken", "box_taken", "gem_taken", "clue_seen", "lid_open", "chest_open", "gem_set",
                      "coinA_taken", "coinB_taken", "socket1"});
    expectInventory(game, {heldItem(5)});
    EXPECT_GT(game.value("timeCount", -1), seconds);
  }
  {
    // Continued to the way out; opened again, the escaped game offers Play only.
    SCOPED_TRACE("continue_to_escape.txt");
    PlayResult r = player.play("continue_to_escape.txt");
    ASSERT_TRUE(r.ok()) << r.report();
    ASSERT_EQ(r.settings.size(), 1u);
    expectCompleted(r.settings[0]);
    expectCompleted(player.settingsFile());
  }
  // Each start fetched the package once, and the last run opened it twice.
  EXPECT_EQ(player.server().hits(kPackagePath), 5);
  expectShots(player.shots("continue_to_chest.txt"), {"continued-at-zoom1.png"});
  expectShots(player.shots("continue_to_board.txt"), {"board-half-filled.png"});
}

TEST(FixtureGameByScript, IdleInARoomStopsTheClockUntilContinue) {
  ScriptPlayer player;
  PlayResult r = player.play("idle_pause.txt");
  ASSERT_TRUE(r.ok()) << r.report();
  ASSERT_EQ(r.settings.size(), 1u);
  // The idle notice stored the record with the clock's last second. The first room
  // records its label only: nothing taken yet, so nothing marked in progress.
  const json& game = r.settings[0]["Game9"];
  ASSERT_TRUE(game.is_object()) << game.dump();
  EXPECT_EQ(game.value("timeCount", -1), 39);
  EXPECT_EQ(game.value("labelname", ""), "main1");
  EXPECT_FALSE(game.contains("saved"));
  expectInventory(game, {});
  // The file holds the last store: the background, at 42 seconds, with the key taken.
  json file = player.settingsFile();
  ASSERT_TRUE(file["Game9"].is_object()) << file.dump();
  EXPECT_EQ(file["Game9"].value("timeCount", -1), 42);
  EXPECT_EQ(file["Game9"]["inven1"], heldItem(1));
  expectShots(r.shotDir, {"idle-pause.png"});
}

}  // namespace
}  // namespace vr::e2e
