/*
 * Fills a table of texts from JSON or single calls and answers lookups with fallbacks. loadFile
 * hands its text to loadJson, which checks the whole document before changing entries_. Language
 * names become array slots through languageIndex minus one, and a bit per slot records whether a
 * text was given, so an empty text differs from an absent one.
 */
#include "platform/text/string_table.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace vr {

std::string StringTable::loadJson(std::string_view json) {
  nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return "string table: the data is not valid JSON";
  if (!doc.is_object()) return "string table: the data must be a JSON object of keys";

  // Build everything first so that a fault leaves the table untouched.
  std::vector<std::pair<std::string, Entry>> added;
  added.reserve(doc.size());
  for (const auto& [key, texts] : doc.items()) {
    if (key.empty()) return "string table: a key is empty";
    if (!texts.is_object()) return "string table: key \"" + key + "\": must be an object of language names";
    Entry entry;
    for (const auto& [language, text] : texts.items()) {
      int index = languageIndex(language);
      if (index == 0) return "string table: key \"" + key + "\": unknown language \"" + language + "\"";
      if (!text.is_string())
        return "string table: key \"" + key + "\": the " + language + " text is not a string";
      entry.texts[index - 1] = text.get<std::string>();
      entry.present.set(index - 1);
    }
    added.emplace_back(key, std::move(entry));
  }
  // Replaces the whole entry of a key: if a later document gives "continue" only in Arabic, its
  // earlier English text is gone. set(), in contrast, changes one language and keeps the others.
  for (auto& [key, entry] : added) entries_.insert_or_assign(std::move(key), std::move(entry));
  return "";
}

std::string StringTable::loadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "string table: cannot read \"" + path + "\"";
  std::ostringstream data;
  data << in.rdbuf();
  if (in.bad()) return "string table: cannot read \"" + path + "\"";
  // An empty file arrives here as empty text, which loadJson refuses as invalid JSON.
  std::string error = loadJson(data.str());
  if (!error.empty()) error += " (in \"" + path + "\")";
  return error;
}

bool StringTable::set(std::string_view key, std::string_view language, std::string_view text) {
  int index = languageIndex(language);
  if (index == 0 || key.empty()) return false;
  auto it = entries_.find(key);
  // The key is created only after both arguments pass the check, so a refused call leaves no empty
  // entry behind.
  if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
  it->second.texts[index - 1] = std::string(text);
  it->second.present.set(index - 1);
  return true;
}

bool StringTable::contains(std::string_view key) const { return entries_.find(key) != entries_.end(); }

const std::string* StringTable::find(std::string_view key, std::string_view language) const {
  int index = languageIndex(language);
  if (index == 0) return nullptr;
  auto it = entries_.find(key);
  if (it == entries_.end() || !it->second.present.test(index - 1)) return nullptr;
  // Points into the table, so a later load or set of the same key can change the string behind it.
  return &it->second.texts[index - 1];
}

std::string StringTable::text(std::string_view key, std::string_view language) const {
  if (const std::string* s = find(key, language)) return *s;
  // Reached only when the text is absent; a text present but empty is returned as it is.
  if (const std::string* s = find(key, "english")) return *s;
  return std::string(key);
}

std::vector<StringTable::Missing> StringTable::missing() const {
  std::vector<Missing> result;
  for (const std::string& key : keys()) {
    // The key was just taken from the table, so find cannot give end() here.
    const Entry& entry = entries_.find(key)->second;
    for (int i = 0; i < kLanguageCount; ++i)
      if (!entry.present.test(i)) result.push_back({key, std::string(LanguageArray[i + 1])});
  }
  return result;
}

std::vector<std::string> StringTable::keys() const {
  std::vector<std::string> result;
  result.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) result.push_back(key);
  std::sort(result.begin(), result.end());
  return result;
}

}  // namespace vr
