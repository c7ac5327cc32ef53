// How a player walks and acts in a game package, for the games' walkthroughs: to a
// view (up by the down arrow, into close-ups by the zoom button named after them, out
// of inner views by the game's inner-view close), taking what a view offers, dragging
// an item onto a target, opening an item's inner view, turning lock wheels.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fixture_game.h"
#include "walkthrough.h"

namespace vr::engine::testing {

using Run = std::function<bool(FixtureGame&)>;

// A view that is entered by something other than a button named after it (a tap area,
// the leave part of a reveal, a part of a target that leads on): the view it is
// entered from and the path tapped there.
struct WayIn {
  std::string from, tap;
};
using WaysIn = std::map<std::string, WayIn>;

// Walks to `view` as a player would; false when no way leads there from here.
bool walkTo(FixtureGame& g, const std::string& view, const WaysIn& ways = {});
// Closes the inner view that shows, by the game's close name.
bool closeInner(FixtureGame& g);
// Walks to `view` and taps `path` (a pick-up, a reward), then lets it fly in.
bool take(FixtureGame& g, const std::string& view, const std::string& path, const WaysIn& ways = {});
// Walks to `view` and drags item `item` onto `target`; `settleMs` for its animation.
bool use(FixtureGame& g, const std::string& view, int item, const std::string& target, double settleMs,
         const WaysIn& ways = {});
// Presses the item's slot: true when its inner view opens.
bool examine(FixtureGame& g, int item);
// In the inner view of `examined`: `item` dropped on `target`, its reward taken from
// `reward`, the view closed.
bool useInside(FixtureGame& g, int examined, int item, const std::string& target, double settleMs,
               const std::string& reward);
bool tapTimes(FixtureGame& g, const std::string& path, int times);
// Taps each wheel N1.. of `lock` as often as `turns` says.
bool setWheels(FixtureGame& g, const std::string& lock, const std::vector<int>& turns);
// Takes each (view, path) in turn.
Run takeAll(std::vector<std::pair<std::string, std::string>> picks);

}  // namespace vr::engine::testing
