// Turns a game's source files (games/gameN/*.json) into the body of its package file:
// the symbol library, with the engine's own symbols made from the game's tables, and
// the content the engine reads.
//
// Each source file is a JSON object with any of:
//   "symbols"  the game's own symbols (rooms' art, the clips of its rooms, ...), in the
//              symbol library's form; a name given twice is an error;
//   "content"  the game's content (content_reader.h): "profile" members merge, the
//              lists "flags", "views" and "items" are joined in file order;
//   "texts"    texts by key in the 20 languages: "title" (the start screen), one per
//              hint clip ("hint7"), and any key a view's text instance names.
// Views carry what the build places on their frames:
//   "art":       placeholder art of the view's picture (drawn beneath everything);
//   "instances": placements of symbols on the view's frame, as a clip's children are
//                written ({"symbol", "name", "x", "y", "params", ...} without "frames"),
//                or the shorthands {"nav": "zoom4", "x", "y", "w", "h"} (a tap area that
//                the navigation answers by its name) and {"text": KEY, "name", "x",
//                "y", "w", "h", "size"} (a translated text);
//   hint clips named by the view's hint rules are placed on its frame unless its
//   instances place them, their bulbs in a row under the play bar and each open
//   bubble where it covers nothing of the view that acts (view_layout.h,
//   hint_bubbles.h) nor the boxes of the rule's "clues" ([[x, y, w, h], ...]); rooms
//   and close-ups with a back target get the down arrow.
// Items carry "icon": placeholder art of the icon in a 60 by 60 box centred on 0, 0
// (default: a coloured tile with the item's number and English name).
// The build makes GameRootMc, GameMc (its timeline: the screens, the views, the
// inventory column and the play controls), InventorySlotMc, FlyingIconMc, ItemTipMc,
// the continue pop-up, the pause overlay, the hint clips and the translated texts.
#pragma once

#include <string>
#include <vector>

namespace vr::engine {

struct BuiltBody {
  std::string body;                 // the JSON text of the package body
  std::vector<std::string> errors;  // empty on success
  bool ok() const { return errors.empty(); }
};

// `sources`: the JSON texts of the game's files, in order; `engineTexts`: the JSON
// text of the engine's own texts ({key: {language: text}}).
BuiltBody buildPackageBody(const std::vector<std::string>& sources, const std::string& engineTexts);

}  // namespace vr::engine
