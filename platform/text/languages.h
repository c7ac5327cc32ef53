// The 20 languages of the app: the table `LanguageArray` (index = language tile number,
// entry 0 empty), each language's own name for itself and the language tag that text
// layout uses to pick the right glyphs (the two Chinese scripts, Japanese and Korean
// share code points but not glyph forms).
#pragma once

#include <array>
#include <string_view>

namespace vr {

inline constexpr int kLanguageCount = 20;

// Index = tile number 1..20; entry 0 is "" (no language).
extern const std::array<std::string_view, kLanguageCount + 1> LanguageArray;

struct Language {
  std::string_view name;        // the app's name for it: "english", "Chinesesimplified"
  std::string_view nativeName;  // as its speakers write it: "English", "简体中文"
  std::string_view tag;         // language tag for text layout: "en", "zh-cn"
  bool rightToLeft = false;
};

// The row of tile number `index` (1..20), or nullptr outside that range.
const Language* languageAt(int index);
// The row of a language name (exact, case-sensitive), or nullptr.
const Language* findLanguage(std::string_view name);
// The tile number 1..20 of a language name, 0 when it is not one of the 20.
int languageIndex(std::string_view name);
// The layout tag of a language name; "en" for a name that is not one of the 20.
std::string_view languageTag(std::string_view name);

}  // namespace vr
