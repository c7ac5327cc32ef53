// A display object that shows a bitmap (ARGB pixels), its top-left corner at its
// origin. Like a shape, it takes no mouse events of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/graphics/vector_art.h"

namespace vr {

class Bitmap : public DisplayObject {
 public:
  Bitmap();
  explicit Bitmap(std::shared_ptr<const BitmapData> data);
  // Builds the bitmap data from raw pixels, 0xAARRGGBB each, row by row; pixels that do
  // not make a whole width x height picture give an empty bitmap.
  static std::shared_ptr<Bitmap> fromPixels(int width, int height, std::vector<std::uint32_t> argb);

  const std::shared_ptr<const BitmapData>& bitmapData() const { return data_; }
  void setBitmapData(std::shared_ptr<const BitmapData> data);

  Rect contentBounds() const override;
  void drawContent(Canvas& canvas, const Matrix& m, double alpha) override;

 private:
  std::shared_ptr<const BitmapData> data_;
};

}  // namespace vr
