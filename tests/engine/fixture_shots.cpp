// Plays the fixture game and writes pictures of its screens (a tool for looking at
// the placeholder art, not a test): fixture_shots OUT_DIR [LANGUAGE]
#include <iostream>
#include <string>

#include "engine/game/engine_services.h"
#include "fixture_game.h"
#include "platform/graphics/canvas.h"
#include "walkthrough.h"

using namespace vr::engine::testing;

// Results of taps and walks are ignored, so a step that fails still yields a picture of wherever
// the game stands.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: fixture_shots OUT_DIR [LANGUAGE]\n";
    return 2;
  }
  std::string dir = argv[1], language = argc > 2 ? argv[2] : "english";
  TestHost host(kFixtureGame);
  FixtureGame g(host);
  vr::Canvas canvas(800, 480);
  canvas.setLanguage(language);
  int n = 0;
  // Draws the current state without letting time pass. The counter keeps the files in playing
  // order: 1_start.png, 2_inst.png, 3_main1.png.
  auto shot = [&](const std::string& name) {
    g.runtime().render(canvas);
    canvas.savePng(dir + "/" + std::to_string(++n) + "_" + name + ".png");
  };
  g.handOver(language);
  shot("start");
  g.tap("playbtn");
  shot("inst");
  g.tap("backbtn");
  g.wait(10);
  shot("main1");
  const auto& steps = walkthrough();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Two steps are done by now, so the box is held; releasing it where it was pressed opens its
    // inner view.
    if (i == 2) {
      g.goTo("zoom1");
      g.pressSlot(slotOf(g, 2));
      g.releaseAt(g.stage().pointer());
      shot("iner1");
      g.tap("closeBtn");
    }
    if (i == 8) {
      g.goTo("zoom4");
      g.tap("hint3");
      shot("zoom4_hint");
      // The second tap toggles the hint back before the step runs.
      g.tap("hint3");
    }
    steps[i].run(g);
    shot(g.label());
  }
  g.wait(1100);
  shot("end");
  return 0;
}
