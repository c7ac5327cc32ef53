#include "game3_walkthrough.h"

#include "shipped_games.h"

namespace vr::engine::testing {

const std::string& game3Body() {
  static const std::string body = shippedBody(3);
  return body;
}

const std::vector<Step>& game3Walkthrough() {
  static const std::vector<Step> steps = {};
  return steps;
}

}  // namespace vr::engine::testing
