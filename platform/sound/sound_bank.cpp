/*
 * Maps sound names to recipes and settles which recipe a requested name gets. A lookup tries the
 * full name, then the name without its numeric suffix, and recipeFor ends at the default click, so
 * it has a recipe for every name.
 */
#include "platform/sound/sound_bank.h"

#include <algorithm>
#include <cctype>

namespace vr::sound {

const Recipe& SoundBank::defaultClick() {
  // The longer voice lasts 18 ms, which is the length of the click. Being static, it keeps one
  // address, which SoundPlayer's chunk cache uses as a key.
  static const Recipe click{{
      Voice{Wave::Square, 1800, 1200, 0, 18, 0.25, Envelope{0.5, 0, 1, 12}},
      Voice{Wave::Noise, 4000, 4000, 0, 10, 0.15, Envelope{0.2, 0, 1, 8}},
  }};
  return click;
}

SoundBank SoundBank::builtIn() {
  SoundBank bank;
  // Pick-up: a bright rising two-note chime.
  bank.add("itemcollect", Recipe{{
                              Voice{Wave::Sine, 880, 880, 0, 110, 0.45, Envelope{3, 40, 0.6, 50}},
                              Voice{Wave::Sine, 1320, 1320, 70, 180, 0.45, Envelope{3, 60, 0.5, 100}},
                              Voice{Wave::Triangle, 2640, 2640, 70, 120, 0.12, Envelope{2, 30, 0.3, 80}},
                          }});
  // Navigation: a soft downward swish.
  bank.add("arrowsnd", Recipe{{
                           Voice{Wave::Noise, 3000, 600, 0, 140, 0.5, Envelope{15, 0, 1, 90}},
                           Voice{Wave::Sine, 520, 260, 0, 90, 0.2, Envelope{5, 0, 1, 60}},
                       }});
  return bank;
}

// Adding a name again replaces its recipe.
void SoundBank::add(std::string name, Recipe recipe) { recipes_.insert_or_assign(std::move(name), std::move(recipe)); }

std::string_view baseSoundName(std::string_view name) {
  const auto underscore = name.rfind('_');
  // "_2" and "click_" come back whole, since cutting them would leave an empty name or drop no
  // digits.
  if (underscore == std::string_view::npos || underscore == 0 || underscore + 1 == name.size()) return name;
  const std::string_view suffix = name.substr(underscore + 1);
  // The cast is needed because isdigit is undefined for negative char values.
  if (!std::all_of(suffix.begin(), suffix.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
    return name;
  }
  return name.substr(0, underscore);
}

// "itemcollect_2" finds its own recipe if there is one, else that of "itemcollect". Only one
// suffix is cut, so "a_1_2" falls back to "a_1" and not to "a".
const Recipe* SoundBank::find(std::string_view name) const {
  if (auto it = recipes_.find(name); it != recipes_.end()) return &it->second;
  const std::string_view base = baseSoundName(name);
  if (base.size() != name.size()) {
    if (auto it = recipes_.find(base); it != recipes_.end()) return &it->second;
  }
  return nullptr;
}

const Recipe& SoundBank::recipeFor(std::string_view name) const {
  const Recipe* r = find(name);
  return r ? *r : defaultClick();
}

}  // namespace vr::sound
