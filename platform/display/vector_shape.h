// A display object that shows vector art (the runtime's "Shape"; vr::Shape is already
// one shape of the art itself). It takes no mouse events of its own: a hit on it goes
// to its nearest mouse-enabled parent.
#pragma once

#include "platform/display/display_object.h"
#include "platform/graphics/vector_art.h"

namespace vr {

class VectorShape : public DisplayObject {
 public:
  VectorShape();
  explicit VectorShape(VectorArt art);

  const VectorArt& art() const { return art_; }
  void setArt(VectorArt art);

  Rect contentBounds() const override { return bounds_; }
  void drawContent(Canvas& canvas, const Matrix& m, double alpha) override;

 private:
  VectorArt art_;
  Rect bounds_;
};

}  // namespace vr
