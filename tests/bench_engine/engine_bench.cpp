// The engine playing the fixture package: a scripted sequence of 100 actions (views
// entered, items picked up, items dropped) on the virtual clock, frame by frame.
//   BM_PlayScript          the frame work alone (frames, timers, tweens, scripts)
//   BM_PlayScriptRendered  the same with each frame drawn into the stage image
// Both report the frames run per second of wall time ("fps") and the peak resident
// memory of the process ("peak_rss_kib") with the package loaded.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "engine/game/engine_services.h"
#include "tests/engine/fixture_game.h"
#include "platform/graphics/canvas.h"
#include "platform/sound/sound_player.h"
#include "tests/engine/walkthrough.h"

namespace {

using namespace vr::engine::testing;

long peakRssKib() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// Half a second of play after each action.
void settle(FixtureGame& g) { g.wait(500); }

// 100 actions: the ten steps of the way out, each followed by views walked through.
void playScript(FixtureGame& g) {
  g.handOver();
  g.tap("playbtn");
  g.tap("backbtn");
  g.wait(100);
  static const char* tour[] = {"main2", "zoom2", "zoom3", "main1", "zoom1", "zoom5", "main1", "main2", "zoom3"};
  int actions = 0;
  std::size_t step = 0, stop = 0;
  while (actions < 100) {
    if (actions % 10 == 0 && step < walkthrough().size()) {
      walkthrough()[step++].run(g);  // a pick-up or a drop, with its own waits
    } else {
      g.goTo(tour[stop++ % 9]);
    }
    settle(g);
    ++actions;
  }
}

void run(benchmark::State& state, bool render) {
  vr::sound::SoundPlayer silent(vr::sound::SoundBank::builtIn(), vr::sound::SoundPlayer::Output::Silent);
  vr::engine::engineServices().sound = &silent;
  std::unique_ptr<vr::Canvas> canvas;
  if (render) canvas = std::make_unique<vr::Canvas>(800, 480);
  std::int64_t count = 0;
  fixtureBody();
  for (auto _ : state) {
    TestHost host(kFixtureGame);
    FixtureGame g(host);
    // Every frame is stepped one by one (and drawn, when rendering).
    g.onFrame = [&] {
      if (canvas) g.runtime().render(*canvas);
    };
    std::int64_t before = g.runtime().scheduler().framesRun();
    playScript(g);
    count += g.runtime().scheduler().framesRun() - before;
    benchmark::DoNotOptimize(g.label());
  }
  state.counters["frames"] = static_cast<double>(count) / static_cast<double>(state.iterations());
  state.counters["fps"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsRate);
  state.counters["peak_rss_kib"] = static_cast<double>(peakRssKib());
  vr::engine::engineServices().sound = nullptr;
}

void BM_PlayScript(benchmark::State& state) { run(state, false); }
void BM_PlayScriptRendered(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_PlayScript)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayScriptRendered)->Unit(benchmark::kMillisecond);

}  // namespace
