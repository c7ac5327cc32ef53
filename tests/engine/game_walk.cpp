#include "game_walk.h"

#include <algorithm>

namespace vr::engine::testing {

namespace {

std::string backOf(FixtureGame& g, const std::string& label) {
  const ViewEntry* v = g.engine().content().view(label);
  return v != nullptr ? v->back : std::string();
}

// The view and the views it is entered from, up to the first room: zoom13, zoom12,
// main1 (the back targets, but where `ways` says otherwise).
std::vector<std::string> chainOf(FixtureGame& g, const std::string& view, const WaysIn& ways) {
  std::vector<std::string> chain;
  for (std::string v = view; !v.empty() && chain.size() < 20;) {
    chain.push_back(v);
    auto way = ways.find(v);
    v = way != ways.end() ? way->second.from : backOf(g, v);
  }
  return chain;
}

// The name the game's navigation closes an inner view by ("closeBtn" in game 1).
std::string innerClose(FixtureGame& g) {
  for (const NavRow& row : g.engine().content().profile.navigation)
    if (row.action == NavAction::CloseInner && !row.names.empty()) return row.names.front();
  return "closeBtn";
}

}  // namespace

bool walkTo(FixtureGame& g, const std::string& view, const WaysIn& ways) {
  std::vector<std::string> target = chainOf(g, view, ways);
  for (int guard = 0; guard < 40; ++guard) {
    std::string here = g.label();
    if (here == view) return true;
    if (here.rfind("iner", 0) == 0) {
      if (!closeInner(g)) return false;
      continue;
    }
    auto at = std::find(target.begin(), target.end(), here);
    if (at != target.end() && at != target.begin()) {
      // Down the way: the zoom button (or room arrow) named after the next view, or
      // its way in.
      auto way = ways.find(*(at - 1));
      if (!g.tap("*." + (way != ways.end() ? way->second.tap : *(at - 1)))) return false;
    } else if (!g.tap("downbtn")) {
      return false;
    }
    g.wait(50);
  }
  return false;
}

bool closeInner(FixtureGame& g) { return g.tap("*." + innerClose(g)); }

bool take(FixtureGame& g, const std::string& view, const std::string& path, const WaysIn& ways) {
  if (!walkTo(g, view, ways) || !g.tap("*." + path)) return false;
  g.wait(1000);
  return true;
}

bool use(FixtureGame& g, const std::string& view, int item, const std::string& target, double settleMs,
         const WaysIn& ways) {
  if (!walkTo(g, view, ways)) return false;
  int k = slotOf(g, item);
  if (k == 0 || !g.dragSlot(k, "*." + target)) return false;
  g.wait(settleMs);
  return true;
}

// Presses the item's slot: its inner view opens.
bool examine(FixtureGame& g, int item) {
  int k = slotOf(g, item);
  if (k == 0 || !g.pressSlot(k)) return false;
  g.releaseAt(g.stage().pointer());
  return g.label().rfind("iner", 0) == 0;
}

// In the inner view of `examined`: `item` dropped on `target`, then its reward taken
// from `reward` and the view closed.
bool useInside(FixtureGame& g, int examined, int item, const std::string& target, double settleMs,
               const std::string& reward) {
  if (!examine(g, examined)) return false;
  int k = slotOf(g, item);
  if (k == 0 || !g.dragSlot(k, "*." + target)) return false;
  g.wait(settleMs);
  if (!g.tap("*." + reward)) return false;
  g.wait(1000);
  return closeInner(g);
}

bool tapTimes(FixtureGame& g, const std::string& path, int times) {
  for (int i = 0; i < times; ++i) {
    if (!g.tap("*." + path)) return false;
    g.wait(30);
  }
  return true;
}

// Taps each wheel N1.. of `lock` as often as `turns` says.
bool setWheels(FixtureGame& g, const std::string& lock, const std::vector<int>& turns) {
  for (std::size_t i = 0; i < turns.size(); ++i)
    if (!tapTimes(g, lock + ".N" + std::to_string(i + 1), turns[i])) return false;
  return true;
}

Run takeAll(std::vector<std::pair<std::string, std::string>> picks) {
  return [picks](FixtureGame& g) {
    for (const auto& [view, path] : picks)
      if (!take(g, view, path)) return false;
    return true;
  };
}

}  // namespace vr::engine::testing
