// The values and tables with which the engine runs one game: everything in which one
// game's copy of the engine differs from another's is here, as data.
#pragma once

#include <string>
#include <vector>

#include "engine/content/drop_rule.h"
#include "engine/content/navigation_table.h"

namespace vr::engine {

// An item whose press in the inventory opens an inner view instead of a drag.
struct ExaminedItem {
  int item = 0;
  std::string view;
  bool operator==(const ExaminedItem&) const = default;
};

// An examined item that leaves the inventory once a flag is set (consulted when its
// inner view closes and when play is set up).
struct UsedUpItem {
  std::string flag;
  int item = 0;
  bool operator==(const UsedUpItem&) const = default;
};

// Frames of the engine clip's screens; the views carry their own frames.
struct ScreenFrames {
  int start = 1;
  int inst = 11;
  int game = 21;
  int cong = 0;
  bool operator==(const ScreenFrames&) const = default;
};

struct EngineProfile {
  int game = 0;                // the game number N: record `Game<N>`, sounds "name_N"
  std::string startLabel;      // where a new game starts
  std::string firstRoom;       // the room whose entry records only its label ("" for none)
  double effectVolume = 0.8;   // volume of every effect ...
  bool volumeFromData = false; // ... or the record's `volumse`
  ScreenFrames screens;

  std::vector<ExaminedItem> examined;
  std::vector<UsedUpItem> usedUp;
  std::vector<NavRow> navigation;
  std::vector<DropRule> dropRules;

  // Points in which the copies of the engine differ.
  bool savedOnTick = false;            // every counted second also writes `saved`
  bool clearBackFrameOnStart = true;   // `startgame` clears `backFrame`
  bool hideTipOnSetup = true;          // the set-up frame hides the tooltip (else `startgame`)
  bool armContinueOnStart = false;     // the start frame arms Continue itself
  bool startButtonsHandCursor = false; // Play and Continue show the hand cursor

  // The hand-over's `call`. With nothing saved it gives the engine a new empty record
  // the host does not hold, unless `callKeepsRecord` (then the host's record stays the
  // engine's). It prepares the start screen only while that screen shows; with
  // `callOnAnyView` it also resets or restores the record on every other view (the
  // view shown and the Continue button stay as they are).
  bool callKeepsRecord = false;
  bool callOnAnyView = false;
  // The package root presents itself to accessibility aids as one simple object.
  bool accessibleAsOne = false;

  int lockDelayMs = 500;      // a combination lock's wait before it opens
  int exitDoorDelayMs = 1000; // the exit door's wait before the end screen
  bool operator==(const EngineProfile&) const = default;
};

}  // namespace vr::engine
