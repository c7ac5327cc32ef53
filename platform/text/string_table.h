// Every text of the app in all 20 languages, looked up by key.
//
// The data is JSON, one object per key with one text per language name:
//   { "continue": { "english": "Continue", "arabic": "متابعة", ... }, ... }
// Several files may be loaded into one table (the shell's texts, a game's texts); a key
// loaded again takes the newer texts. A key that lacks one of the 20 languages is a data
// error: missing() lists every such (key, language) pair so that a test can fail on it.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/languages.h"

namespace vr {

class StringTable {
 public:
  struct Missing {
    std::string key;
    std::string language;
    bool operator==(const Missing&) const = default;
  };

  // Adds the keys of a JSON text. Returns "" on success, else an error text naming the
  // fault (malformed JSON, a key that is not an object, an unknown language name, a text
  // that is not a string); on error the table is left as it was.
  std::string loadJson(std::string_view json);
  // Reads a file and loads it as above; a file that cannot be read is an error.
  std::string loadFile(const std::string& path);

  // Sets one text; `language` must be one of the 20 names (else nothing happens and
  // false is returned).
  bool set(std::string_view key, std::string_view language, std::string_view text);

  bool contains(std::string_view key) const;
  // The text of `key` in `language`, or nullptr when the table has none.
  const std::string* find(std::string_view key, std::string_view language) const;
  // The text to show: the text in `language`, else the English text, else the key.
  std::string text(std::string_view key, std::string_view language) const;

  // Every (key, language) pair without a text, keys in sorted order, languages in the
  // order of LanguageArray.
  std::vector<Missing> missing() const;
  // All keys, sorted.
  std::vector<std::string> keys() const;
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::array<std::string, kLanguageCount> texts;
    std::bitset<kLanguageCount> present;
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
};

}  // namespace vr
