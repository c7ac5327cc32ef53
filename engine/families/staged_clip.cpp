/*
 * Turns a stage plan into frame scripts and runs them as the clip moves between its rests. At init
 * the plan's frame references become numbers, and each scripted frame gets one ordered list of
 * steps. Entering a rest runs its actions and then tests the next stage, which either moves the
 * clip on or arms what will start it. Taps feed back into the same path: they set flags, run
 * further actions or move the clip to a frame with its own script. Game state lives in the
 * engine's flags, so the clip itself keeps little beyond its plan, its frame table and whether it
 * holds an input lock.
 */
#include "engine/families/staged_clip.h"

#include <functional>
#include <map>

#include "engine/game/game_mc.h"

namespace vr::engine {

StagePlan StagedClip::readPlan(const Value& params, std::vector<std::string>& errors) {
  return readStagePlan(params, "params", errors);
}

// The engine is held weakly, so a clip does not keep it alive, and is looked up again once the
// held one is gone. Null is a normal answer, so every caller tests for it.
GameMc* StagedClip::engine() {
  if (auto e = engine_.lock()) return static_cast<GameMc*>(e.get());
  GameMc* e = engineOf(*this);
  if (e != nullptr) engine_ = e->shared();
  return e != nullptr && e->contentLoaded() ? e : nullptr;
}

// Zero means no such frame, and callers use it as "do nothing" or "take the default". A positive
// number wins over a label; frame 12 of a ten-frame clip gives 0.
int StagedClip::frameOf(const FrameRef& ref) const {
  if (ref.frame > 0) return ref.frame <= totalFrames() ? ref.frame : 0;
  if (!ref.label.empty()) return labelFrame(ref.label);
  return 0;
}

void StagedClip::init() {
  plan_ = readPlan(params(), errors_);
  // With a bad plan the clip only stops on frame 1, and frames_ stays empty although plan_ may
  // hold stages.
  if (!errors_.empty()) {
    addFrameScript(1, [this] { stop(); });
    return;
  }
  // Frame numbers of every stage; a stage starts, by default, on the frame after the
  // rest before it.
  int previousRest = 1;
  for (std::size_t i = 0; i < plan_.stages.size(); ++i) {
    const StagePlanStage& s = plan_.stages[i];
    Frames f;
    f.rest = s.rest.set() ? frameOf(s.rest) : (i + 1 == plan_.stages.size() ? totalFrames() : 0);
    // In a 40-frame clip with two stages where only the first names a rest, 20, the stages run 2
    // to 20 and 21 to 40.
    f.start = s.start.set() ? frameOf(s.start) : previousRest + 1;
    f.lock = frameOf(s.lock);
    f.unlock = frameOf(s.unlock);
    f.hintAt = s.hintAt.set() ? frameOf(s.hintAt) : f.unlock;
    // A rest that did not resolve falls back to the last frame, so each stage has a frame on which
    // to stop.
    if (f.rest == 0) f.rest = totalFrames();
    // When the rest before is already the last frame, the default start would lie one past the
    // end; the stage then starts on its own rest.
    if (f.start > totalFrames()) f.start = f.rest;
    previousRest = f.rest;
    frames_.push_back(f);
  }

  // The scripts, frame by frame, each in a fixed order: the stop of a rest, the
  // unlock, the lock, the frame's own actions, the rest's rewards, the restore chain.
  std::map<int, std::vector<std::function<void()>>> scripts;
  // Steps on one frame run in the order of the calls to at(), so moving a call below changes
  // behaviour. A frame outside the clip, including the 0 of an unresolved reference, is dropped
  // without a report.
  auto at = [&](int frame, std::function<void()> fn) {
    if (frame >= 1 && frame <= totalFrames()) scripts[frame].push_back(std::move(fn));
  };
  if (!plan_.autoplay) at(1, [this] { stop(); });
  // The stops come first so that a later step on the same frame can still set the clip playing.
  for (std::size_t i = 0; i < plan_.stages.size(); ++i) at(frames_[i].rest, [this] { stop(); });
  for (std::size_t i = 0; i < plan_.stages.size(); ++i) {
    // Within one stage the unlock precedes the lock, so a frame that does both ends locked.
    if (frames_[i].unlock > 0) at(frames_[i].unlock, [this] { unlockInput(); });
    if (frames_[i].lock > 0) at(frames_[i].lock, [this] { lockInput(); });
  }
  at(1, [this] { runActions(plan_.atFirst); });
  for (std::size_t k = 0; k < plan_.frames.size(); ++k) {
    int frame = frameOf(plan_.frames[k].first);
    at(frame, [this, k] { runActions(plan_.frames[k].second); });
  }
  for (std::size_t i = 0; i < plan_.stages.size(); ++i) {
    const StagePlanStage& s = plan_.stages[i];
    if (!s.hideHint.empty() && frames_[i].hintAt > 0)
      at(frames_[i].hintAt, [this, i] {
        if (GameMc* e = engine()) e->hideHint(plan_.stages[i].hideHint);
      });
    at(frames_[i].rest, [this, i] { runActions(plan_.stages[i].atRest); });
  }
  // The chain comes last on its frame, so flags set by the rest's own actions already count when
  // the next stage is tested.
  at(1, [this] { afterRest(-1); });
  for (std::size_t i = 0; i < plan_.stages.size(); ++i)
    at(frames_[i].rest, [this, i] { afterRest(static_cast<int>(i)); });

  for (auto& [frame, fns] : scripts) {
    addFrameScript(frame, [this, list = std::move(fns)] {
      // The clip may leave the display inside its own script (a move of the engine to
      // another view): it stays alive until the script is done.
      auto self = shared();
      for (const auto& fn : list) {
        // Once a step has taken the clip off the display, the remaining steps are skipped.
        if (!onStage() && parent() == nullptr) break;
        fn();
      }
    });
  }
}

void StagedClip::lockInput() {
  GameMc* e = engine();
  if (e == nullptr) return;
  // Set only when an engine was there to lock, so that leaving the stage gives back only a lock
  // this clip took.
  locked_ = true;
  e->data().enablefalse();
}

void StagedClip::unlockInput() {
  GameMc* e = engine();
  locked_ = false;
  if (e != nullptr) e->data().enabletrue();
}

void StagedClip::onRemovedFromStage() {
  if (!locked_) return;
  locked_ = false;
  // Uses the engine already held, which lockInput stored through engine(), instead of searching
  // from a clip that is leaving. While a fly-in is active, input is left as it is.
  if (auto e = engine_.lock()) {
    auto* engineClip = static_cast<GameMc*>(e.get());
    if (!engineClip->flyInActive()) engineClip->data().enabletrue();
  }
}

void StagedClip::offer(const OfferAction& o) {
  GameMc* e = engine();
  auto oc = childClip(o.part);
  if (e == nullptr || !oc) return;
  // An item already taken stays hidden. An "always" offer skips this test and shows the item
  // whatever its flag says.
  if (!o.always && e->flag(o.flag)) {
    oc->setVisible(false);
    return;
  }
  oc->setVisible(true);
  oc->setButtonMode(true);
  MovieClip* raw = oc.get();
  // A rest can be entered many times; dropping the old handler keeps one tap from collecting the
  // item twice.
  oc->removeEventListeners(events::kClick);
  oc->addEventListener(events::kClick, [this, raw, o](Event&) {
    GameMc* eng = engine();
    // A full inventory leaves the item where it is.
    if (eng == nullptr || !eng->hasFreeSlot()) return;
    eng->playsound("itemcollect");
    eng->clickFunction(o.item, o.flag, o.clearsOnLanding);
    raw->setVisible(false);
    raw->removeEventListeners(events::kClick);
    if (o.thenGoto.set()) {
      int frame = frameOf(o.thenGoto);
      if (frame == 0) return;
      if (o.thenDelayMs > 0)
        setTimeout(o.thenDelayMs, [this, frame] { gotoAndStop(frame); });
      else
        gotoAndStop(frame);
    }
  });
}

void StagedClip::runActions(const FrameActions& a) {
  if (a.empty()) return;
  GameMc* e = engine();
  if (e == nullptr) return;
  // The clip may leave the display inside its own actions (a move of the engine to
  // another view): it stays alive until they are done.
  auto self = shared();
  // The condition guards the whole set: when it fails, only the "otherwise" sets run, each with
  // its own condition.
  if (!a.when.always() && !a.when.holds([e](std::string_view f) { return e->flag(f); })) {
    for (const FrameActions& other : a.otherwise) runActions(other);
    return;
  }
  if (a.unlock) unlockInput();
  if (a.lock) lockInput();
  // Flags are set before the offers are handled, so an offer whose flag is in this list is hidden
  // at once unless it is "always".
  for (const std::string& f : a.setFlags) e->setFlag(f);
  for (const std::string& h : a.hideHints) e->hideHint(h);
  for (const std::string& p : a.show)
    if (auto part = getChildByName(p)) part->setVisible(true);
  for (const std::string& p : a.hide)
    if (auto part = getChildByName(p)) part->setVisible(false);
  for (const auto& [name, f] : a.partFrames)
    if (auto part = childClip(name)) {
      if (f.frame > 0)
        part->gotoAndStop(f.frame);
      else
        part->gotoAndStopAt(Value(f.label));
    }
  for (const OfferAction& o : a.offers) offer(o);
  if (a.removeItem) e->visiblefalse(a.removeItem);
  if (a.showItem) e->visibletrue(a.showItem);
  for (const TapViewAction& t : a.tapViews) {
    auto part = childClip(t.part);
    if (!part) continue;
    part->setButtonMode(true);
    part->removeEventListeners(events::kClick);
    part->addEventListener(events::kClick, [this, t](Event&) {
      GameMc* eng = engine();
      if (eng == nullptr) return;
      for (const std::string& f : t.unless)
        if (eng->flag(f)) return;
      eng->showView(t.view);
    });
  }
  for (const TapAction& t : a.taps) armTapAction(t);
  for (const FrameActions& b : a.blocks) {
    // An earlier block may have moved the game to another view; the blocks and moves still to come
    // are then dropped.
    if (!onStage() && parent() == nullptr) return;
    runActions(b);
  }
  if (a.parentGoto.set())
    if (auto* holder = parent() != nullptr ? parent()->asClip() : nullptr) holder->gotoAndStopAt(
            a.parentGoto.frame > 0 ? Value(a.parentGoto.frame) : Value(a.parentGoto.label));
  if (a.endGame) e->endOfPlay();
  // Moves of this clip come after its other actions, and the change of view comes last because it
  // can take the clip off the display.
  if (a.gotoFrame.set())
    if (int f = frameOf(a.gotoFrame); f > 0) gotoAndStop(f);
  if (a.playFrame.set())
    if (int f = frameOf(a.playFrame); f > 0) gotoAndPlay(f);
  if (!a.showView.empty()) e->showView(a.showView);
}

void StagedClip::armTapAction(const TapAction& t) {
  std::shared_ptr<DisplayObject> part = t.part.empty() ? shared() : getChildByName(t.part);
  if (!part) return;
  DisplayObject* raw = part.get();
  // A "once" tap without actions still gets a handler, whose only effect is to end the part's hand
  // cursor and taps.
  if (!t.does.empty() || t.once) {
    raw->setButtonMode(true);
    raw->removeEventListeners(events::kClick);
    raw->addEventListener(events::kClick, [this, raw, t](Event&) {
      GameMc* e = engine();
      if (e == nullptr) return;
      // The condition is tested at the tap, not when the part is armed. A tap that fails it does
      // not use up a "once" action.
      if (!t.when.always() && !t.when.holds([e](std::string_view f) { return e->flag(f); })) return;
      if (t.once) {
        raw->removeEventListeners(events::kClick);
        raw->setButtonMode(false);
      }
      runActions(t.does);
    });
  }
  if (!t.out.empty()) {
    raw->removeEventListeners(events::kMouseOut);
    raw->addEventListener(events::kMouseOut, [this, t](Event&) { runActions(t.out); });
  }
}

void StagedClip::armTap(std::size_t i) {
  auto part = childClip(plan_.stages[i].part);
  if (!part) return;
  part->setButtonMode(true);
  MovieClip* raw = part.get();
  part->removeEventListeners(events::kClick);
  part->addEventListener(events::kClick, [this, raw, i](Event&) {
    GameMc* e = engine();
    if (e == nullptr) return;
    raw->removeEventListeners(events::kClick);
    raw->setButtonMode(false);
    // The flag is set at the tap, before the animation plays, so a clip that leaves midway counts
    // this stage as done at its next showing.
    e->setFlag(plan_.stages[i].flag);
    if (plan_.stages[i].jump)
      gotoAndStop(frames_[i].rest);
    else
      gotoAndPlay(frames_[i].start);
  });
}

void StagedClip::answerTaps(MovieClip& part, std::function<void()> fn) {
  part.setButtonMode(true);
  part.removeEventListeners(events::kClick);
  part.addEventListener(events::kClick, [fn = std::move(fn)](Event&) { fn(); });
}

void StagedClip::disarm(std::string_view name) {
  if (auto part = getChildByName(name)) {
    part->removeEventListeners(events::kClick);
    part->setButtonMode(false);
  }
}

// The landing test matters when an item is taken back from a holder: the clip may return to frame
// 1 while the flag is still set, and without the test the chain would send it straight back to the
// full rest.
bool StagedClip::stageDone(std::size_t stage) {
  GameMc* e = engine();
  if (e == nullptr || stage >= plan_.stages.size()) return false;
  const std::string& f = plan_.stages[stage].flag;
  return e->flag(f) && !e->landingClears(f);
}

void StagedClip::playStageLater(std::size_t stage, int delayMs) {
  if (stage >= frames_.size()) return;
  int start = frames_[stage].start;
  // A timer of this clip: dropped once the clip leaves the display.
  if (delayMs <= 0)
    gotoAndPlay(start);
  else
    setTimeout(delayMs, [this, start] { gotoAndPlay(start); });
}

// Each call handles one stage; the script of the rest it moves to makes the next call. With the
// first two of three stages done, frame 1 goes to the first rest, that goes to the second, and
// there the third stage is armed.
void StagedClip::afterRest(int done) {
  std::size_t next = static_cast<std::size_t>(done + 1);
  if (next >= plan_.stages.size()) return;
  GameMc* e = engine();
  if (e == nullptr) return;
  atRestBefore(next);
  const StagePlanStage& s = plan_.stages[next];
  if (stageDone(next)) {
    if (s.replay)
      gotoAndPlay(frames_[next].start);
    else
      gotoAndStop(frames_[next].rest);
    return;
  }
  switch (s.trigger) {
    case StageTrigger::Tap:
      armTap(next);
      break;
    case StageTrigger::Auto:
      // If the condition fails the clip stays on this rest, and the condition is tested again only
      // when the rest is next entered.
      if (s.when.holds([e](std::string_view f) { return e->flag(f); })) gotoAndPlay(frames_[next].start);
      break;
    case StageTrigger::Custom:
      armCustom(next);
      break;
    // Nothing is armed for these two triggers; the clip waits on its rest.
    case StageTrigger::Drop:
    case StageTrigger::Flag:
      break;
  }
}

}  // namespace vr::engine
