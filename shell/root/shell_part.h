// One concern of the shell root `ShellRootMc`: the root owns one object per concern
// (coins and the earn-coins panel, the gift, promotion, analytics, the outside
// services, languages, the grid, the game host and the hosted game, the back key, the
// sound button). Each keeps its own state behind a narrow interface; it reaches the
// root's clips, the app state, the settings file and what the shell stands on through
// the root, and the other concerns through the root's accessors.
#pragma once

#include <memory>
#include <string_view>

#include "platform/value/value.h"

namespace vr {
class MovieClip;
namespace config {
class BuildSettings;
}
}  // namespace vr

namespace vr::shell {

class ShellRootMc;
struct ShellContext;
struct ShellState;

class ShellPart {
 public:
  ShellPart(const ShellPart&) = delete;
  ShellPart& operator=(const ShellPart&) = delete;

 protected:
  explicit ShellPart(ShellRootMc& root) : root_(root) {}
  ~ShellPart() = default;

  ShellRootMc& root() const { return root_; }
  ShellState& st() const;
  const ShellContext& context() const;
  // The build settings (null in tests that give none).
  const config::BuildSettings* settings() const;
  // A child of the root on its current frame (null when the frame lacks it).
  std::shared_ptr<MovieClip> clipNamed(std::string_view name) const;
  // Moves a translated text to the current language.
  void relabel(const std::shared_ptr<MovieClip>& label) const;
  // `storeData1`: the settings file written, with the save record of the current game
  // when one is given.
  void storeData1(const Value& record = Value()) const;

 private:
  ShellRootMc& root_;
};

}  // namespace vr::shell
