// The cost of the cached pictures' pixel text (the banner is 622 by 478) and of
// decoding a fetched banner.
#include <benchmark/benchmark.h>

#include "platform/codec/base64.h"
#include "platform/codec/image_decode.h"
#include "platform/codec/pixel_text.h"
#include "tests/codec/image_fixtures.h"

namespace {

// Built on the first call and then shared by all the benchmarks, so they work on the same 297,316
// pixels.
const vr::BitmapData& banner() {
  static const vr::BitmapData b = vr::test::patternBitmap(622, 478);
  return b;
}

void BM_BannerToPixelText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(vr::pixelsToBase64(banner()));
}
BENCHMARK(BM_BannerToPixelText)->Unit(benchmark::kMillisecond);

void BM_BannerFromPixelText(benchmark::State& state) {
  // Prepared before the loop so that only the decoding is timed. The size passed below must stay
  // equal to that of banner().
  const std::string text = vr::pixelsToBase64(banner());
  for (auto _ : state) benchmark::DoNotOptimize(vr::pixelsFromBase64(text, 622, 478));
}
BENCHMARK(BM_BannerFromPixelText)->Unit(benchmark::kMillisecond);

void BM_DecodeBannerPng(benchmark::State& state) {
  // Encoding is setup and stays outside the timing.
  const std::vector<std::uint8_t> png = vr::test::encodePng(banner());
  for (auto _ : state) benchmark::DoNotOptimize(vr::decodeImage(png));
}
BENCHMARK(BM_DecodeBannerPng)->Unit(benchmark::kMillisecond);

void BM_DecodeBannerJpeg(benchmark::State& state) {
  const std::vector<std::uint8_t> jpeg = vr::test::encodeJpeg(banner(), 90);
  // The same decodeImage call as for PNG, with no format argument: the bytes alone have to tell it
  // which decoder to use.
  for (auto _ : state) benchmark::DoNotOptimize(vr::decodeImage(jpeg));
}
BENCHMARK(BM_DecodeBannerJpeg)->Unit(benchmark::kMillisecond);

}  // namespace
