// The contract between the app shell and a game package, declared once. The shell
// implements GameHost and includes this header; a package's root implements
// GamePackageRoot and its engine clip GameEngineClip. Neither side reaches past these
// members into the other.
#pragma once

#include <cstdint>
#include <string>

#include "platform/value/value.h"

namespace vr {

class MovieClip;

// What a game package uses of its host (the shell's root).
class GameHost {
 public:
  virtual ~GameHost() = default;

  // The package root's acknowledgement inside getAccess (the shell sends its
  // "Vorarevir-Levelloading" event for the current game).
  virtual void responseFun() = 0;
  // The save record `Game<n>` (n = 1..101) that the host keeps; the very object, not a
  // copy. Undefined outside 1..101.
  virtual Value gameRecord(int n) = 0;
  // With a record: files it as the save of the host's current game; then writes the
  // settings file whole. Undefined means "no record".
  virtual void storeData1(const Value& record = Value()) = 0;
  // The coin balance, a signed 32-bit count.
  virtual std::int32_t totalCoins() const = 0;
  // True while sound effects are on.
  virtual bool effectsoundoff() const = 0;
  virtual void mutefun() = 0;
  // Completion of game n.
  virtual void shared_object(int n) = 0;
  virtual void MainMenu() = 0;
  virtual void checkRFun() = 0;
  virtual void rFun() = 0;
  virtual void walkthroughFun(int n) = 0;
  virtual void main_langfun() = 0;
  // The current language name.
  virtual std::string languge() const = 0;
};

// What the host uses of a package's engine clip `gameMc`.
class GameEngineClip {
 public:
  virtual ~GameEngineClip() = default;

  // The engine clip itself: its visibility, its current label ("start" is the start
  // screen), its child `sharedPopup` (children `lang1`, `btnContinue`, `btnPlay`,
  // framed by language label) and room for one more child on top.
  virtual MovieClip& clip() = 0;
  virtual bool pausevar() const = 0;
  virtual void setPausevar(bool paused) = 0;
  // Resumes play after an interruption, unless the engine's own pause overlay shows.
  virtual void soundreset() = 0;
  // `sharedobj.data`: the game's current save record.
  virtual Value saveRecord() const = 0;
};

// What the host uses of a package's root `GameRootMc`.
class GamePackageRoot {
 public:
  virtual ~GamePackageRoot() = default;

  virtual void getAccess(GameHost& host, const Value& options, const std::string& language) = 0;
  virtual int WalkThrough_url_no() const = 0;
  // The engine clip, present from the root's first frame; null if the package has none.
  virtual GameEngineClip* gameMc() = 0;
};

}  // namespace vr
