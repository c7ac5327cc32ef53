// `GameData`: the state record of one loaded game package. Every clip of the package
// reads and writes it; it lives as long as the package's root does, so a package
// loaded twice starts clean. Its progress flags are the content's flag list.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/game_content.h"

namespace vr::engine {

// What `enablefalse` / `enabletrue` switch: pointer input of the engine clip and all
// its children.
class InputSwitch {
 public:
  virtual ~InputSwitch() = default;
  virtual void setInputEnabled(bool on) = 0;
};

class GameData {
 public:
  explicit GameData(const GameContent& content);

  const GameContent& content() const { return content_; }

  InputSwitch* stageIns = nullptr;  // the engine clip, target of the input switch
  double volumse = 1;
  int langvar = 1;
  std::int64_t timeCount = 0;
  std::string currentlabel;
  int hintnum = 0;

  // A progress flag; a name that is not one of the game's flags reads false.
  bool flag(std::string_view name) const;
  // Sets a flag of the game's list (a name not in the list is kept aside, so that a
  // later read gives it back, but it has no save key of the game).
  void setFlag(std::string_view name, bool value);
  // Whether every flag stem1..stem-n is true.
  bool checkvariables(int n, std::string_view stem) const;

  // Every member back to its start value; `stageIns` stays.
  void resets();

  void enablefalse();
  void enabletrue();

 private:
  const GameContent& content_;
  std::unordered_map<std::string, bool> flags_;
};

}  // namespace vr::engine
