// The later revision's families played on the revision rig on the virtual clock: the
// swap puzzle solved and its face used, two strokes painted with the brush held and
// given back, and the code typed, the exit door played to the end screen. Reports the
// virtual time the play covers per second of wall time ("speedup": how many times
// faster than the game's own time the engine runs it).
#include <benchmark/benchmark.h>

#include "engine/game/engine_services.h"
#include "platform/display/stage.h"
#include "platform/sound/sound_player.h"
#include "tests/engine/fixture_game.h"
#include "tests/engine/revision_rig.h"

namespace {

using namespace vr::engine::testing;
using vr::Value;

void continueOn(TestHost& host, FixtureGame& g, const std::string& view, const std::vector<std::string>& flags,
                const std::vector<int>& items) {
  Value rec = host.settings.get("Game" + std::to_string(kRevisionGame));
  writeSavedRecord(rec, view, flags, items);
  g.handOver();
  g.tap("continuebtn");
  g.wait(10);
}

double virtualMs(FixtureGame& g) { return g.runtime().clock().monotonicMs(); }

// One play; the virtual milliseconds it covered, or -1 when it went wrong.
double playRig() {
  double covered = 0;
  {
    TestHost host(kRevisionGame);
    FixtureGame g(host, revisionBody());
    continueOn(host, g, "zoom2", {"rope_Hit"}, {});
    for (const char* t : {"S1", "S4", "S2", "S3"}) {
      g.tap(std::string("swap.") + t);
      g.wait(200);
    }
    g.wait(600);
    g.tap("swap.mc");
    g.wait(100);
    if (!g.engine().flag("BB_Move") || g.label() != "zoom1") return -1;
    covered += virtualMs(g);
  }
  {
    TestHost host(kRevisionGame);
    FixtureGame g(host, revisionBody());
    continueOn(host, g, "zoom4", {"i5_Hit", "brush_taken"}, {2});
    for (const char* stroke : {"B.B1", "B.B2"}) {
      g.dragSlot(1, stroke);
      g.wait(600);
    }
    if (!g.engine().flag("i2_Hit2") || !g.held().empty()) return -1;
    covered += virtualMs(g);
  }
  {
    TestHost host(kRevisionGame);
    FixtureGame g(host, revisionBody());
    continueOn(host, g, "zoom3", {"clue3", "find_taken"}, {6});
    g.stage().textInput("1234");
    g.stage().keyDown(vr::keys::kEnter);
    g.wait(400);
    g.tap("panel.password_txt3");
    for (int i = 0; i < 4; ++i) g.stage().keyDown(vr::keys::kBackspace);
    g.stage().textInput("9891");
    g.stage().keyDown(vr::keys::kEnter);
    g.wait(1200);
    if (g.label() != "cong") return -1;
    covered += virtualMs(g);
  }
  return covered;
}

void BM_RevisionRig(benchmark::State& state) {
  vr::sound::SoundPlayer silent(vr::sound::SoundBank::builtIn(), vr::sound::SoundPlayer::Output::Silent);
  vr::engine::engineServices().sound = &silent;
  double covered = 0;
  for (auto _ : state) {
    double ms = playRig();
    if (ms < 0) {
      state.SkipWithError("the play did not reach its end");
      break;
    }
    covered += ms;
  }
  vr::engine::engineServices().sound = nullptr;
  state.counters["virtual_ms"] = benchmark::Counter(covered / static_cast<double>(state.iterations()));
  state.counters["speedup"] = benchmark::Counter(covered / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RevisionRig)->Unit(benchmark::kMillisecond);

}  // namespace
