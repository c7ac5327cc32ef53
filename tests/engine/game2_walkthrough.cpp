#include "game2_walkthrough.h"

#include "shipped_games.h"

namespace vr::engine::testing {

const std::string& game2Body() {
  static const std::string body = shippedBody(2);
  return body;
}

const std::vector<Step>& game2Walkthrough() {
  static const std::vector<Step> steps = {};
  return steps;
}

}  // namespace vr::engine::testing
