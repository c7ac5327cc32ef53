// The puzzle families played on the puzzle rig, frame by frame on the virtual clock:
// the needle dial solved through its five steps (one displayed frame per needle step),
// the path puzzle solved, and the stick put into three holders and taken back. Reports
// the virtual time the play covers per second of wall time ("speedup": how many times
// faster than the game's own time the engine runs it).
#include <benchmark/benchmark.h>

#include <sstream>

#include "engine/game/engine_services.h"
#include "platform/sound/sound_player.h"
#include "tests/engine/fixture_game.h"
#include "tests/engine/puzzle_rig.h"

namespace {

using namespace vr::engine::testing;
using vr::Value;

void continueOn(TestHost& host, FixtureGame& g, const std::string& view, const std::vector<std::string>& flags,
                int heldItem) {
  Value rec = host.settings.get("Game" + std::to_string(kRigGame));
  rec.set("saved", "saved");
  rec.set("labelname", view);
  for (const std::string& f : flags) rec.set(f, true);
  if (heldItem > 0) {
    Value slot = Value::newArray();
    for (Value v : {Value(true), Value(true), Value(heldItem), Value("i" + std::to_string(heldItem))})
      slot.array().dense.push_back(v);
    rec.set("inven1", slot);
  }
  g.handOver();
  g.tap("continuebtn");
  g.wait(10);
}

void taps(FixtureGame& g, const std::string& clip, const std::string& script, double settleMs) {
  std::istringstream in(script);
  for (std::string s; in >> s;) {
    g.tap(clip + "." + s);
    g.wait(settleMs);
  }
}

double virtualMs(FixtureGame& g) { return g.runtime().clock().monotonicMs(); }

// One play of the three puzzles; returns the virtual milliseconds it covered, or -1
// when a puzzle was not solved (the play went wrong, so nothing was measured).
double playRig(const std::string& body) {
  double covered = 0;
  {
    TestHost host(kRigGame);
    FixtureGame g(host, body);
    continueOn(host, g, "zoom3", {"clock_saw1", "clock_saw2"}, 0);
    const char* solution = "Rbtn2 Okbtn Rbtn2 Rbtn2 Rbtn2 Rbtn2 Rbtn2 Rbtn2 Rbtn2 Lbtn1 Okbtn Lbtn1 Okbtn "
                           "Rbtn2 Rbtn2 Rbtn2 Rbtn2 Rbtn2 Okbtn Rbtn2 Rbtn2 Okbtn";
    taps(g, "dial", solution, 250);
    g.wait(1500);
    taps(g, "dial", "oc", 1000);
    if (!g.engine().flag("ckey_taken1")) return -1;
    covered += virtualMs(g);
  }
  {
    TestHost host(kRigGame);
    FixtureGame g(host, body);
    continueOn(host, g, "zoom4", {}, 0);
    taps(g, "path", "N1 N1 N1 N2 N3 N3 N5 N6 N6 N7 N7 N7", 100);
    g.wait(1000);
    if (!g.engine().flag("clock_saw1")) return -1;
    covered += virtualMs(g);
  }
  {
    TestHost host(kRigGame);
    FixtureGame g(host, body);
    continueOn(host, g, "zoom5", {"tube_taken1"}, 7);
    for (const char* holder : {"BAnim.i1", "BAnim.i2", "BAnim.i3"}) {
      g.dragSlot(1, holder);
      g.wait(400);
      g.tap(std::string(holder) + ".oc");
      g.wait(1000);
    }
    if (!g.engine().flag("Stick_hit3") || g.held() != std::vector<int>{7}) return -1;
    covered += virtualMs(g);
  }
  return covered;
}

void BM_PuzzleRig(benchmark::State& state) {
  vr::sound::SoundPlayer silent(vr::sound::SoundBank::builtIn(), vr::sound::SoundPlayer::Output::Silent);
  vr::engine::engineServices().sound = &silent;
  const std::string body = puzzleRigBody();
  double covered = 0;
  for (auto _ : state) {
    double ms = playRig(body);
    if (ms < 0) {
      state.SkipWithError("a puzzle was not solved");
      break;
    }
    covered += ms;
  }
  vr::engine::engineServices().sound = nullptr;
  state.counters["virtual_ms"] = benchmark::Counter(covered / static_cast<double>(state.iterations()));
  // Virtual seconds per second of wall time: the times faster than game time.
  state.counters["speedup"] = benchmark::Counter(covered / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PuzzleRig)->Unit(benchmark::kMillisecond);

}  // namespace
