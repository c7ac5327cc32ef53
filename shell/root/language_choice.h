// The choice of language: the first-run screen "lang" with its tile panel
// `StartLanguagePanelMc` and `Titlecontinue`, and the game host's in-game panel
// `languagePanel` with `Titlecontinue5`; a tile tap stores `languge` and `str3` at
// once, confirming on the first-run screen stores `LangEnter`.
#pragma once

#include "shell/clips/clip_host.h"
#include "shell/root/shell_part.h"

namespace vr::shell {

class LanguageChoice : ShellPart {
 public:
  explicit LanguageChoice(ShellRootMc& root) : ShellPart(root) {}

  // Frame 5's script: the root stops; `Titlecontinue` confirms.
  void languageEntry();
  // The game host's entry: the in-game panel and its continue button hidden, the
  // button armed.
  void armInGamePanel();

  // What the language panels hand the root (ClipHost).
  void languagePanelStarted(LanguagePanelKind kind);
  void languageTileTapped(LanguagePanelKind kind, int tile);

  void selectLanguageFun1(int tile);
  void selectLanguageInGame(int tile);
  void Titlecontinuefun1();
  // The host member that opens the in-game panel over the hosted game.
  void main_langfun();
  void Titlecontinuefun15();
};

}  // namespace vr::shell
