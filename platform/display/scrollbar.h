// A vertical scrollbar control: a track and a thumb. Dragging the thumb or pressing
// the track (the thumb centres on the press, then follows the pointer until release)
// moves the thumb, and each move reports the position as a ratio, 0 with the thumb at
// the top and 1 at the bottom, to the onScroll callback.
#pragma once

#include <functional>
#include <memory>

#include "platform/display/movie_clip.h"
#include "platform/graphics/vector_art.h"

namespace vr {

class VectorShape;

class Scrollbar : public MovieClip {
 public:
  using ScrollCallback = std::function<void(double ratio)>;

  Scrollbar(double width = 16, double height = 400, double thumbHeight = 60);
  ~Scrollbar() override;

  void setOnScroll(ScrollCallback fn) { onScroll_ = std::move(fn); }
  double ratio() const { return ratio_; }
  // Moves the thumb to `ratio` (clamped to 0..1) without reporting it.
  void setRatio(double ratio);
  double trackHeight() const { return height_; }
  double thumbHeight() const { return thumbHeight_; }
  bool thumbHeld() const { return held_; }

  VectorShape& thumb() const { return *thumb_; }

 protected:
  void onRemovedFromStage() override;

 private:
  void grab(Point stagePoint, bool onThumb);
  void follow(Point stagePoint);
  void release();
  void placeThumb();

  double width_, height_, thumbHeight_;
  double ratio_ = 0;
  double grabOffset_ = 0;
  bool held_ = false;
  std::shared_ptr<VectorShape> track_;
  std::shared_ptr<VectorShape> thumb_;
  std::weak_ptr<DisplayObject> listenStage_;
  ListenerId moveListener_ = 0;
  ListenerId upListener_ = 0;
  ScrollCallback onScroll_;
};

}  // namespace vr
