/*
 * Holds a game's state and progress flags, starting from the values its content gives. The content
 * is held by reference and must outlive this object.
 */
#include "engine/state/game_data.h"

namespace vr::engine {

GameData::GameData(const GameContent& content) : content_(content) { resets(); }

bool GameData::flag(std::string_view name) const {
  auto it = flags_.find(std::string(name));
  return it != flags_.end() && it->second;
}

void GameData::setFlag(std::string_view name, bool value) { flags_[std::string(name)] = value; }

// With n = 2 and stem "a" it needs a1 and a2; with n = 0 it is true.
bool GameData::checkvariables(int n, std::string_view stem) const {
  for (int i = 1; i <= n; ++i)
    if (!flag(std::string(stem) + std::to_string(i))) return false;
  return true;
}

void GameData::resets() {
  volumse = 1;
  langvar = 1;
  timeCount = 0;
  currentlabel = content_.profile.startLabel;
  hintnum = 0;
  // Clearing first also drops names set from outside the content's list.
  flags_.clear();
  for (const FlagEntry& f : content_.flags) flags_[f.name] = false;
}

void GameData::enablefalse() {
  if (stageIns != nullptr) stageIns->setInputEnabled(false);
}

void GameData::enabletrue() {
  if (stageIns != nullptr) stageIns->setInputEnabled(true);
}

}  // namespace vr::engine
