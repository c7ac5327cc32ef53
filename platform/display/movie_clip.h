// A timeline clip: numbered frames, labels, a playhead, a script per frame, and the
// instances that its timeline places on spans of frames.
//
// Instances: an instance exists while the playhead is inside its span; leaving the
// span removes it; entering the span again makes a new instance (fresh, on its frame
// 1, with the placement's properties). Moving inside a span keeps the instance (its
// property keys, if any, are applied for the new frame). An instance that a script
// removed is not made again until its span is entered anew.
//
// Entering a frame, in this order:
//   1. instances whose span does not hold the new frame are removed;
//   2. instances whose span begins to hold it are made and added (so a frame's
//      instances exist before its script runs);
//   3. this clip's script of the frame runs;
//   4. then the frame-1 scripts of the instances made in step 2 that are still there,
//      in depth order (each of them running its own new instances' scripts after its
//      own, the same way).
//
// Gotos: gotoAndStop / gotoAndPlay move the playhead at once (steps 1 and 2) and run
// the target frame's script (3, 4). Called while a script of this same clip is
// running, the script of the frame the clip ends up on runs after the running script
// returns (so a frame-1 script that moves on to label "a", whose script moves on to
// the last frame, runs the three scripts one after the other). A goto to the frame the
// clip is already on changes nothing and does not run its script again (gotoAndPlay
// only starts playing). A label the clip lacks changes nothing. Frame numbers are
// clamped to 1..totalFrames. A chain of more than 1000 script-driven gotos in a row is
// cut there, so bad data cannot hang the program.
//
// Playing: a clip plays from its creation (unless a script stops it); a playing clip
// on the stage advances one frame per frame tick (24 a second) and loops from its last
// frame to frame 1, running each frame's script as it enters it. A one-frame clip
// stays where it is.
//
// First frame of a clip made by code: its frame-1 instances are made at once; its
// frame-1 script (and its instances' first scripts) run when it is first added to the
// stage, or earlier when code calls runPendingScripts(). A class registered with the
// symbol library gets its timeline and parameters before any of that, in init().
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/container.h"
#include "platform/display/timeline.h"

namespace vr {

class SymbolLibrary;

class MovieClip : public DisplayObjectContainer {
 public:
  using FrameScript = std::function<void()>;

  MovieClip();
  ~MovieClip() override;

  MovieClip* asClip() override { return this; }

  // Sets the timeline and makes frame 1's instances (library: where placed symbols are
  // made; may be null when every placement has `make`). Called once, before the clip
  // is used; the symbol library does it before init().
  void setTimeline(std::shared_ptr<const Timeline> timeline, std::shared_ptr<const SymbolLibrary> library = {});
  const Timeline& timeline() const { return *timeline_; }
  const std::shared_ptr<const SymbolLibrary>& library() const { return library_; }
  // The instance parameters from the placement (an object, or undefined).
  const Value& params() const { return params_; }
  void setParams(Value params) { params_ = std::move(params); }

  // The hook of registered classes: called after the timeline and parameters are set
  // and before frame 1 is entered; the place to add frame scripts.
  virtual void init() {}

  int currentFrame() const { return current_; }
  int totalFrames() const { return timeline_->totalFrames; }
  // The label at or before the current frame ("" when none).
  std::string currentLabel() const;
  // The label exactly on the current frame ("" when none).
  std::string currentFrameLabel() const;
  bool hasLabel(std::string_view label) const { return timeline_->labelFrame(label) != 0; }
  int labelFrame(std::string_view label) const { return timeline_->labelFrame(label); }
  bool isPlaying() const { return playing_; }

  void play();
  void stop();
  void gotoAndStop(int frame);
  void gotoAndStop(std::string_view label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(std::string_view label);
  // A frame number (a number, or text that is a whole number) or a label (other
  // text), as stored values give them; anything else changes nothing.
  void gotoAndStopAt(const Value& frameOrLabel);
  void gotoAndPlayAt(const Value& frameOrLabel);
  // One frame on / back, and stop; nothing past the last or before the first frame.
  void nextFrame();
  void prevFrame();

  // Sets the script of a frame (1-based), replacing any earlier one; an empty function
  // removes it. Out-of-range frames are ignored. The label form finds the label's
  // frame (false when there is no such label).
  void addFrameScript(int frame, FrameScript script);
  bool addFrameScript(std::string_view label, FrameScript script);

  // Runs this clip's pending frame-1 script and those of its new instances, if they
  // have not run yet (normally done when the clip reaches the stage).
  void runPendingScripts();
  bool scriptPending() const { return firstScriptPending_; }

  // One frame tick: moves a playing clip on by one frame (see above).
  void advanceFrame();

 private:
  friend class DisplayObjectContainer;
  friend class Stage;
  friend class SymbolLibrary;
  struct Live {
    std::weak_ptr<DisplayObject> instance;
  };
  void setTimelineData(std::shared_ptr<const Timeline> timeline, std::shared_ptr<const SymbolLibrary> library);
  void buildFirstFrame();
  void goTo(int frame, bool play);
  void changeFrame(int frame);
  void runFrameScripts();
  void applyKeys(const Placement& p, DisplayObject& obj, int frame) const;
  std::shared_ptr<DisplayObject> makeInstance(const Placement& p, int index);

  std::shared_ptr<const Timeline> timeline_;
  std::shared_ptr<const SymbolLibrary> library_;
  Value params_;
  std::vector<FrameScript> scripts_;  // index = frame - 1
  std::vector<Live> live_;            // index = placement index
  std::vector<std::weak_ptr<DisplayObject>> newInstances_;
  int current_ = 1;
  bool playing_ = true;
  bool firstScriptPending_ = false;
  int scriptDepth_ = 0;     // scripts of this clip running now
  bool scriptQueued_ = false;
  bool constructing_ = false;
  int deferredGoto_ = 0;  // a goto asked for while instances were being made or removed
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace vr
