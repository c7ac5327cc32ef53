// `GameSave`: the per-game save record, a keyed object of plain values that the shell
// keeps as `Game<N>` and writes into its settings file. These helpers name its keys and
// do the engine's reads and writes of it; the record itself is always the very object
// the engine holds (never a copy).
#pragma once

#include <string>
#include <string_view>

#include "engine/state/game_data.h"
#include "platform/value/value.h"

namespace vr::engine {

inline constexpr std::string_view kSavedKey = "saved";
inline constexpr std::string_view kSavedValue = "saved";
inline constexpr std::string_view kLabelKey = "labelname";
inline constexpr std::string_view kTimeKey = "timeCount";

// "inven1".."inven66".
std::string invenKey(int slot);

// A game is in progress: the record has a value under `saved` (not absent, not null).
bool inProgress(const Value& record);
void markSaved(const Value& record);

// Sets a flag the engine's way: `GameData` first, then the save key of the same name
// (flags that have no save key are set in `GameData` only).
void writeFlag(GameData& data, const Value& record, std::string_view name, bool value = true);

// `sharedfun`: fills `GameData` from a record read back, checking what it reads. A
// `labelname` that is not one of the game's rooms or close-ups gives the start label; a
// `timeCount` that is not a whole number of at least 0 gives 0; each saved flag from
// the key of its name (absent: false); flags without a save key false; `hintnum` 0.
void sharedfun(const Value& record, GameData& data);

// The end screen's score: 1000 plus 1000000 divided by the play time in seconds,
// rounded half up. A play time below 1 second counts as 1 second.
std::int64_t scoreFor(std::int64_t seconds);

// The clock's text for whole seconds played: minutes and seconds, each at least two
// digits, minutes not capped ("07:05", "100:00").
std::string clockText(std::int64_t seconds);

}  // namespace vr::engine
