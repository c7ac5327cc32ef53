/*
 * Moves progress between the save record and the game data, and derives the score and clock text
 * from the seconds played. Loading replaces unusable entries with start values in the game data
 * and does not write to the record.
 */
#include "engine/state/game_save.h"

#include "engine/content/value_reader.h"

namespace vr::engine {

std::string invenKey(int slot) { return "inven" + std::to_string(slot); }

bool inProgress(const Value& record) { return record.get(kSavedKey).isPresent(); }

void markSaved(const Value& record) { record.set(kSavedKey, Value(kSavedValue)); }

void writeFlag(GameData& data, const Value& record, std::string_view name, bool value) {
  data.setFlag(name, value);
  const FlagEntry* f = data.content().flag(name);
  if (f != nullptr && !f->saved) return;
  record.set(name, Value(value));
}

void sharedfun(const Value& record, GameData& data) {
  const GameContent& content = data.content();
  Value label = record.get(kLabelKey);
  if (label.isString() && content.isResumeView(label.asString()))
    data.currentlabel = label.asString();
  else
    data.currentlabel = content.profile.startLabel;

  long long seconds = 0;
  if (wholeNumber(record.get(kTimeKey), seconds) && seconds >= 0)
    data.timeCount = seconds;
  else
    data.timeCount = 0;

  // Every listed flag is assigned, so none keeps its value from before the load.
  for (const FlagEntry& f : content.flags) data.setFlag(f.name, f.saved && record.get(f.name).toBoolean());
  data.hintnum = 0;
}

// Adding half the divisor before dividing rounds halves up: 128 seconds gives 7812.5, computed as
// 2000128 / 256 = 7813, so the score is 8813.
std::int64_t scoreFor(std::int64_t seconds) {
  if (seconds < 1) seconds = 1;
  // round(1000000 / s) with halves up, in whole numbers.
  return 1000 + (2 * 1000000 + seconds) / (2 * seconds);
}

// 425 seconds gives "07:05"; a negative time shows as "00:00".
std::string clockText(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  std::int64_t m = seconds / 60, s = seconds % 60;
  auto two = [](std::int64_t v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); };
  return two(m) + ":" + two(s);
}

}  // namespace vr::engine
