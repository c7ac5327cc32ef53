// The content of one game package as the engine reads it: its profile, its progress
// flags, its views and its items. Read from the package's "content" object
// (content_reader.h) and checked against the package's symbols (content_check.h).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/engine_profile.h"
#include "engine/content/view_table.h"

namespace vr::engine {

struct FlagEntry {
  std::string name;
  bool saved = true;  // false: lives in GameData only and has no save key
  bool operator==(const FlagEntry&) const = default;
};

struct ItemEntry {
  int n = 0;                                 // icon frame; id "i" + n
  std::map<std::string, std::string> names;  // language name -> the item's name
  bool operator==(const ItemEntry&) const = default;
};

// The item id of icon frame n: "i" followed by n.
std::string itemId(int n);
// The icon frame of an item id "i<n>", or 0 when `id` is not of that form.
int itemNumber(std::string_view id);

class GameContent {
 public:
  EngineProfile profile;
  std::vector<FlagEntry> flags;
  std::vector<ViewEntry> views;
  std::vector<ItemEntry> items;

  // Builds the look-up indexes; call after filling the tables.
  void index();

  const ViewEntry* view(std::string_view label) const;
  const ItemEntry* item(int n) const;
  const FlagEntry* flag(std::string_view name) const;
  // The inner view an item opens, or "".
  std::string examinedView(int item) const;
  // Whether `label` is one of the game's rooms or close-ups (where play may resume).
  bool isResumeView(std::string_view label) const;
  // The item's name in `language`, else its English name, else its id.
  std::string itemName(int n, std::string_view language) const;

 private:
  std::unordered_map<std::string, std::size_t> viewIndex_;
  std::unordered_map<int, std::size_t> itemIndex_;
  std::unordered_map<std::string, std::size_t> flagIndex_;
};

}  // namespace vr::engine
