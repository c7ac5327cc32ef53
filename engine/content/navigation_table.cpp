/*
 * Picks the first table row matching a clicked name and resolves the label it leads to.
 */
#include "engine/content/navigation_table.h"

namespace vr::engine {

const NavRow* findNavRow(const std::vector<NavRow>& table, std::string_view name) {
  if (name.empty()) return nullptr;
  for (const NavRow& row : table) {
    for (const std::string& n : row.names)
      if (n == name) return &row;
    // An empty `contains` must be skipped: it is found in every name.
    if (!row.contains.empty() && name.find(row.contains) != std::string_view::npos) return &row;
  }
  return nullptr;
}

std::string navTarget(const NavRow& row, std::string_view name) {
  return row.label.empty() ? std::string(name) : row.label;
}

}  // namespace vr::engine
