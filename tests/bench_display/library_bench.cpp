// Reading a symbol library of about 1 MB from JSON, as opening a game package does:
// one made of many small shapes (the shape of the hosting fixture's large package), and
// one mixing clips with placed children and keys, texts, translated texts and bitmaps.
// Each run ends by dropping the library, which is timed apart.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/base64.h"
#include "platform/display/symbol_library.h"

namespace vr {
namespace {

constexpr std::size_t kTarget = 1u << 20;

std::string shapeSymbol(int k) {
  return R"({"kind":"shape","art":[{"kind":"rect","box":[)" + std::to_string(k % 800) + "," +
         std::to_string(k % 480) + R"(,10,10],"fill":"#)" + std::to_string(100000 + k % 800000) + R"("}]})";
}

std::string shapesLibrary() {
  std::string text = R"({"symbols":{)";
  for (int k = 0; text.size() < kTarget; ++k) {
    if (k > 0) text += ",";
    text += "\"Padding" + std::to_string(k) + "\":" + shapeSymbol(k);
  }
  return text + "}}";
}

std::string mixedLibrary() {
  std::vector<std::uint8_t> pixels(16 * 16 * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 37);
  const std::string argb = base64Encode(pixels);
  std::string text = R"({"symbols":{)";
  for (int k = 0; text.size() < kTarget; ++k) {
    const std::string n = std::to_string(k);
    if (k > 0) text += ",";
    text += "\"Shape" + n + "\":" + shapeSymbol(k);
    text += ",\"Icon" + n + R"(":{"kind":"bitmap","width":16,"height":16,"argb":")" + argb + "\"}";
    text += ",\"Label" + n + R"(":{"kind":"text","box":[0,0,200,30],"text":{"text":"Room )" + n +
            R"(","size":18,"color":"#FFFFFF","align":"center"}})";
    text += ",\"Caption" + n + R"(":{"kind":"languageText","key":"continue","box":[0,0,300,30],"style":{"size":18}})";
    text += ",\"Room" + n + R"(":{"kind":"clip","frames":10,"labels":{"open":1,"shut":5},"art":[{"kind":"ellipse","box":[0,0,50,50],"fill":"#336699"}],"children":[)";
    text += R"({"symbol":"Shape)" + n + R"(","name":"door","frames":[1,4],"x":10,"y":20,"keys":[{"frame":1,"x":10},{"frame":4,"x":90,"tween":true}]},)";
    text += R"({"symbol":"Icon)" + n + R"(","name":"key","x":300,"y":200,"params":{"item":"key)" + n + R"(","weight":2}},)";
    text += R"({"symbol":"Label)" + n + R"(","name":"sign","frames":5},{"symbol":"Caption)" + n + R"(","name":"caption"}]})";
  }
  return text + "}}";
}

void load(benchmark::State& state, const std::string& text) {
  LibraryOptions options;
  options.requireClasses = false;
  for (auto _ : state) {
    LibraryLoad load = loadLibrary(text, options);
    if (!load.ok()) {
      state.SkipWithError(load.errors.front().c_str());
      break;
    }
    state.PauseTiming();
    load = {};
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void LoadShapesLibrary(benchmark::State& state) { load(state, shapesLibrary()); }
BENCHMARK(LoadShapesLibrary)->Unit(benchmark::kMillisecond);

void LoadMixedLibrary(benchmark::State& state) { load(state, mixedLibrary()); }
BENCHMARK(LoadMixedLibrary)->Unit(benchmark::kMillisecond);

// The same text refused for one fault at its very end: the cost of a bad package.
void RefuseLibrary(benchmark::State& state) {
  std::string text = shapesLibrary();
  text.insert(text.size() - 2, R"(,"Bad":{"kind":"clip","children":[{"symbol":"Nowhere"}]})");
  for (auto _ : state) {
    LibraryLoad load = loadLibrary(text, {});
    if (load.ok()) state.SkipWithError("a library placing an unknown symbol was read");
    benchmark::DoNotOptimize(load);
  }
}
BENCHMARK(RefuseLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vr
