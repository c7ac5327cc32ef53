// Plays the fixture package in-process, as the shell hosts a package: the package file
// is read and checked, its symbols built into a library, its root made and put on a
// stage driven by a virtual clock, and the test host hands it over. Input goes through
// the stage's pointer entry points, so mouse switches and hit tests apply.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/game/game_mc.h"
#include "engine/game/game_root.h"
#include "platform/display/runtime.h"
#include "platform/display/symbol_library.h"
#include "platform/time/clock.h"
#include "test_host.h"

namespace vr::engine::testing {

inline constexpr int kFixtureGame = 9;

// The fixture package's body (read once).
const std::string& fixtureBody();
// Makes `record` a saved game: marked "saved", to resume at `view`, with `flags` true
// and `items` held in slots 1.. in that order.
void writeSavedRecord(const Value& record, const std::string& view, const std::vector<std::string>& flags,
                      const std::vector<int>& items);
// The body of the package file at `path` for game `game` (throws when it cannot be read).
std::string packageBody(const std::string& path, int game);

class FixtureGame {
 public:
  // Loads the fixture package onto a stage of its own.
  explicit FixtureGame(TestHost& host);
  // Loads another package body (made by the package build) the same way.
  FixtureGame(TestHost& host, std::string body);
  ~FixtureGame();

  // A new load of the package (a fresh library and root), the earlier one removed.
  void load();
  // Removes the package from the stage (the shell's MainMenu).
  void unload();
  void handOver(const std::string& language = "english");

  GameRootMc& root() { return *root_; }
  GameMc& engine() { return *root_->engine(); }
  Runtime& runtime() { return *runtime_; }
  Stage& stage() { return runtime_->stage(); }
  bool loaded() const { return root_ != nullptr && root_->onStage(); }

  // The instance at a dot path from the engine clip ("*.NAME": the topmost displayed).
  DisplayObject* at(const std::string& path);
  // Press and release at the centre of the instance; false when it is not displayed.
  bool tap(const std::string& path);
  bool tapAt(Point p);
  // Drags the icon of inventory slot k onto the instance at `path`.
  bool dragSlot(int k, const std::string& path);
  bool pressSlot(int k);
  // Scrolls the inventory column (a press on the scrollbar's track) so that slot k shows.
  bool scrollToSlot(int k);
  void releaseAt(Point p);
  // Typing into the focused input field, and the Enter key.
  void type(const std::string& text);
  void enter();
  Point centre(const std::string& path);
  // Virtual time passes; with `onFrame` set, frame by frame, calling it after each.
  void wait(double ms);
  std::function<void()> onFrame;
  // When set, every tap, drag and wait is also written here as a line of the program's
  // script language (paths from the shell's root), so that a way played in-process can
  // be played again through the program.
  std::vector<std::string>* recording = nullptr;

  std::string label() { return engine().currentLabel(); }
  // Walks to a view by tapping the fixture's navigation buttons.
  bool goTo(const std::string& view);
  // The item frames of the held slots, in slot order.
  std::vector<int> held();

 private:
  TestHost& host_;
  std::string body_;
  std::unique_ptr<VirtualClock> clock_;
  std::unique_ptr<Runtime> runtime_;
  std::shared_ptr<SymbolLibrary> library_;
  std::shared_ptr<GameRootMc> root_;
};

}  // namespace vr::engine::testing
