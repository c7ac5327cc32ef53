// JPEG through libjpeg (libjpeg-turbo). libjpeg reports a fatal error by calling an
// error handler that must not return; ours jumps back to the setjmp in `runDecompress`.
// Only libjpeg's C frames and our two handlers lie between the setjmp and the jump,
// and none of them holds a C++ object, so the jump skips no destructor. Warnings
// (a premature end of the file, corrupt data) count as errors, so a truncated file
// never comes out as a picture with a grey lower part.
// jpeglib.h needs size_t and FILE declared before it.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/codec/image_decode.h"

namespace vr {
namespace {

// A progressive file may repeat scans without end and keep the decoder busy; no real
// picture needs more than a few dozen.
constexpr int kMaxScans = 500;

struct JpegJob {
  jpeg_error_mgr err;  // first, so the error handlers can find the job from cinfo->err
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  jpeg_decompress_struct cinfo;
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  const ImageLimits* limits = nullptr;
  char message[JMSG_LENGTH_MAX] = {};
  bool sizeRefused = false;
  unsigned char* pixels = nullptr;  // malloc'd, A,R,G,B per pixel; the caller frees it
  unsigned width = 0, height = 0;
};

JpegJob* jobOf(j_common_ptr cinfo) { return reinterpret_cast<JpegJob*>(cinfo->err); }

extern "C" void onJpegError(j_common_ptr cinfo) {
  JpegJob* job = jobOf(cinfo);
  (*cinfo->err->format_message)(cinfo, job->message);
  std::longjmp(job->jump, 1);
}

extern "C" void onJpegMessage(j_common_ptr cinfo, int level) {
  if (level < 0) onJpegError(cinfo);  // a warning: the data is corrupt or cut short
}

extern "C" void onJpegOutput(j_common_ptr) {}  // never print to stderr

extern "C" void onJpegProgress(j_common_ptr cinfo) {
  auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (cinfo->is_decompressor && d->input_scan_number > kMaxScans) {
    JpegJob* job = jobOf(cinfo);
    std::snprintf(job->message, sizeof job->message, "more than %d scans", kMaxScans);
    std::longjmp(job->jump, 1);
  }
}

bool runDecompress(JpegJob* job) {
  jpeg_decompress_struct* cinfo = &job->cinfo;
  cinfo->err = jpeg_std_error(&job->err);
  job->err.error_exit = onJpegError;
  job->err.emit_message = onJpegMessage;
  job->err.output_message = onJpegOutput;
  if (setjmp(job->jump)) {
    jpeg_destroy_decompress(cinfo);
    return false;
  }
  jpeg_create_decompress(cinfo);
  job->progress.progress_monitor = onJpegProgress;
  cinfo->progress = &job->progress;
  jpeg_mem_src(cinfo, job->data, static_cast<unsigned long>(job->size));
  jpeg_read_header(cinfo, TRUE);
  // The header is read; the size is known before a single pixel is decoded.
  if (!checkImageSize(cinfo->image_width, cinfo->image_height, *job->limits, nullptr)) {
    job->sizeRefused = true;
    job->width = cinfo->image_width;
    job->height = cinfo->image_height;
    jpeg_destroy_decompress(cinfo);
    return false;
  }
  cinfo->out_color_space = JCS_EXT_ARGB;
  jpeg_start_decompress(cinfo);
  job->width = cinfo->output_width;
  job->height = cinfo->output_height;
  const std::size_t stride = std::size_t{job->width} * 4;
  job->pixels = static_cast<unsigned char*>(std::malloc(stride * job->height));
  if (job->pixels == nullptr) {
    std::snprintf(job->message, sizeof job->message, "out of memory");
    jpeg_destroy_decompress(cinfo);
    return false;
  }
  while (cinfo->output_scanline < cinfo->output_height) {
    JSAMPROW row = job->pixels + stride * cinfo->output_scanline;
    jpeg_read_scanlines(cinfo, &row, 1);
  }
  jpeg_finish_decompress(cinfo);
  jpeg_destroy_decompress(cinfo);
  return true;
}

}  // namespace

std::optional<BitmapData> decodeJpeg(std::span<const std::uint8_t> bytes, const ImageLimits& limits,
                                     std::string* error) {
  if (sniffImageFormat(bytes) != ImageFormat::Jpeg) {
    if (error) *error = "The file is not a JPEG picture.";
    return std::nullopt;
  }
  JpegJob job;
  job.data = bytes.data();
  job.size = bytes.size();
  job.limits = &limits;
  bool ok = runDecompress(&job);
  std::unique_ptr<unsigned char, decltype(&std::free)> owned(job.pixels, &std::free);
  if (!ok) {
    if (job.sizeRefused) {
      checkImageSize(job.width, job.height, limits, error);
    } else if (error) {
      *error = "The JPEG picture is truncated or corrupt (" + std::string(job.message) + ").";
    }
    return std::nullopt;
  }
  BitmapData bitmap;
  bitmap.width = static_cast<int>(job.width);
  bitmap.height = static_cast<int>(job.height);
  const std::size_t pixels = std::size_t{job.width} * job.height;
  bitmap.argb.resize(pixels);
  const unsigned char* b = owned.get();
  for (std::size_t i = 0; i < pixels; ++i, b += 4) {
    bitmap.argb[i] = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
  }
  return bitmap;
}

}  // namespace vr
