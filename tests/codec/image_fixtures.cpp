/*
 * Builds the inputs of the picture tests: bitmaps with known pixels, their PNG and JPEG encodings
 * made with libpng and libjpeg, and copies of such encodings whose headers claim another size.
 * Pixels are 32-bit numbers with alpha in the top byte, then red, green and blue, stored row by
 * row without gaps. The encoders take them apart by shifting, so the result doesn't depend on the
 * machine's byte order. The size changers patch header bytes and leave the coded pixels alone, so
 * header and data then disagree.
 */
#include "tests/codec/image_fixtures.h"

#include <png.h>
#include <zlib.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <jpeglib.h>

namespace vr::test {

BitmapData solidBitmap(int width, int height, std::uint32_t argb) {
  BitmapData b;
  b.width = width;
  b.height = height;
  // The cast comes before the multiplication, so the product is computed as size_t and not as int.
  b.argb.assign(static_cast<std::size_t>(width) * height, argb);
  return b;
}

BitmapData patternBitmap(int width, int height) {
  BitmapData b = solidBitmap(width, height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The remainder is 0 to 199, so alpha stays within 56 to 255 and no pixel is fully
      // transparent. At x = 30, y = 10 it is 255 - 220 % 200 = 235.
      auto a = static_cast<std::uint32_t>(255 - (x * 7 + y) % 200);
      auto r = static_cast<std::uint32_t>(x * 16 % 256);
      auto g = static_cast<std::uint32_t>(y * 16 % 256);
      auto bl = static_cast<std::uint32_t>((x + y) * 8 % 256);
      b.argb[static_cast<std::size_t>(y) * width + x] = (a << 24) | (r << 16) | (g << 8) | bl;
    }
  }
  return b;
}

std::vector<std::uint8_t> encodePng(const BitmapData& bitmap) {
  std::vector<std::uint8_t> argb;
  for (std::uint32_t p : bitmap.argb) {
    argb.push_back(static_cast<std::uint8_t>(p >> 24));
    argb.push_back(static_cast<std::uint8_t>(p >> 16));
    argb.push_back(static_cast<std::uint8_t>(p >> 8));
    argb.push_back(static_cast<std::uint8_t>(p));
  }
  png_image image;
  // libpng's simplified interface expects the structure zeroed, with the version set, before its
  // first use.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.width);
  image.height = static_cast<png_uint_32>(bitmap.height);
  image.format = PNG_FORMAT_ARGB;
  png_alloc_size_t size = 0;
  // With a null buffer this call just works out the size needed; the second call writes. The row
  // stride of 0 means the rows are packed.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, argb.data(), 0, nullptr)) {
    throw std::runtime_error("png size");
  }
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, argb.data(), 0, nullptr)) {
    throw std::runtime_error("png write");
  }
  out.resize(size);
  return out;
}

std::vector<std::uint8_t> encodeJpeg(const BitmapData& bitmap, int quality, bool progressive) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr err;
  // The standard handler prints the message and exits the process on a fatal error, so a JPEG
  // failure ends the test run and does not throw. It is set first because creating the compressor
  // can already report errors.
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Starting from a null buffer, libjpeg allocates the output itself with malloc, hence the free
  // after the copy.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(bitmap.width);
  cinfo.image_height = static_cast<JDIMENSION>(bitmap.height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space set above, and they would overwrite the quality
  // and progression if called after them.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  if (progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(bitmap.width) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    for (int x = 0; x < bitmap.width; ++x) {
      std::uint32_t p = bitmap.argb[static_cast<std::size_t>(cinfo.next_scanline) * bitmap.width + x];
      row[x * 3] = static_cast<unsigned char>(p >> 16);
      row[x * 3 + 1] = static_cast<unsigned char>(p >> 8);
      row[x * 3 + 2] = static_cast<unsigned char>(p);
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&cinfo, &r, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::vector<std::uint8_t> out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

std::vector<std::uint8_t> withPngSize(std::vector<std::uint8_t> png, std::uint32_t width, std::uint32_t height) {
  // The IHDR chunk follows the 8-byte signature: length, "IHDR", width, height, ...
  auto put32 = [&png](std::size_t at, std::uint32_t v) {
    // Big-endian, highest byte first: 60000 is written as 00 00 EA 60.
    for (int i = 0; i < 4; ++i) png[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
  };
  put32(16, width);
  put32(20, height);
  // The checksum covers the chunk type and its 13 data bytes, 17 bytes from offset 12, and is
  // stored right after them at 29. It must be computed after both sizes are in place.
  put32(29, static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17)));
  return png;
}

std::vector<std::uint8_t> withJpegSize(std::vector<std::uint8_t> jpeg, std::uint16_t width, std::uint16_t height) {
  for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {  // baseline or progressive frame
      // After the two marker bytes come a two-byte length and one byte of precision, so the height
      // is at i + 5, ahead of the width.
      jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
      jpeg[i + 6] = static_cast<std::uint8_t>(height);
      jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<std::uint8_t>(width);
      return jpeg;
    }
  }
  throw std::runtime_error("no frame header");
}

}  // namespace vr::test
