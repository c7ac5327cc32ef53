// What the shell's small clip families ask of the shell root above them: the current
// language and tile, and where a language tile tap or a sign-in tap goes. The root
// implements it; a clip finds it by walking up its parents.
#pragma once

#include <string>

namespace vr {
class DisplayObject;
}

namespace vr::shell {

enum class LanguagePanelKind {
  FirstRun,  // `StartLanguagePanelMc` of the "lang" screen
  InGame,    // `languagePanel` of the game host
};

class ClipHost {
 public:
  virtual ~ClipHost() = default;

  // `languge`: the current language name.
  virtual const std::string& currentLanguage() const = 0;
  // `str3`: the chosen tile number as text, "" while none was chosen.
  virtual const std::string& chosenTile() const = 0;
  // The first frame of a language panel ran (after its tiles were armed and marked).
  virtual void languagePanelStarted(LanguagePanelKind kind) = 0;
  // A language tile of a panel was tapped: its number, 1..20.
  virtual void languageTileTapped(LanguagePanelKind kind, int tile) = 0;
  // The sign-in pop-up's sign-in button.
  virtual void loginRequested() = 0;
};

// The nearest parent of `obj` (or `obj` itself) that is a ClipHost, or null.
ClipHost* clipHostOf(DisplayObject& obj);

}  // namespace vr::shell
