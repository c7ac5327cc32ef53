// Prints a shipped game's way out as commands of the program's script language,
// played in-process on its package and recorded (a tool for writing the end-to-end
// scripts, not a test):
//
//   game_script GAME [STEP ...]
//
// Each STEP number is a break: after that step the game is left by the main menu and
// continued, as a later run of the program does, and the commands that follow go to
// the next part. Every step's commands follow a comment with its name.
#include <cstdlib>
#include <iostream>
#include <set>

#include "engine/game/engine_services.h"
#include "shipped_games.h"
#include "platform/sound/sound_player.h"

using namespace vr::engine;
using namespace vr::engine::testing;

int main(int argc, char** argv) {
  const ShippedGame* game = argc > 1 ? shippedGame(std::atoi(argv[1])) : nullptr;
  if (game == nullptr) {
    std::cerr << "usage: game_script GAME [STEP ...]  (GAME: a shipped game with a walkthrough)\n";
    return 2;
  }
  std::set<std::size_t> breaks;
  for (int i = 2; i < argc; ++i) breaks.insert(static_cast<std::size_t>(std::atoi(argv[i])));
  vr::sound::SoundPlayer player{vr::sound::SoundBank::builtIn(), vr::sound::SoundPlayer::Output::Silent};
  engineServices().sound = &player;
  TestHost host(game->number);
  FixtureGame g(host, game->body());
  g.handOver();
  g.tap("playbtn");
  g.tap("backbtn");
  g.wait(10);
  std::vector<std::string> lines;
  g.recording = &lines;
  const auto& steps = game->walkthrough();
  int part = 1;
  std::cout << "## part 1 (starts in " << g.label() << ")\n";
  for (std::size_t i = 0; i < steps.size(); ++i) {
    lines.clear();
    bool ok = steps[i].run(g);
    std::cout << "# " << steps[i].name << "\n";
    for (const std::string& l : lines) std::cout << l << "\n";
    if (!ok) {
      std::cerr << "game_script: step " << i << " (" << steps[i].name << ") failed\n";
      return 1;
    }
    if (breaks.count(i) && i + 1 < steps.size()) {
      g.recording = nullptr;
      if (g.label().rfind("iner", 0) == 0) closeInner(g);
      g.tap("menuBtn.MainMeneumc");
      g.load();
      g.handOver();
      g.tap("continuebtn");
      g.wait(10);
      g.recording = &lines;
      std::cout << "## part " << ++part << " (continued in " << g.label() << ", holding";
      for (int f : g.held()) std::cout << " " << f;
      std::cout << ", flags";
      for (const FlagEntry& f : g.engine().content().flags)
        if (f.saved && g.engine().flag(f.name)) std::cout << " " << f.name;
      std::cout << ")\n";
    }
  }
  engineServices().sound = nullptr;
  return 0;
}
