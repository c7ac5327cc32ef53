// The room clip families: one class each, configured by the parameters of each placed
// member (flags, frames, rewards, hints), never one class per member. Each family is
// one row of the family table (family_table.h). A member's parameters are its
// placement's "params"; every field is checked when the package is built, and an
// error names the member and the field ("params.sequence.order[2]: ...").
//
// A stage plan is the form of stage_plan.h ({"stages": [...], "atFirst", "frames"}).
//
//   PickupMc       { "item": 7, "flag": "hook_taken1", "part": "oc",
//                    "then": { "delayMs": 300, "goto": "c" } }
//   TakenMirrorMc  { "flag": "hook_taken1", "hideOc": false }
//                    (hides itself once the flag is set; with "hideOc" only its `oc`;
//                    it takes no input: a tap on it reaches what lies beneath)
//   SlotMirrorMc   { "flag": "i19_Hit" }                       or a stage plan
//   ItemUseMc      a stage plan
//   ClickRevealMc  a stage plan whose stages are taps on `mc` unless they say otherwise
//   ExitDoorMc     { "flag": "i42_Hit", "lock": 2, "unlock": 61, "rest": 62,
//                    "start": "rest" }   ("rest": a set flag moves to the last frame;
//                    "play": a set flag plays the door; "auto": the door plays from
//                    frame 1 as soon as it shows, input off from frame 1)
//   CodeLockMc     { "wheels": [5, 8, 3], "clues": ["Clue_saw1"], "solved": "num1_Corrected",
//                    "useUp": 23, "delayMs": 500, "lock": 2, "unlock": 15, "rest": 16,
//                    "hideHint": "hint11", "hintAt": 15,
//                    "reward": { "item": 17, "flag": "akey_taken1" } }
//                    (delayMs defaults to the game's lock delay; the wheels are the
//                    children N1..Nk, each stepping one face a tap, cyclically)
//
//   SequenceBoardMc  a stage plan whose last stage is the order, plus "sequence":
//     { "stages": [
//         { "flag": "kinksolved1", "lock": 2, "unlock": 12, "rest": "a" },
//         { "flag": "Frame_Clicked12", "start": "a1", "lock": "a1", "unlock": 36,
//           "rest": "ends", "hideHint": "hint10", "atRest": { "setFlags": ["Clue_saw1"] } } ],
//       "sequence": { "order": ["N1", "N2", "N3", "N4", "N5", "N2"], "lamps": 6,
//                     "countWhile": ["Bulb_saw1"], "display": "Btn",
//                     "rightPress": "play", "removeItem": 24, "delayMs": 200 } }
//     The earlier stages are any plan (here the socket group's all-filled flag: the
//     group plays the board from frame 2; it rests at "a"). The order stage takes no
//     "trigger": the board arms it on the rest before it, where each showing starts a
//     fresh attempt (buttons and lamps on frame 1, the display at its label "end").
//     The buttons are the distinct names of "order", the lamps the children S1..S<lamps>
//     (default: one per press of the order; frame 2 lit), the display (optional) a
//     child whose frame n shows button Nn (the number that ends the button's name).
//     Buttons, lamps and display should be clips that do not play by themselves
//     (`StillMc`). Every press first stops the display on the button's frame; it counts
//     only while every "countWhile" flag is true (default: always). A wrong press resets
//     the attempt (buttons and lamps to frame 1) and is not the first press of the next.
//     A right press: "play" (the default) plays the button from its frame 2, "stop2"
//     stops it on frame 2; the lamp of the press's number lights. The last right press
//     drops the buttons, removes item "removeItem" from the inventory (if held; default
//     none), stores the order stage's flag and, after "delayMs" (default 0: at once),
//     plays the board from that stage's start, only while the board is still shown.
//
//   NeedleDialMc  a stage plan whose last stage is the solve, plus "dial":
//     { "stages": [ { "flag": "clok_solvd", "lock": 2, "unlock": 24, "hideHint": "hint13",
//                     "atRest": { "offer": { "item": 21, "flag": "ckey_taken1" } } } ],
//       "dial": { "needle": "Needle", "ok": "Okbtn",
//                 "knobs": [ { "name": "Lbtn1", "step": -1 }, { "name": "Rbtn2", "step": 1 } ],
//                 "needs": ["clock_saw1", "clock_saw2"], "backFromFirst": "h",
//                 "steps": [ { "mark": "b", "knob": "Rbtn2", "flag": "deg_ok1", "lamp": "N1" },
//                            { "mark": "h", "knob": "Lbtn1", "flag": "deg_ok2", "lamp": "N2" },
//                            { "mark": "g", "knob": "Lbtn1", "flag": "deg_ok3", "lamp": "N3" },
//                            { "mark": "c", "knob": "Rbtn2", "flag": "deg_ok4", "lamp": "N4" },
//                            { "mark": "e", "flag": "deg_ok5", "lamp": "N5" } ],
//                 "delayMs": 1000 } }
//     Defaults: "needle" "Needle", "ok" "Okbtn", "needs" none, "backFromFirst" none (a
//     step back from frame 1 goes to the last frame), "delayMs" 1000. The knobs are
//     `DialKnobMc` children; "step" 1 moves the needle forward (from its last frame to
//     frame 1), -1 back (from frame 1 to the frame of "backFromFirst"). A click on a
//     knob turns it to its next rest; the needle steps once a displayed frame the way of
//     the knob clicked last, until a knob reaches a rest. A mark is a label of the
//     needle, in force from its frame to the next label. Each showing puts the needle
//     and the lamps on frame 1 (the step flags stay while the program runs: list them
//     unsaved in the content's flags to keep them out of the record). OK does nothing
//     until every "needs" flag is true; then it takes the first step whose mark the
//     needle is on, whose knob was turned last ("knob" absent: any knob) since the last
//     accepted step, whose step before is done and which is not done itself: its lamp
//     lights (frame 2) and its flag is set. Anything else resets every step but the
//     last (flags false, lamps and needle to frame 1). The last step also stores the
//     stage flag, drops the knobs and OK, and after "delayMs" plays the dial from the
//     stage's start, only while the dial is still shown.
//   DialKnobMc     { "restEvery": 4 }   (optional; rests on frame 1 and every 4 frames
//                    after it, each stopping the knob and, while its dial waits on its
//                    frame 1 unsolved, the needle; its last frame returns to frame 1)
//
//   PathPuzzleMc  a stage plan whose last stage is the solve, plus "pieces":
//     { "stages": [ { "flag": "path_solvd", "lock": 2, "unlock": 24,
//                     "atRest": { "setFlags": ["clock_saw1"] } } ],
//       "pieces": { "start": [2, 4, 3, 1, 4, 3, 2], "delayMs": 400 } }
//     The pieces are the children N1..Nk (k = the number of start faces), their frames
//     their faces. Each showing (unsolved) stops every piece on its start face; a tap
//     steps a piece one face on (after its last face comes face 1). When every piece
//     shows face 1 the stage flag is stored, the pieces go dead and, after "delayMs"
//     (default 400), the clip plays from the stage's start, only while still shown.
//
//   StickHolderMc { "flag": "i23_Hit3", "stood": "Stick_hit3", "item": 23,
//                   "taken": "tube_taken1", "lock": 2, "unlock": 49, "rest": 50,
//                   "emptyAfterMs": 200, "part": "oc" }         or a stage plan
//     A one-stage drop target (its use-item rule sets "flag" and plays it from frame 2).
//     Its rest frame sets "stood" and offers item "item" on `part` (default "oc") even
//     though "taken" is already set; taking it back sets "flag" false in GameData and
//     the save in the same step as the item lands in the inventory (until then a
//     showing of the holder reads it as false), and "emptyAfterMs" (default 200) after
//     the tap the holder, if still shown, goes back to frame 1 (empty). Written as a
//     stage plan, the same comes from an offer with "always": true and
//     "clearsOnLanding": ["i23_Hit3"] and "then": { "delayMs": 200, "goto": 1 }.
//
// The tap action (stage_plan.h, ACTIONS and TAP) carries the families below; any
// staged family may also use it in its own frames ("atFirst", "atRest", "frames").
//
//   NavHotspotMc  { "view": "zoom26", "when": { "all": ["i5_Hit"] } }
//     A one-frame tap area: a tap while "when" holds (default: always) shows the view
//     at once, with no sound; otherwise nothing. Give it no instance name that the
//     navigation answers (nothing with "zoom", no room name).
//
//   NoteOverlayMc { "flag": "note_Click1", "opener": "mc2", "close": "C",
//                   "onOpen": { "setFlags": ["Shit1"] } }
//     Two frames, closed (1) and open (2). On frame 1 a tap on "opener" (default "mc1")
//     opens it while "flag" is set (no flag: always); on frame 2 "onOpen" (ACTIONS)
//     runs on every opening and a tap on "close" (required) returns to frame 1 and does
//     nothing else. Opening locks nothing.
//
//   OneShotAnimMc { "flag": "bird_Hitted", "when": { "all": ["i2_Hit"] },
//                   "lock": 2, "unlock": 77, "rest": 78, "atRest": { "offer": 3 } }
//     Plays by itself from frame 2 when its view is entered while "when" holds (default:
//     on every entry until done); input off at "lock" (default 2), on at "unlock"
//     (required); its rest ("rest", default the last frame) sets "flag" and runs
//     "atRest" (ACTIONS). A one-shot whose flag is set shows its rest at once (the rest's
//     actions run again); one cut short before its rest plays again on the next entry.
//
//   BrushSlotMc   { "flag": "i10_Hit1", "item": 10, "strokes": ["i10_Hit1", "i10_Hit2",
//                   "i10_Hit3", "i10_Hit4"], "hideHint": "hint24",
//                   "lock": 2, "unlock": 67, "endAt": 67, "rest": 68 }
//     One stroke, played from frame 2 by a use-item rule with "slot": "hold" (the item
//     stays placed but hidden). The end step, on "endAt" (default the rest): with every
//     flag of "strokes" set the item leaves the inventory and "hideHint" hides (a view
//     without that hint is skipped), else the item is shown again. The end step runs
//     again on every showing of the finished stroke, so that an item held by a stroke
//     cut short (the view left at once, the app stopped) comes back or leaves then.
//
//   SwapPuzzleMc  { "solved": "color_Solved", "goal": [4, 3, 2, 1], "delayMs": 500,
//                   "tiles": ["S1", "S2", "S3", "S4"],
//                   "face": [ { "when": { "all": ["BB_Move"] }, "partFrames": { "C": 2 } },
//                             { "taps": [ { "part": "mc", "when": { "all": ["i18_Hit"] },
//                                 "do": { "partFrames": { "C": 2 }, "setFlags": ["BB_Move"],
//                                         "showView": "zoom27" } } ] } ] }
//     Frame 1 the tiles (default S1..Sn for n goal entries), frame 2 the solved face.
//     Tile k starts on place k; "goal" entry k is the place tile k must reach. A tap
//     chooses a tile (the chosen one again: nothing), a second tile swaps the two (their
//     positions and places). When every tile is on its goal place the tiles go dead,
//     "solved" is stored and, "delayMs" later (default 500) and only while the panel is
//     still shown, it shows frame 2, where "face" (ACTIONS) runs on every showing. With
//     "solved" set the panel shows frame 2 at once. "twin": true makes a display copy:
//     the same frames and face, no taps (give its face no taps).
//
//   CodeEntryPanelMc { "answer": "9891", "needs": ["puzzlesolved3"], "solved": "Gsolved",
//                      "field": "password_txt3", "submit": "btn_submit3",
//                      "feedback": "feedback_txt3", "hideHint": "hint21",
//                      "clearMs": 300, "maxLength": 16, "face": { "removeItem": 20 } }
//     Frame 1 the entry face with the input text "field", the button "submit" and the
//     text "feedback" (these three names are the defaults); frame 2 the solved face.
//     On frame 1 the field takes the keyboard focus; the Enter key (heard on the stage
//     while this unsolved panel is shown) or a tap on "submit" checks the text: exactly
//     "answer" while every "needs" flag is set shows "correct" (default "Correct."),
//     hides "hideHint", stores "solved" and shows frame 2; anything else shows
//     "incorrect" (default "Incorrect."), which each wrong check empties again
//     "clearMs" later (default 300) if the panel is still shown. The field is one line
//     (Enter adds nothing to it) and takes at most "maxLength" characters (default 16,
//     at least the answer's length). On frame 2 "face" (ACTIONS) runs on every showing;
//     with "solved" set the panel shows it at once and takes no input.
#pragma once

#include <string>
#include <vector>

#include "engine/families/code_entry_panel.h"
#include "engine/families/code_lock.h"
#include "engine/families/family_table.h"
#include "engine/families/needle_dial.h"
#include "engine/families/path_puzzle.h"
#include "engine/families/room_families.h"
#include "engine/families/sequence_board.h"
#include "engine/families/stick_holder.h"
#include "engine/families/swap_puzzle.h"
#include "engine/families/tap_families.h"

namespace vr {
class ClassRegistry;
}

namespace vr::engine {

// Registers every class of the engine (root, engine clip, interface clips and every
// row of the family table) under its name.
void registerEngineClasses(ClassRegistry& registry);
// The names registered, for the package checks.
std::vector<std::string> engineClassNames();

}  // namespace vr::engine
