#include "platform/display/movie_clip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/display/symbol_library.h"
#include "platform/display/value_copy.h"

namespace vr {

namespace {

constexpr int kMaxScriptChain = 1000;

const std::shared_ptr<const Timeline>& oneFrame() {
  static const std::shared_ptr<const Timeline> t = std::make_shared<const Timeline>();
  return t;
}

bool inSpan(const Placement& p, int frame) { return frame >= p.firstFrame && frame <= p.lastFrame; }

// The value of one property at `frame` from the keys that set it, or nothing when no
// key at or before the frame sets it.
template <class Get>
std::optional<double> keyed(const std::vector<PropertyKey>& keys, int frame, Get get) {
  const PropertyKey* at = nullptr;
  const PropertyKey* next = nullptr;
  for (const PropertyKey& k : keys) {
    if (!get(k)) continue;
    if (k.frame <= frame) {
      at = &k;
    } else {
      next = &k;
      break;
    }
  }
  if (!at) return std::nullopt;
  double v = *get(*at);
  if (at->tween && next && next->frame > at->frame) {
    double t = static_cast<double>(frame - at->frame) / (next->frame - at->frame);
    v += (*get(*next) - v) * t;
  }
  return v;
}

}  // namespace

MovieClip::MovieClip() : timeline_(oneFrame()), scripts_(1), firstScriptPending_(true) {}

MovieClip::~MovieClip() = default;

void MovieClip::setTimelineData(std::shared_ptr<const Timeline> timeline, std::shared_ptr<const SymbolLibrary> library) {
  timeline_ = timeline && timeline->totalFrames >= 1 ? std::move(timeline) : oneFrame();
  library_ = std::move(library);
  scripts_.assign(static_cast<std::size_t>(timeline_->totalFrames), FrameScript());
  live_.assign(timeline_->placements.size(), Live());
  current_ = 1;
}

void MovieClip::buildFirstFrame() {
  constructing_ = true;
  for (std::size_t i = 0; i < timeline_->placements.size(); ++i) {
    const Placement& p = timeline_->placements[i];
    if (!inSpan(p, 1)) continue;
    if (auto obj = makeInstance(p, static_cast<int>(i))) {
      insertByDepth(obj, static_cast<int>(i));
      newInstances_.push_back(obj);
    }
  }
  constructing_ = false;
  firstScriptPending_ = true;
  if (deferredGoto_) {
    int f = deferredGoto_;
    deferredGoto_ = 0;
    if (f != current_) changeFrame(f);
  }
}

void MovieClip::setTimeline(std::shared_ptr<const Timeline> timeline, std::shared_ptr<const SymbolLibrary> library) {
  setTimelineData(std::move(timeline), std::move(library));
  buildFirstFrame();
}

std::shared_ptr<DisplayObject> MovieClip::makeInstance(const Placement& p, int index) {
  std::shared_ptr<DisplayObject> obj;
  Value params = deepCopy(p.params);
  if (p.make) {
    obj = p.make();
    if (obj)
      if (auto* clip = obj->asClip()) clip->setParams(params);
  } else if (library_) {
    if (const Symbol* s = library_->find(p.symbol)) obj = library_->make(*s, params, 0, nullptr);
  }
  if (!obj) return nullptr;
  obj->setName(p.name);
  obj->setPosition(p.x, p.y);
  obj->setScaleX(p.scaleX);
  obj->setScaleY(p.scaleY);
  obj->setRotation(p.rotation);
  obj->setAlpha(p.alpha);
  obj->setVisible(p.visible);
  applyKeys(p, *obj, current_);
  live_[static_cast<std::size_t>(index)].instance = obj;
  return obj;
}

void MovieClip::applyKeys(const Placement& p, DisplayObject& obj, int frame) const {
  if (p.keys.empty()) return;
  if (auto v = keyed(p.keys, frame, [](const PropertyKey& k) { return k.x; })) obj.setX(*v);
  if (auto v = keyed(p.keys, frame, [](const PropertyKey& k) { return k.y; })) obj.setY(*v);
  if (auto v = keyed(p.keys, frame, [](const PropertyKey& k) { return k.scaleX; })) obj.setScaleX(*v);
  if (auto v = keyed(p.keys, frame, [](const PropertyKey& k) { return k.scaleY; })) obj.setScaleY(*v);
  if (auto v = keyed(p.keys, frame, [](const PropertyKey& k) { return k.rotation; })) obj.setRotation(*v);
  if (auto v = keyed(p.keys, frame, [](const PropertyKey& k) { return k.alpha; })) obj.setAlpha(*v);
  const PropertyKey* vis = nullptr;
  for (const PropertyKey& k : p.keys)
    if (k.visible && k.frame <= frame) vis = &k;
  if (vis) obj.setVisible(*vis->visible);
}

std::string MovieClip::currentLabel() const { return timeline_->labelAtOrBefore(current_); }
std::string MovieClip::currentFrameLabel() const { return timeline_->labelOn(current_); }

void MovieClip::play() { playing_ = true; }
void MovieClip::stop() { playing_ = false; }

void MovieClip::gotoAndStop(int frame) { goTo(frame, false); }
void MovieClip::gotoAndPlay(int frame) { goTo(frame, true); }

void MovieClip::gotoAndStop(std::string_view label) {
  if (int f = timeline_->labelFrame(label)) goTo(f, false);
}

void MovieClip::gotoAndPlay(std::string_view label) {
  if (int f = timeline_->labelFrame(label)) goTo(f, true);
}

namespace {

// The frame named by a stored value: a number, a label, or text that is a whole
// number; 0 for anything else.
int frameOf(const Timeline& t, const Value& v) {
  if (v.isNumber()) {
    double d = v.toNumber();
    return std::isfinite(d) ? static_cast<int>(std::clamp(std::trunc(d), -1e9, 1e9)) : 0;
  }
  if (!v.isString()) return 0;
  if (int f = t.labelFrame(v.asString())) return f;
  const std::string& s = v.asString();
  if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::stoi(s);
}

}  // namespace

void MovieClip::gotoAndStopAt(const Value& frameOrLabel) {
  if (int f = frameOf(*timeline_, frameOrLabel)) goTo(f, false);
}

void MovieClip::gotoAndPlayAt(const Value& frameOrLabel) {
  if (int f = frameOf(*timeline_, frameOrLabel)) goTo(f, true);
}

void MovieClip::nextFrame() {
  if (current_ < totalFrames())
    goTo(current_ + 1, false);
  else
    stop();
}

void MovieClip::prevFrame() {
  if (current_ > 1)
    goTo(current_ - 1, false);
  else
    stop();
}

void MovieClip::addFrameScript(int frame, FrameScript script) {
  if (frame < 1 || frame > totalFrames()) return;
  scripts_[static_cast<std::size_t>(frame - 1)] = std::move(script);
}

bool MovieClip::addFrameScript(std::string_view label, FrameScript script) {
  int f = timeline_->labelFrame(label);
  if (!f) return false;
  addFrameScript(f, std::move(script));
  return true;
}

void MovieClip::goTo(int frame, bool play) {
  frame = std::clamp(frame, 1, totalFrames());
  playing_ = play;
  if (constructing_) {
    // Asked for by a listener while this clip adds or removes instances: done after.
    deferredGoto_ = frame;
    return;
  }
  if (frame == current_) return;
  std::shared_ptr<DisplayObject> keep = weak_from_this().lock();
  changeFrame(frame);
  if (scriptDepth_ > 0) {
    scriptQueued_ = true;  // runs when the running script of this clip returns
    return;
  }
  runFrameScripts();
}

void MovieClip::changeFrame(int frame) {
  int guard = 0;
  while (true) {
    const int old = current_;
    current_ = frame;
    constructing_ = true;
    const auto& placements = timeline_->placements;
    for (std::size_t i = 0; i < placements.size(); ++i) {
      const Placement& p = placements[i];
      if (inSpan(p, old) && !inSpan(p, frame)) {
        if (auto obj = live_[i].instance.lock(); obj && obj->parent() == this) removeChild(obj.get());
        live_[i].instance.reset();
      }
    }
    for (std::size_t i = 0; i < placements.size(); ++i) {
      const Placement& p = placements[i];
      if (!inSpan(p, frame)) continue;
      if (!inSpan(p, old)) {
        if (auto obj = makeInstance(p, static_cast<int>(i))) {
          insertByDepth(obj, static_cast<int>(i));
          newInstances_.push_back(obj);
        }
      } else if (auto obj = live_[i].instance.lock(); obj && obj->parent() == this) {
        applyKeys(p, *obj, frame);
      }
    }
    constructing_ = false;
    if (!deferredGoto_ || deferredGoto_ == current_ || ++guard > kMaxScriptChain) {
      deferredGoto_ = 0;
      return;
    }
    frame = deferredGoto_;
    deferredGoto_ = 0;
  }
}

void MovieClip::runFrameScripts() {
  std::shared_ptr<DisplayObject> keep = weak_from_this().lock();
  firstScriptPending_ = false;
  int chain = 0;
  do {
    scriptQueued_ = false;
    const FrameScript& s = scripts_[static_cast<std::size_t>(current_ - 1)];
    if (s) {
      FrameScript run = s;  // the script may replace itself
      struct Depth {
        int& n;
        explicit Depth(int& d) : n(d) { ++n; }
        ~Depth() { --n; }
      } depth(scriptDepth_);
      run();
    }
  } while (scriptQueued_ && ++chain < kMaxScriptChain);
  scriptQueued_ = false;
  // Then the first scripts of the instances this clip made, if they are still its own.
  std::vector<std::weak_ptr<DisplayObject>> made = std::move(newInstances_);
  newInstances_.clear();
  for (const auto& w : made) {
    auto obj = w.lock();
    if (!obj || obj->parent() != this) continue;
    if (auto* clip = obj->asClip(); clip && clip->firstScriptPending_) clip->runFrameScripts();
  }
}

namespace {

void runPendingInside(DisplayObjectContainer& c) {
  std::vector<DisplayObjectPtr> kids = c.children();
  for (const DisplayObjectPtr& k : kids) {
    if (k->parent() != &c) continue;
    if (auto* clip = k->asClip())
      clip->runPendingScripts();
    else if (auto* inner = k->asContainer())
      runPendingInside(*inner);
  }
}

}  // namespace

void MovieClip::runPendingScripts() {
  if (firstScriptPending_)
    runFrameScripts();
  else
    runPendingInside(*this);
}

void MovieClip::advanceFrame() {
  if (!playing_ || totalFrames() <= 1) return;
  goTo(current_ % totalFrames() + 1, true);
}

}  // namespace vr
