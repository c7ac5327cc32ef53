// Where things stand on a view of the engine clip, read from the symbol library: the
// boxes an open hint must leave clear, and the bulb and bubble of a hint clip. The
// package build places each hint's bubble by these boxes and the package check
// refuses a bubble that covers one.
//
// What a view's open hint leaves clear, of what is placed on the view's frame alone:
// - the bulbs of the view's hint clips;
// - every named clip of no class: the navigation areas, the down arrow, the close
//   cross;
// - a member of a room clip family that takes taps itself, whole, over all its frames;
//   of any other member or holder, every named part inside it, whole, over all its
//   frames (tap parts, hit parts, offered items, revealed zoom buttons, wheels,
//   buttons, knobs, lamps and displays, nested members);
// - the translated texts;
// - the hit parts of the view's use-item rules.
// The view's own picture and a member's state pictures (unnamed art) are not among
// them: a clue drawn there is kept clear by the view's source (game_source.h, HINT's
// "open"). An open bubble stands inside the view, or reaches over the play bar's
// readouts where the view has no room (the build places hint clips above the bar).
#pragma once

#include <string>
#include <vector>

#include "platform/display/symbol_library.h"
#include "platform/graphics/geometry.h"

namespace vr::engine {

// The stage area of a view: under the play bar, left of the inventory column.
inline constexpr Rect kViewArea{0, 45, 700, 435};
// The play bar's readouts (the clock and the coins), left of its buttons: an open
// bubble may reach over them where its view has no room.
inline constexpr Rect kBarReadouts{0, 0, 510, 45};
// Whether a box lies inside the view and the bar's readouts.
bool inBubbleArea(const Rect& r);

struct KeptClear {
  Rect box;          // stage space
  std::string name;  // the instance's path, or its symbol's name when it has none
};

class ViewLayout {
 public:
  ViewLayout(const SymbolLibrary& library, const Symbol& engine) : lib_(library), engine_(engine) {}

  // What an open hint on the view at `frame` leaves clear; `hints` are the names of the
  // view's hint clips, `hitPaths` the hit parts of its use-item rules (dot paths).
  std::vector<KeptClear> keptClear(int frame, const std::vector<std::string>& hints,
                                   const std::vector<std::string>& hitPaths) const;

  // The open bubble of the view's hint clip `hint` in stage space: what the clip's
  // open frame adds to its bulb (empty when the view has no such clip).
  Rect openBubble(int frame, const std::string& hint) const;

  // A symbol's box over all its frames (0) or on one frame, in its own space.
  Rect bounds(const Symbol& s, int frame = 0) const;

 private:
  const Placement* placed(int frame, const std::string& name) const;
  // `own` (in the placed symbol's space) in the space of the placement's clip, at the
  // placement's values and at each of its property keys.
  static Rect mapThrough(const Placement& p, const Rect& own);
  Rect placedBounds(const Placement& p, int frame = 0) const;
  // The named parts inside `s` (through unnamed clips), each whole, in s's own space.
  void namedParts(const Symbol& s, const std::string& owner, std::vector<KeptClear>& out) const;
  // Whether a member of a family takes taps on itself.
  static bool tapsItself(const Symbol& s, const Placement& p);
  // The box of a dot path from the view (first step on `frame`), empty when it leads
  // nowhere.
  Rect pathBounds(int frame, const std::string& path) const;

  const SymbolLibrary& lib_;
  const Symbol& engine_;
};

}  // namespace vr::engine
