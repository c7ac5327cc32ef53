// Feeds arbitrary bytes to the readers of what the promotion servers send: the alert
// file, the version file, the two pictures (PNG or JPEG through libpng and libjpeg,
// whose errors unwind through our code) and the pixel text a picture is kept as. Each
// must give a result or say why not, and never crash, hang or leak.
//
// The first byte chooses the reader; the rest is the answer.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "platform/codec/image_decode.h"
#include "shell/promotion/new_game_alert.h"
#include "shell/promotion/promo_picture.h"

namespace {

// A reader that gave no result must have said why.
template <class Result>
void expectReason(const Result& result, const std::string& error, const char* reader) {
  if (!result && error.empty()) {
    std::fprintf(stderr, "remote answer fuzz: %s refused without a reason\n", reader);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> answer(data + 1, size - 1);
  std::string error;
  switch (data[0] % 5) {
    case 0: {
      auto alert = vr::shell::parseNewGameAlert(answer, &error);
      expectReason(alert, error, "the alert reader");
      break;
    }
    case 1: {
      auto version = vr::shell::parseVersionFile(answer, &error);
      expectReason(version, error, "the version reader");
      break;
    }
    case 2: {
      // Any size the limits allow, small enough to keep runs fast.
      vr::ImageLimits limits{256, 256, 256 * 256};
      auto bitmap = vr::decodeImage(answer, limits, &error);
      expectReason(bitmap, error, "the picture decoder");
      if (bitmap && (!bitmap->valid() || bitmap->width > limits.maxWidth || bitmap->height > limits.maxHeight)) {
        std::fprintf(stderr, "remote answer fuzz: a %dx%d picture with %zu pixels\n", bitmap->width, bitmap->height,
                     bitmap->argb.size());
        std::abort();
      }
      break;
    }
    case 3: {
      auto text = vr::shell::promoPictureText(answer, vr::shell::kOutNowIcon, &error);
      expectReason(text, error, "the picture keeper");
      break;
    }
    default: {
      std::string_view text(reinterpret_cast<const char*>(answer.data()), answer.size());
      auto bitmap = vr::shell::promoPictureFromText(text, vr::shell::kOutNowIcon, &error);
      expectReason(bitmap, error, "the pixel text reader");
      break;
    }
  }
  return 0;
}
