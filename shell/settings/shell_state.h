// The shell's working state: every field of the root that mirrors a key of the
// settings object, with its start value, plus the settings object itself, the
// completed-map holder, the 101 per-game save records and the current game number.
// The shell's root owns one; the settings file reads it back and writes it out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/value/value.h"

namespace vr::shell {

inline constexpr int kGameCount = 101;

// Start values that come from build settings.
struct SettingsDefaults {
  std::string outnow_airId;  // store id behind the out-now button
  std::string gameNameAir;   // store id of the promoted game
};

// The holder of the completed map: `data` has keys "Game1".."Game101", true once
// that game was escaped.
struct CompletedHolder {
  Value data = Value::newObject();
};

struct ShellState {
  explicit ShellState(const SettingsDefaults& defaults = {});

  // Mirrored fields, named after their keys (types and start values as the settings
  // file has them).
  std::int32_t totalCoins = 0;  // key tcoin: a signed 32-bit count
  std::string languge = "english";
  std::string str3;
  bool LangEnter = false;
  bool effectsoundoff = true;  // true = sound effects ON
  std::int64_t levels_completed_totally = 0;
  bool newGift = false;
  bool isGiftBoxAvaiable = true;
  bool GofferTimeFinish = true;
  double GsaveTime = 0;       // ms of the wall clock; 0 = countdown not started
  double GtaotalRtime = 86401;  // seconds left
  bool isFacebookAvaiable = true;
  std::string outnow_airId;
  std::string gameNameAir;
  std::string timeString = "0";
  std::int64_t newgame_num = 0;
  bool newgame_opened = false;
  bool newgame_var = false;
  std::optional<std::string> encoded1;  // null at start
  std::optional<std::string> encoded2;
  std::array<bool, kGameCount> walkthroughEnabled{};  // isWalkthroughEnabled_level_id_1..101

  // Game1..Game101: a new empty object each at start.
  std::array<Value, kGameCount> games;

  // The completed map's holder.
  CompletedHolder sharedobj;

  // The settings object: the one object the settings file holds.
  Value sharedobj3 = Value::newObject();

  // Current game number, 0 until a game tile was tapped.
  int ssst = 0;

  // The record Game<n> (n 1..101); an undefined Value for any other n.
  Value game(int n) const;
  void setGame(int n, Value record);
  bool isWalkthroughEnabled(int n) const;
  void setWalkthroughEnabled(int n, bool on);
  // Adds earned coins to the balance, which stops at the largest signed 32-bit count
  // instead of wrapping round (a balance read from a damaged file may already be
  // near it).
  void addCoins(std::int64_t coins);
};

// "Game" followed by the decimal number n.
std::string gameKey(int n);
// "isWalkthroughEnabled_level_id_" followed by n.
std::string walkthroughKey(int n);

}  // namespace vr::shell
