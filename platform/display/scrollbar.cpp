/*
 * Builds a track and a thumb from rounded shapes and turns presses into a ratio. A press on the
 * bar runs grab, which listens on the stage so that follow still gets the pointer once it has left
 * the bar; release takes those listeners off again. ratio_ is the state kept, and placeThumb
 * derives the thumb's y from it.
 */
#include "platform/display/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/display/stage.h"
#include "platform/display/vector_shape.h"

namespace vr {

namespace {

VectorArt bar(double w, double h, std::uint32_t rgb) {
  vr::Shape s;
  s.kind = vr::Shape::Kind::RoundRect;
  s.box = {0, 0, w, h};
  s.radius = std::min(w, h) / 2;
  s.fill.kind = Paint::Kind::Solid;
  s.fill.color = Color::fromRgb(rgb);
  VectorArt art;
  art.shapes.push_back(s);
  return art;
}

double finiteOr(double v, double fallback) { return std::isfinite(v) && v > 0 ? v : fallback; }

}  // namespace

Scrollbar::Scrollbar(double width, double height, double thumbHeight)
    : width_(finiteOr(width, 16)), height_(finiteOr(height, 400)), thumbHeight_(finiteOr(thumbHeight, 60)) {
  thumbHeight_ = std::min(thumbHeight_, height_);
  stop();
  // Presses land on the bar itself, not on the track or thumb, so the listener below tells them
  // apart by y.
  setMouseChildren(false);
  setButtonMode(true);
  track_ = std::make_shared<VectorShape>(bar(width_, height_, 0xC8C8C8));
  track_->setName("track");
  thumb_ = std::make_shared<VectorShape>(bar(width_, thumbHeight_, 0x606060));
  thumb_->setName("thumb");
  addChild(track_);
  addChild(thumb_);
  addEventListener(events::kMouseDown, [this](Event& e) {
    double y = globalToLocal(e.stagePoint).y;
    grab(e.stagePoint, y >= thumb_->y() && y <= thumb_->y() + thumbHeight_);
  });
}

Scrollbar::~Scrollbar() { release(); }

void Scrollbar::setRatio(double ratio) {
  if (!std::isfinite(ratio)) return;
  ratio_ = std::clamp(ratio, 0.0, 1.0);
  placeThumb();
}

void Scrollbar::placeThumb() { thumb_->setY(ratio_ * (height_ - thumbHeight_)); }

void Scrollbar::grab(Point stagePoint, bool onThumb) {
  Stage* stage = this->stage();
  if (!stage) return;
  // A press without a release in between must not leave two pairs of stage listeners.
  release();
  held_ = true;
  // A press on the track at y 200 with the default sizes gives offset 30, so follow finds top 170
  // of 340 and ratio 0.5.
  grabOffset_ = onThumb ? globalToLocal(stagePoint).y - thumb_->y() : thumbHeight_ / 2;
  listenStage_ = stage->weak_from_this();
  moveListener_ = stage->addEventListener(events::kMouseMove, [this](Event& e) { follow(e.stagePoint); });
  upListener_ = stage->addEventListener(events::kMouseUp, [this](Event& e) {
    follow(e.stagePoint);
    release();
  });
  if (!onThumb) follow(stagePoint);
}

void Scrollbar::follow(Point stagePoint) {
  if (!held_) return;
  double range = height_ - thumbHeight_;
  double top = std::clamp(globalToLocal(stagePoint).y - grabOffset_, 0.0, std::max(range, 0.0));
  double r = range > 0 ? top / range : 0;
  if (r == ratio_) return;
  ratio_ = r;
  placeThumb();
  if (onScroll_) {
    // The copy keeps the function alive if it calls setOnScroll while running.
    ScrollCallback fn = onScroll_;
    fn(ratio_);
  }
}

void Scrollbar::release() {
  held_ = false;
  if (auto stage = listenStage_.lock()) {
    stage->removeEventListener(moveListener_);
    stage->removeEventListener(upListener_);
  }
  listenStage_.reset();
  moveListener_ = upListener_ = 0;
}

void Scrollbar::onRemovedFromStage() { release(); }

}  // namespace vr
