/*
 * Builds a large settings object that is the same on every run, for tests that need realistic
 * bulk. makeSettingsObject fills in the plain settings, then the optional pictures from
 * makePictureText, the completed map and one makeGameRecord for each game. Every value follows
 * from the game number or a fixed seed, so two calls with the same options give equal contents.
 */
#include "tests/support/settings_fixture.h"

#include <array>

namespace vr::test {
namespace {

// Progress flags named as game 1 names them: its items taken, then its solved parts.
constexpr std::array<const char*, kProgressFlagsPerRecord> kFlagNames = {
    "matchbox_taken1", "light_taken1",  "stick_taken1",    "knife_taken1",     "wood_taken1",     "ushape_taken1",
    "hook_taken1",     "handle_taken1", "kattai_taken1",   "spanner_taken1",   "circle_taken1",   "box_taken1",
    "coin_taken1",     "coin_taken2",   "coin_taken3",     "coin_taken4",      "akey_taken1",     "chisel_taken1",
    "bronce_taken1",   "bowl_taken1",   "ckey_taken1",     "sword_taken1",     "tube_taken1",     "crush_taken1",
    "switch_taken1",   "switch_taken2", "switch_taken3",   "switch_taken4",    "switch_taken5",   "switchkey_taken1",
    "nail_taken1",     "scroll_taken1", "cloth_taken1",    "symkey_taken1",    "sknife_taken1",   "firestick_taken1",
    "blight_taken1",   "chopstick_taken1", "woodplate_taken1", "standlight_taken1", "snakekey_taken1", "lastkey_taken1",
    "towel_taken1",    "doll_taken1",   "theee_taken1",    "cupkey_taken1",    "puz_solvd1",      "puz_solvd2",
    "puz_solvd3",      "puz_solvd4",    "puz_solvd5",      "puz_solvd6",       "puz_solvd7",      "puz_solvd8",
    "puz_solvd9",      "puz_solvd10",   "puz_solvd11",     "puz_solvd12",      "puz_solvd13",     "puz_solvd14",
};

std::string gameKey(int n) { return "Game" + std::to_string(n); }

}  // namespace

// Each round turns three bytes into four characters, so a length that is not a multiple of 4 is
// rounded down: 10 gives 8. The noise fills only the low six bits, which form the last character
// of each group, so two seeds can differ only there. For pixel 5 the other bytes are 35 and 1, and
// the group starts with "IwE".
std::string makePictureText(std::size_t length, unsigned seed) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve(length);
  // Unsigned arithmetic wraps modulo 2^32, here and in the loop, which keeps the sequence the same
  // everywhere.
  std::uint32_t state = seed * 2654435761u + 1;
  for (std::size_t i = 0; i + 4 <= length; i += 4) {
    // Three bytes of an opaque ARGB gradient with a little noise, as Base64.
    state = state * 1664525u + 1013904223u;
    const std::uint32_t px = static_cast<std::uint32_t>(i / 4);
    const std::uint32_t bytes = ((px * 7u) & 0xFFu) << 16 | ((px / 5u) & 0xFFu) << 8 | ((state >> 24) & 0x3Fu);
    text += kAlphabet[(bytes >> 18) & 63];
    text += kAlphabet[(bytes >> 12) & 63];
    text += kAlphabet[(bytes >> 6) & 63];
    text += kAlphabet[bytes & 63];
  }
  return text;
}

Value makeGameRecord(int n) {
  Value record = Value::newObject();
  record.set("saved", "saved");
  record.set("labelname", "main" + std::to_string(1 + n % 5));
  record.set("timeCount", 61 * n + 7);
  // Between 1 and 12 slots are filled, so most of the 66 stay empty. Record 1 has two, with frames
  // 1 + 10 % 46 = 11 and 1 + 13 % 46 = 14.
  const int held = 1 + n % 12;
  for (int k = 1; k <= kInventorySlots; ++k) {
    // A new array for each slot, so that no two slots share one node.
    Value slot = Value::newArray();
    if (k <= held) {
      const int frame = 1 + (n * 7 + k * 3) % 46;
      auto& dense = slot.array().dense;
      dense = {Value(true), Value(true), Value(frame), Value("i" + std::to_string(frame))};
    }
    record.set("inven" + std::to_string(k), slot);
  }
  for (const char* flag : kFlagNames) record.set(flag, true);
  return record;
}

Value makeSettingsObject(const SettingsFixtureOptions& options) {
  Value settings = Value::newObject();
  settings.set("data", Value::newObject());
  settings.set("tcoin", 1250);
  settings.set("languge", "german");
  settings.set("str3", "5");
  settings.set("LangEnter", true);
  settings.set("effectsoundoff", true);
  settings.set("newGift", true);
  settings.set("isGiftBoxAvaiable", false);
  settings.set("GofferTimeFinish", false);
  settings.set("GsaveTime", 1793577600123.0);
  settings.set("GtaotalRtime", 43187);
  settings.set("isFacebookAvaiable", false);
  settings.set("outnow_airId", "air.com.vorarevir.pellucine");
  settings.set("gameNameAir", "air.com.vorarevir.hollisfen");
  settings.set("timeString", "1793577600");
  settings.set("newgame_num", 2);
  settings.set("newgame_opened", false);
  settings.set("newgame_var", true);
  if (options.withPictures) {
    settings.set("encoded1", makePictureText(kEncoded1Length, 1));
    settings.set("encoded2", makePictureText(kEncoded2Length, 2));
  }
  Value completed = Value::newObject();
  int completedCount = 0;
  for (int n = 1; n <= kGameCount; ++n) {
    // Only every third game gets an entry; the others are absent, not false. With 101 games that
    // makes 33, and the total is stored below as the text "33".
    if (n % 3 == 0) {
      completed.set(gameKey(n), true);
      ++completedCount;
    }
  }
  settings.set("completed", completed);
  settings.set("levels_completed_totally", std::to_string(completedCount));
  for (int n = 1; n <= kGameCount; ++n) {
    settings.set("isWalkthroughEnabled_level_id_" + std::to_string(n), n % 4 == 0);
  }
  for (int n = 1; n <= kGameCount; ++n) settings.set(gameKey(n), makeGameRecord(n));
  return settings;
}

}  // namespace vr::test
