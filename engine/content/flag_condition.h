// A condition over progress flags, as the view tables use it for hints ("until X",
// "while A and B and not C") and the family rows for their restore chains.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vr::engine {

struct FlagCondition {
  std::vector<std::string> all;     // every one of these is true
  std::vector<std::string> none;    // every one of these is false
  std::vector<std::string> notAll;  // not every one of these is true (empty: no test)

  bool always() const { return all.empty() && none.empty() && notAll.empty(); }
  bool holds(const std::function<bool(std::string_view)>& flag) const;
  // Every flag name the condition mentions.
  std::vector<std::string> names() const;
  bool operator==(const FlagCondition&) const = default;
};

}  // namespace vr::engine
