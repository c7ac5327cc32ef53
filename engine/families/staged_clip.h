// The common machine of the room clip families: a clip whose rest frames are its
// states, rebuilt from flags each time it is shown. Frame 1 stops and walks the
// restore chain (a stage whose flag is set moves the clip to that stage's rest, whose
// own script tests the next stage, and so on); a stage's lock frame switches input
// off, its unlock frame back on; its rest frame stops and gives the stage's rewards.
//
// A lock taken by this clip lasts only while the clip is shown: a clip that leaves the
// stage before its unlock frame gives input back.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/families/stage_plan.h"
#include "platform/display/movie_clip.h"

namespace vr::engine {

class GameMc;

class StagedClip : public MovieClip {
 public:
  void init() override;

  const StagePlan& plan() const { return plan_; }
  // Why the parameters could not be read ("" list when they were).
  const std::vector<std::string>& planErrors() const { return errors_; }

 protected:
  // The family's reading of its parameters (default: the stage plan form).
  virtual StagePlan readPlan(const Value& params, std::vector<std::string>& errors);
  // Arms a stage whose trigger is Custom (called on the previous rest).
  virtual void armCustom(std::size_t /*stage*/) {}
  // The rest before stage `next` was entered (frame 1 for the first stage), before its
  // flag is tested: a family resets what lives only while that rest shows.
  virtual void atRestBefore(std::size_t /*next*/) {}

  // Whether a stage counts as done on a restore: its flag is set and no pick-up in
  // flight is about to clear it.
  bool stageDone(std::size_t stage);
  // The child `part` answers taps with `fn`, showing the hand cursor (an earlier tap
  // handler of it is replaced); `disarm` takes both off again (a missing child: nothing).
  static void answerTaps(MovieClip& part, std::function<void()> fn);
  void disarm(std::string_view part);
  // Plays the clip from the start of stage `stage`, after `delayMs` (0: at once), only
  // while the clip is still shown.
  void playStageLater(std::size_t stage, int delayMs);

  GameMc* engine();
  int frameOf(const FrameRef& ref) const;
  void lockInput();
  void unlockInput();
  // Runs the actions of a frame (offers, flags, hints, moves).
  void runActions(const FrameActions& actions);
  // The restore chain after the rest of stage `done` (-1: frame 1).
  void afterRest(int done);

  void onRemovedFromStage() override;

 private:
  void offer(const OfferAction& o);
  void armTap(std::size_t stage);
  // A tap action on its part: "do" on a tap while its condition holds, "out" when the
  // pointer leaves the part.
  void armTapAction(const TapAction& t);

  StagePlan plan_;
  std::vector<std::string> errors_;
  struct Frames {
    int start = 0, lock = 0, unlock = 0, rest = 0, hintAt = 0;
  };
  std::vector<Frames> frames_;
  std::weak_ptr<DisplayObject> engine_;
  bool locked_ = false;
};

}  // namespace vr::engine
