/*
 * Keeps one constant table of languages and answers lookups by tile number or by name. Name
 * lookups go through languageIndex, a linear search whose 0 means "not found", and the others turn
 * that into nullptr or a default tag. Returned pointers and views refer to static data, so they
 * stay valid for the whole run.
 */
#include "platform/text/languages.h"

namespace vr {

namespace {

// In tile order; row i is tile i + 1.
constexpr std::array<Language, kLanguageCount> kLanguages = {{
    {"english", "English", "en", false},
    {"arabic", "العربية", "ar", true},
    {"danish", "Dansk", "da", false},
    {"french", "Français", "fr", false},
    {"german", "Deutsch", "de", false},
    {"greek", "Ελληνικά", "el", false},
    {"italian", "Italiano", "it", false},
    {"japanese", "日本語", "ja", false},
    {"korean", "한국어", "ko", false},
    {"malay", "Bahasa Melayu", "ms", false},
    {"polish", "Polski", "pl", false},
    {"portuguese", "Português", "pt", false},
    {"russian", "Русский", "ru", false},
    {"spanish", "Español", "es", false},
    {"swedish", "Svenska", "sv", false},
    {"turkish", "Türkçe", "tr", false},
    {"vietnamese", "Tiếng Việt", "vi", false},
    {"Chinesesimplified", "简体中文", "zh-cn", false},
    {"Chinesetraditional", "繁體中文", "zh-tw", false},
    {"dutch", "Nederlands", "nl", false},
}};

constexpr std::array<std::string_view, kLanguageCount + 1> makeLanguageArray() {
  std::array<std::string_view, kLanguageCount + 1> names{};
  names[0] = "";
  // Shifts the rows by one to match tile numbers: row 0, "english", lands in entry 1 and row 19,
  // "dutch", in entry 20.
  for (int i = 0; i < kLanguageCount; ++i) names[i + 1] = kLanguages[i].name;
  return names;
}

}  // namespace

const std::array<std::string_view, kLanguageCount + 1> LanguageArray = makeLanguageArray();

const Language* languageAt(int index) {
  // Tile 0 is refused here although LanguageArray has an entry 0, because that entry has no row
  // behind it.
  if (index < 1 || index > kLanguageCount) return nullptr;
  return &kLanguages[index - 1];
}

const Language* findLanguage(std::string_view name) {
  int index = languageIndex(name);
  return index == 0 ? nullptr : &kLanguages[index - 1];
}

int languageIndex(std::string_view name) {
  if (name.empty()) return 0;
  for (int i = 0; i < kLanguageCount; ++i)
    if (kLanguages[i].name == name) return i + 1;
  return 0;
}

std::string_view languageTag(std::string_view name) {
  const Language* language = findLanguage(name);
  return language ? language->tag : std::string_view("en");
}

}  // namespace vr
