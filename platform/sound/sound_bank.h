// The named sounds of the app: names mapped to synthesiser recipes. The engine asks
// for a sound by name plus the game's suffix ("itemcollect" in game 2 is
// "itemcollect_2"); a name without a recipe of its own falls back to its base name
// without the suffix, and a name with no recipe at all gets a short default click,
// so a missing placeholder is heard rather than silently skipped.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/sound/synth.h"

namespace vr::sound {

class SoundBank {
 public:
  // The app's own placeholder sounds ("itemcollect", "arrowsnd").
  static SoundBank builtIn();
  // The short click played for names with no recipe.
  static const Recipe& defaultClick();

  void add(std::string name, Recipe recipe);

  // The recipe for `name`, or for its base name when it ends in "_<digits>";
  // nullptr when neither has one.
  const Recipe* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }
  // find(), else the default click. The reference stays valid while the bank lives
  // and no recipe is added.
  const Recipe& recipeFor(std::string_view name) const;

 private:
  std::map<std::string, Recipe, std::less<>> recipes_;
};

// `name` without a trailing game suffix "_<digits>" (itself when it has none).
std::string_view baseSoundName(std::string_view name);

}  // namespace vr::sound
