/*
 * Shows shared, read-only pixel data as a display object; missing or invalid data has empty bounds
 * and draws nothing.
 */
#include "platform/display/bitmap.h"

#include "platform/graphics/canvas.h"

namespace vr {

Bitmap::Bitmap() { setMouseEnabled(false); }

Bitmap::Bitmap(std::shared_ptr<const BitmapData> data) : Bitmap() { data_ = std::move(data); }

std::shared_ptr<Bitmap> Bitmap::fromPixels(int width, int height, std::vector<std::uint32_t> argb) {
  auto data = std::make_shared<BitmapData>();
  // Both sides are widened before the product, so large sizes do not overflow int. On a mismatch
  // the data keeps its defaults, and the caller still gets an object, not null.
  if (width > 0 && height > 0 && argb.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    data->width = width;
    data->height = height;
    data->argb = std::move(argb);
  }
  return std::make_shared<Bitmap>(std::move(data));
}

void Bitmap::setBitmapData(std::shared_ptr<const BitmapData> data) {
  invalidate();
  data_ = std::move(data);
}

Rect Bitmap::contentBounds() const {
  if (!data_ || !data_->valid()) return {};
  return {0, 0, static_cast<double>(data_->width), static_cast<double>(data_->height)};
}

void Bitmap::drawContent(Canvas& canvas, const Matrix& m, double alpha) {
  if (data_ && data_->valid()) canvas.drawBitmap(*data_, m, alpha);
}

}  // namespace vr
