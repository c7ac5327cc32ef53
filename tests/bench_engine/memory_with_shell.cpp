// Peak memory of the shell showing only the grid, then with the fixture game loaded
// beside it (fetched from a local server, played a few steps, drawn each frame).
// Prints the process's peak resident size at both points: engine_memory_with_shell
#include <sys/resource.h>

#include <cstdio>

#include "engine/families/families.h"
#include "engine/game/engine_services.h"
#include "platform/graphics/canvas.h"
#include "platform/package/package_file.h"
#include "tests/engine/fixture_game.h"
#include "tests/net/http_test_server.h"
#include "tests/shell/shell_harness.h"

namespace {

long peakKib() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace

int main() {
  using namespace vr;
  vr::test::HttpTestServer server;
  auto bytes = package::writePackage(engine::testing::kFixtureGame, engine::testing::fixtureBody());
  server.route("/Vorarevir/assets/Game9.vrpk", vr::test::ScriptedResponse::ok(std::string(bytes->begin(), bytes->end())));
  long before = 0, grid = 0, game = 0;
  {
    vr::test::ShellHarness h;
    h.settings.set("remote.base", server.url(""));
    engine::registerEngineClasses(h.packageClasses);
    engine::engineServices().sound = &h.sound;
    Canvas canvas(800, 480);
    before = peakKib();
    h.start();
    h.toGrid();
    for (int i = 0; i < 48; ++i) {
      h.frames(1);
      h.runtime.render(canvas);
    }
    grid = peakKib();
    if (!h.openGame(engine::testing::kFixtureGame) || !h.tap("*.playbtn")) {
      std::fprintf(stderr, "the fixture game did not open\n");
      return 1;
    }
    h.tap("*.backbtn");
    h.wait(100);
    h.tap("*.keyPick.oc");
    h.tap("*.zoom1");
    for (int i = 0; i < 48; ++i) {
      h.frames(1);
      h.runtime.render(canvas);
    }
    game = peakKib();
    engine::engineServices().sound = nullptr;
  }
  std::printf("peak resident KiB: before the shell %ld, grid only %ld, with the game loaded %ld (+%ld)\n", before, grid,
              game, game - grid);
  return 0;
}
