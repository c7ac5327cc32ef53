// Reads a game's content from the package's "content" object. The form, in JSON:
//
//   { "profile": {
//       "game": 1, "startLabel": "main1", "firstRoom": "main1",
//       "effectVolume": 0.8, "volumeFromData": false,
//       "screens": { "start": 1, "inst": 11, "game": 21, "cong": 91 },
//       "examined": [ { "item": 1, "view": "iner1" } ],
//       "usedUp": [ { "flag": "firestick_taken1", "item": 1 } ],
//       "navigation": [ { "names": ["downbtn"], "action": "back", "sound": "after" },
//                       { "contains": "zoom", "action": "show", "sound": "after" } ],
//       "dropRules": [
//         { "items": ["i7"], "view": "zoom5", "flag": "i7_Hit",
//           "states": [ { "path": "NAnim", "frame": 1 } ], "hit": "NAnim.f",
//           "move": { "path": "NAnim", "play": 2 } },
//         { "items": ["i13", "i14"], "view": "zoom14",
//           "choices": [ { "flag": "kinkhit1", "states": [...], "hit": "pinkAnim.i1",
//                          "move": { "path": "pinkAnim.i1", "play": 2 } }, ... ],
//           "solved": { "flag": "kinksolved1", "all": ["kinkhit1", ...], "delayMs": 500,
//                       "move": { "path": "pinkAnim", "play": 2 } } } ],
//       "savedOnTick": false, "clearBackFrameOnStart": true, "hideTipOnSetup": true,
//       "armContinueOnStart": false, "startButtonsHandCursor": false,
//       "lockDelayMs": 500, "exitDoorDelayMs": 1000 },
//     "flags": [ "matchbox_taken1", { "name": "deg_ok1", "saved": false } ],
//     "views": [ { "label": "zoom4", "frame": 29, "kind": "closeup", "back": "main1",
//                  "hints": [ { "hint": "hint7", "until": ["i40_Hit"] } ],
//                  "entryFlags": [] } ],
//     "items": [ { "n": 1, "names": { "english": "Matchbox", ... } } ] }
//
// Navigation actions: "back", "closeInner", "returnLast", "show" (to "label", or to the
// clicked name itself), "nothing"; sounds "before", "after", "none". A move is
// { "play": frame-or-label } or { "stop": frame-or-label } with an optional "path"
// (default: the path of the choice's last state). A state is { "path", "frame" } or
// { "path", "label" } (the label in force). A hint shows always, or by "until" (hidden
// once every listed flag is true), "all" (every one true) and "none" (every one false).
// A rule's "slot" is "use" (default: hidden, freed, column closed up) or "hold" (hidden,
// still placed). Views may carry "instances" (placements for the package build), which
// this reader skips.
#pragma once

#include <string>
#include <vector>

#include "engine/content/game_content.h"
#include "platform/value/value.h"

namespace vr::engine {

struct ContentReadResult {
  GameContent content;
  std::vector<std::string> errors;  // empty on success
  bool ok() const { return errors.empty(); }
};

ContentReadResult readContent(const Value& content);

}  // namespace vr::engine
