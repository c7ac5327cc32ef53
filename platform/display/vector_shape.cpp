/*
 * Draws vector art through the canvas and keeps the art's bounds, worked out once for each setArt.
 */
#include "platform/display/vector_shape.h"

#include "platform/graphics/canvas.h"

namespace vr {

VectorShape::VectorShape() { setMouseEnabled(false); }

VectorShape::VectorShape(VectorArt art) : VectorShape() { setArt(std::move(art)); }

void VectorShape::setArt(VectorArt art) {
  invalidate();
  art_ = std::move(art);
  // Taken from art_, as art is moved from by now.
  bounds_ = art_.bounds();
}

void VectorShape::drawContent(Canvas& canvas, const Matrix& m, double alpha) {
  if (!art_.empty()) canvas.drawArt(art_, m, alpha);
}

}  // namespace vr
