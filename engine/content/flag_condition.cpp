/*
 * Tests a condition against flags read through a caller's function, and gathers the names it
 * mentions.
 */
#include "engine/content/flag_condition.h"

namespace vr::engine {

bool FlagCondition::holds(const std::function<bool(std::string_view)>& flag) const {
  for (const std::string& f : all)
    if (!flag(f)) return false;
  for (const std::string& f : none)
    if (flag(f)) return false;
  // An empty `notAll` must be skipped: `every` would stay true and fail the condition.
  if (!notAll.empty()) {
    bool every = true;
    for (const std::string& f : notAll) every = every && flag(f);
    if (every) return false;
  }
  return true;
}

std::vector<std::string> FlagCondition::names() const {
  std::vector<std::string> out = all;
  out.insert(out.end(), none.begin(), none.end());
  out.insert(out.end(), notAll.begin(), notAll.end());
  return out;
}

}  // namespace vr::engine
