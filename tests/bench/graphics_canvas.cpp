// The cost of drawing a busy stage through the canvas: 50 shapes, 20 texts and 10
// bitmaps over the whole 800 x 480 stage, and the same with a small clip rectangle
// (what a redraw of one changed region pays).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/graphics/canvas.h"
#include "platform/text/string_table.h"

namespace vr {
namespace {

struct Stage {
  std::vector<std::pair<VectorArt, Matrix>> art;
  std::vector<std::pair<TextSpec, Rect>> texts;
  std::vector<std::pair<BitmapData, Matrix>> bitmaps;
};

Paint solid(std::uint32_t rgb) {
  Paint p;
  p.kind = Paint::Kind::Solid;
  p.color = Color::fromRgb(rgb);
  return p;
}

Stage busyStage() {
  Stage stage;
  const Shape::Kind kinds[] = {Shape::Kind::Rect, Shape::Kind::RoundRect, Shape::Kind::Ellipse, Shape::Kind::Polygon,
                               Shape::Kind::Polyline};
  for (int i = 0; i < 50; ++i) {
    Shape s;
    s.kind = kinds[i % 5];
    double w = 40 + (i * 37) % 160, h = 30 + (i * 53) % 120;
    s.box = {0, 0, w, h};
    s.radius = 8;
    s.points = {{0, 0}, {w, h / 3}, {w / 2, h}, {0, h / 2}};
    if (i % 4 == 0) {
      s.fill.kind = i % 8 == 0 ? Paint::Kind::Linear : Paint::Kind::Radial;
      s.fill.from = {0, 0};
      s.fill.to = {w, h};
      s.fill.toRadius = w / 2;
      s.fill.stops = {{0, Color::fromRgb(0xFFFFFF)}, {1, Color::fromRgb(0x204080)}};
    } else {
      s.fill = solid(0x102030 * (i % 7 + 1));
    }
    s.stroke = Color::fromRgb(0x000000);
    s.strokeWidth = i % 3;
    double x = (i * 131) % 700, y = (i * 71) % 400;
    stage.art.push_back({VectorArt{{s}}, Matrix::translation(x, y) * Matrix::rotation(i % 6 == 0 ? 15 : 0)});
  }
  const char* keys[] = {"continue", "new_game", "find_the_key"};
  for (int i = 0; i < 20; ++i) {
    TextSpec t;
    t.key = keys[i % 3];
    t.size = 14 + i % 4 * 4;
    t.bold = i % 2 == 0;
    t.multiline = i % 3 == 2;
    t.align = static_cast<TextAlign>(i % 3);
    stage.texts.push_back({t, Rect{(i * 97) % 600 + 0.0, (i * 43) % 420 + 0.0, 200, t.multiline ? 80.0 : 30.0}});
  }
  for (int i = 0; i < 10; ++i) {
    int side = i == 0 ? 144 : 64;
    BitmapData b{side, side, std::vector<std::uint32_t>(static_cast<std::size_t>(side) * side)};
    for (int p = 0; p < side * side; ++p) b.argb[p] = ((p % 3 == 0) ? 0x80000000u : 0xFF000000u) | (p * 2654435761u >> 8);
    double scale = i % 2 ? 1.0 : 1.5;
    stage.bitmaps.push_back({b, Matrix::translation((i * 173) % 650, (i * 89) % 380) * Matrix::scaling(scale, scale)});
  }
  return stage;
}

const StringTable& strings() {
  static StringTable table = [] {
    StringTable t;
    t.loadFile(VR_TEXT_DATA_DIR "/sample_strings.json");
    return t;
  }();
  return table;
}

void drawStage(Canvas& canvas, const Stage& stage) {
  canvas.clear(Color::fromRgb(0xE0D8C8));
  for (const auto& [art, m] : stage.art) canvas.drawArt(art, m, 1);
  for (const auto& [bitmap, m] : stage.bitmaps) canvas.drawBitmap(bitmap, m, 0.9);
  for (const auto& [text, box] : stage.texts) canvas.drawText(text, box, Matrix{}, 1);
}

// range(0): clip side in pixels (0: the whole stage); language by label.
void runStage(benchmark::State& state, const char* language) {
  Canvas canvas(800, 480);
  canvas.setStrings(&strings());
  canvas.setLanguage(language);
  Stage stage = busyStage();
  int side = static_cast<int>(state.range(0));
  for (auto _ : state) {
    if (side > 0) canvas.clip({380, 200, static_cast<double>(side), static_cast<double>(side)});
    drawStage(canvas, stage);
    if (side > 0) canvas.resetClip();
    benchmark::DoNotOptimize(canvas.pixels());
  }
}

void BM_BusyStage_English(benchmark::State& state) { runStage(state, "english"); }
void BM_BusyStage_Japanese(benchmark::State& state) { runStage(state, "japanese"); }
void BM_BusyStage_Arabic(benchmark::State& state) { runStage(state, "arabic"); }
BENCHMARK(BM_BusyStage_English)->Arg(0)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyStage_Japanese)->Arg(0)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyStage_Arabic)->Arg(0)->Arg(64)->Unit(benchmark::kMicrosecond);

// A bitmap of the promotion banner's size (622 x 478): drawn again unchanged (its
// converted pixels are used again after a compare), changed before every draw (it is
// converted each time), and a colour fill of the same area for scale.
BitmapData banner() {
  BitmapData b{622, 478, std::vector<std::uint32_t>(622 * 478)};
  for (std::size_t p = 0; p < b.argb.size(); ++p) b.argb[p] = 0xFF000000u | (p * 2654435761u >> 8);
  return b;
}

void BM_BannerBitmap(benchmark::State& state) {
  Canvas canvas(800, 480);
  BitmapData b = banner();
  for (auto _ : state) canvas.drawBitmap(b, Matrix::translation(89, 1), 1);
}
BENCHMARK(BM_BannerBitmap)->Unit(benchmark::kMicrosecond);

void BM_BannerBitmapChangedEachFrame(benchmark::State& state) {
  Canvas canvas(800, 480);
  BitmapData b = banner();
  std::uint32_t n = 0;
  for (auto _ : state) {
    b.argb[0] = 0xFF000000u | ++n;
    canvas.drawBitmap(b, Matrix::translation(89, 1), 1);
  }
}
BENCHMARK(BM_BannerBitmapChangedEachFrame)->Unit(benchmark::kMicrosecond);

void BM_BannerSizedFill(benchmark::State& state) {
  Canvas canvas(800, 480);
  Shape rect;
  rect.box = {0, 0, 622, 478};
  rect.fill = solid(0x336699);
  VectorArt art{{rect}};
  for (auto _ : state) canvas.drawArt(art, Matrix::translation(89, 1), 1);
}
BENCHMARK(BM_BannerSizedFill)->Unit(benchmark::kMicrosecond);

// One text drawn again and again: its layout comes from the cache.
void BM_SameText(benchmark::State& state) {
  Canvas canvas(800, 480);
  TextSpec t;
  t.text = "Inventory item 7";
  t.size = 18;
  for (auto _ : state) canvas.drawText(t, {10, 10, 300, 30}, Matrix{}, 1);
}
BENCHMARK(BM_SameText)->Unit(benchmark::kMicrosecond);

// Texts seen for the first time: a layout is made for each (the cache is cold).
void BM_NewTexts(benchmark::State& state) {
  Canvas canvas(800, 480);
  int n = 0;
  for (auto _ : state) {
    TextSpec t;
    t.text = "Inventory item " + std::to_string(n++);
    t.size = 18;
    canvas.drawText(t, {10, 10, 300, 30}, Matrix{}, 1);
  }
}
BENCHMARK(BM_NewTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vr
