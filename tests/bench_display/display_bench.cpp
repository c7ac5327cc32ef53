// A busy stage (50 shapes, 20 texts, 10 bitmaps in a few clips): a full redraw against
// an idle frame (a frame tick and a render with nothing changed), and a frame where
// one small object moves.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/display/display.h"
#include "platform/graphics/canvas.h"
#include "platform/time/clock.h"

namespace vr {
namespace {

// Index i picks the look. Multiples of 3 are ellipses, the rest rounded rectangles; the width
// steps through 60 to 100 and the height through 40 to 70. Shape 7 is a rounded rectangle of 80 by
// 70.
VectorArt art(int i) {
  vr::Shape s;
  s.kind = i % 3 == 0 ? vr::Shape::Kind::Ellipse : vr::Shape::Kind::RoundRect;
  s.box = {0, 0, 60.0 + i % 5 * 10, 40.0 + i % 4 * 10};
  s.radius = 6;
  s.fill.kind = Paint::Kind::Linear;
  s.fill.from = {0, 0};
  s.fill.to = {60, 40};
  s.fill.stops = {{0, Color::fromRgb(0x2255AA)}, {1, Color::fromRgb(0xAACCFF)}};
  s.stroke = Color::fromRgb(0x000000);
  s.strokeWidth = 2;
  return VectorArt{{s}};
}

// The constructor builds the whole scene and draws it once, so each benchmark starts from a stage
// already shown. clock is declared before runtime because members are built in that order and
// runtime takes it.
struct Busy {
  VirtualClock clock;
  Runtime runtime{clock};
  Canvas canvas{800, 480};
  std::shared_ptr<VectorShape> mover;

  Busy() {
    Stage& stage = runtime.stage();
    auto room = std::make_shared<MovieClip>();
    room->stop();
    stage.addChild(room);
    for (int i = 0; i < 50; ++i) {
      auto s = std::make_shared<VectorShape>(art(i));
      // Ten shapes to a row: shape 23 lands in column 3, row 2, at (234, 180).
      s->setPosition(i % 10 * 78, i / 10 * 90);
      room->addChild(s);
      if (i == 0) mover = s;
    }
    auto panel = std::make_shared<DisplayObjectContainer>();
    stage.addChild(panel);
    for (int i = 0; i < 20; ++i) {
      TextSpec textStyle;
      textStyle.size = 16 + i % 3 * 2;
      textStyle.text = "Item " + std::to_string(i + 1) + " of the room";
      auto t = std::make_shared<TextField>(textStyle, Rect{0, 0, 180, 24});
      t->setPosition(i % 4 * 200, 20 + i / 4 * 90);
      panel->addChild(t);
    }
    std::vector<std::uint32_t> px(64 * 64);
    // The OR comes last and forces the top byte to 0xFF whatever the product leaves there; pixel 1
    // becomes 0xFF9E3779.
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    for (int i = 0; i < 10; ++i) {
      auto b = Bitmap::fromPixels(64, 64, px);
      b->setPosition(20 + i * 76, 400);
      stage.addChild(b);
    }
    runtime.render(canvas);
  }
};

void FullRedraw(benchmark::State& state) {
  Busy busy;
  for (auto _ : state) {
    // Without this, renders after the first would have no change to draw.
    busy.runtime.stage().invalidateAll();
    benchmark::DoNotOptimize(busy.runtime.render(busy.canvas));
  }
}
BENCHMARK(FullRedraw)->Unit(benchmark::kMicrosecond);

void IdleFrame(benchmark::State& state) {
  Busy busy;
  for (auto _ : state) {
    busy.runtime.runFrames(1);
    Rect r = busy.runtime.render(busy.canvas);
    // A non-empty rectangle means something was redrawn, so the timing would not be that of an
    // idle frame.
    if (!r.empty()) state.SkipWithError("an idle frame drew something");
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

void OneObjectMoves(benchmark::State& state) {
  Busy busy;
  int step = 0;
  for (auto _ : state) {
    // The shape starts at x 0 and alternates 5, 0, 5, so every pass really changes its position.
    busy.mover->setX(++step % 2 ? 5 : 0);
    busy.runtime.runFrames(1);
    benchmark::DoNotOptimize(busy.runtime.render(busy.canvas));
  }
}
BENCHMARK(OneObjectMoves)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vr
