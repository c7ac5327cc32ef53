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
//       "lockDelayMs": 500, "exitDoorDelayMs": 1000,
//       "callKeepsRecord": false, "callOnAnyView": false, "accessibleAsOne": false },
//     "flags": [ "matchbox_taken1", { "name": "deg_ok1", "saved": false } ],
//     "views": [ { "label": "zoom4", "frame": 29, "kind": "closeup", "back": "main1",
//                  "hints": [ { "hint": "hint7", "until": ["i40_Hit"] } ],
//                  "entryFlags": [], "records": "all" } ],
//     "items": [ { "n": 1, "names": { "english": "Matchbox", ... } } ] }
//
// Navigation actions: "back", "closeInner", "returnLast", "show" (to "label", or to the
// clicked name itself), "nothing"; sounds "before", "after", "none". A move is
// { "play": frame-or-label } or { "stop": frame-or-label } with an optional "path"
// (default: the path of the choice's last state). A state is { "path", "frame" } or
// { "path", "label" } (the label in force). A hint shows always, or by "until" (hidden
// once every listed flag is true), "all" (every one true) and "none" (every one false).
// A rule's "slot" is "use" (default: hidden, freed, column closed up) or "hold" (hidden,
// still placed, its save entry saying hidden until the item is shown again; the
// target's end brings it back with "showItem" or takes it with "removeItem", and
// should do so on every showing of its end, so that a game continued after the app
// stopped mid-animation gets the item back or loses it). Views may carry "instances"
// (placements for the package build), which this reader skips.
//
// The profile's points in which the copies of the engine differ (defaults: game 1's):
//   "savedOnTick"            every counted second also writes `saved`
//   "clearBackFrameOnStart"  `startgame` clears `backFrame` (false: it stays)
//   "hideTipOnSetup"         the set-up frame hides the item tooltip (false: `startgame`)
//   "armContinueOnStart"     the start frame arms Continue itself
//   "startButtonsHandCursor" Play and Continue show the hand cursor
//   "lockDelayMs"            a combination lock's wait before it opens (500)
//   "exitDoorDelayMs"        the exit door's wait before the end screen (1000)
//   "callKeepsRecord"        `call` with nothing saved keeps the host's record as the
//                            engine's (false: a new empty record the host does not hold)
//   "callOnAnyView"          `call` on a view other than the start screen takes the
//                            record and resets or restores (false: changes nothing);
//                            Continue is touched only while the start screen shows
//   "accessibleAsOne"        the root is presented to accessibility aids as one object
// A view's "records" says what its entry records: "all" (`currentlabel`, `labelname`,
// `saved`, `backFrame`), "label" (`currentlabel` and `labelname`), "back" (`backFrame`
// only) or "none"; by default a room or close-up "all", the "firstRoom" "label" and an
// inner view "none". Entry flags are set and hints set up on every entry whatever it
// records.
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
