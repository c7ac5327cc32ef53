/*
 * Looks up content rows by key through hash maps that hold positions in the vectors, not copies of
 * rows. `index()` must run again after a table changes; until the first run the look-ups find
 * nothing. The pointers returned lead into the vectors, so growing a table can leave them
 * dangling.
 */
#include "engine/content/game_content.h"

#include <charconv>

namespace vr::engine {

std::string itemId(int n) { return "i" + std::to_string(n); }

int itemNumber(std::string_view id) {
  // At most four digits keep `n` far from overflow, and refusing a leading zero gives a number one
  // spelling: "i12" yields 12, "i07" and "i12345" yield 0.
  if (id.size() < 2 || id[0] != 'i' || id[1] == '0' || id.size() > 5) return 0;
  int n = 0;
  auto [p, ec] = std::from_chars(id.data() + 1, id.data() + id.size(), n);
  // Parsing stops at the first non-digit, so "i7x" reads 7 but ends short of the text and is
  // refused.
  if (ec != std::errc() || p != id.data() + id.size()) return 0;
  return n;
}

void GameContent::index() {
  viewIndex_.clear();
  itemIndex_.clear();
  flagIndex_.clear();
  // `emplace` keeps an existing key, so of two rows with the same label the earlier one is found.
  for (std::size_t i = 0; i < views.size(); ++i) viewIndex_.emplace(views[i].label, i);
  for (std::size_t i = 0; i < items.size(); ++i) itemIndex_.emplace(items[i].n, i);
  for (std::size_t i = 0; i < flags.size(); ++i) flagIndex_.emplace(flags[i].name, i);
}

const ViewEntry* GameContent::view(std::string_view label) const {
  auto it = viewIndex_.find(std::string(label));
  return it == viewIndex_.end() ? nullptr : &views[it->second];
}

const ItemEntry* GameContent::item(int n) const {
  auto it = itemIndex_.find(n);
  return it == itemIndex_.end() ? nullptr : &items[it->second];
}

const FlagEntry* GameContent::flag(std::string_view name) const {
  auto it = flagIndex_.find(std::string(name));
  return it == flagIndex_.end() ? nullptr : &flags[it->second];
}

std::string GameContent::examinedView(int item) const {
  for (const ExaminedItem& e : profile.examined)
    if (e.item == item) return e.view;
  return {};
}

bool GameContent::isResumeView(std::string_view label) const {
  const ViewEntry* v = view(label);
  return v != nullptr && v->kind != ViewKind::Inner;
}

std::string GameContent::itemName(int n, std::string_view language) const {
  const ItemEntry* it = item(n);
  if (it == nullptr) return itemId(n);
  auto found = it->names.find(std::string(language));
  if (found != it->names.end()) return found->second;
  found = it->names.find("english");
  if (found != it->names.end()) return found->second;
  return itemId(n);
}

}  // namespace vr::engine
