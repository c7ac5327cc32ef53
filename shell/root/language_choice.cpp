/*
 * Carries a language choice from a tapped tile into the shell state, the stored data and the
 * visible texts. languageTileTapped sends the tile to the first-run or the in-game handler; both
 * go through choose, then store the result at once. The first-run path ends in Titlecontinuefun1,
 * which moves on to the grid. In a game, main_langfun swaps the engine clip for the panel, and
 * Titlecontinuefun15 swaps them back and hands the package the new language.
 */
#include "shell/root/language_choice.h"

#include <string>

#include "platform/text/languages.h"
#include "shell/clips/language_label.h"
#include "shell/clips/language_panel.h"
#include "shell/clips/popups.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

void LanguageChoice::languageEntry() {
  root().stop();
  if (auto cont = clipNamed("Titlecontinue")) {
    cont->setButtonMode(true);
    // With its children closed to the mouse, the button itself is the target of a click, not a
    // clip nested in it.
    cont->setMouseChildren(false);
    armClick(root(), "Titlecontinue", [this] { Titlecontinuefun1(); });
  }
}

void LanguageChoice::armInGamePanel() {
  if (auto cont = clipNamed("Titlecontinue5")) {
    cont->setVisible(false);
    cont->setButtonMode(true);
    cont->setMouseChildren(false);
    armClick(root(), "Titlecontinue5", [this] { Titlecontinuefun15(); });
  }
  if (auto panel = clipNamed("languagePanel")) panel->setVisible(false);
}

void LanguageChoice::languagePanelStarted(LanguagePanelKind kind) {
  // `languageStart1`: the first-run panel shows its continue button and heading in the
  // first language until a tile is tapped. The in-game panel moves no button.
  if (kind != LanguagePanelKind::FirstRun) return;
  if (auto cont = clipNamed("Titlecontinue")) cont->gotoAndStop(1);
  if (auto heading = clipNamed("lang_btn")) heading->gotoAndStop(1);
}

void LanguageChoice::languageTileTapped(LanguagePanelKind kind, int tile) {
  // Tiles count from 1. Tile 0 or kLanguageCount + 1 stops here, because choose indexes
  // LanguageArray without a test of its own.
  if (tile < 1 || tile > kLanguageCount) return;
  if (kind == LanguagePanelKind::FirstRun) {
    selectLanguageFun1(tile);
  } else {
    selectLanguageInGame(tile);
  }
}

namespace {

// Steps 1-3 of a tile tap: the choice and the marks.
void choose(ShellState& st, MovieClip* panel, int tile) {
  // The two fields must change together: tile 3 gives str3 "3" and languge LanguageArray[3]. If
  // the panel is null or of another class, the cast yields null and just the marks are skipped.
  st.str3 = std::to_string(tile);
  st.languge = std::string(LanguageArray[static_cast<std::size_t>(tile)]);
  if (auto* p = dynamic_cast<LanguagePanel*>(panel)) p->markTile(tile);
}

}  // namespace

void LanguageChoice::selectLanguageFun1(int tile) {
  auto panel = clipNamed("StartLanguagePanelMc");
  choose(st(), panel.get(), tile);
  if (auto cont = clipNamed("Titlecontinue")) cont->gotoAndStop(tile);
  if (auto heading = clipNamed("lang_btn")) heading->gotoAndStop(tile);
  root().analytics().languageSelectedEvent();
  st().sharedobj3.set("languge", st().languge);
  st().sharedobj3.set("str3", st().str3);
  storeData1();
}

void LanguageChoice::selectLanguageInGame(int tile) {
  auto panel = clipNamed("languagePanel");
  choose(st(), panel.get(), tile);
  if (panel) showLanguage(panel->childClip("lang_btn").get(), st().languge);
  if (auto cont = clipNamed("Titlecontinue5")) cont->gotoAndStop(tile);
  root().analytics().languageSelectedEvent();
  // The choice is stored now, but the hosted game does not hear of it until Titlecontinuefun15.
  st().sharedobj3.set("languge", st().languge);
  st().sharedobj3.set("str3", st().str3);
  storeData1();
}

void LanguageChoice::Titlecontinuefun1() {
  st().LangEnter = true;
  st().sharedobj3.set("LangEnter", true);
  // Written again here, so confirming without a tap still stores the language in force.
  st().sharedobj3.set("languge", st().languge);
  st().sharedobj3.set("str3", st().str3);
  storeData1();
  root().gotoAndStop("gameselection");
}

void LanguageChoice::main_langfun() {
  if (GameEngineClip* engine = root().packageHost().engineClip()) engine->clip().setVisible(false);
  if (auto cont = clipNamed("Titlecontinue5")) cont->setVisible(true);
  if (auto panel = clipNamed("languagePanel")) {
    panel->setVisible(true);
    // The mark is taken from str3, so the panel opens on the choice made last, wherever it was
    // made.
    if (auto* p = dynamic_cast<LanguagePanel*>(panel.get())) p->markChosen(st().str3);
  }
}

void LanguageChoice::Titlecontinuefun15() {
  PackageHost& host = root().packageHost();
  if (auto cont = clipNamed("Titlecontinue5")) cont->setVisible(false);
  if (auto panel = clipNamed("languagePanel")) panel->setVisible(false);
  if (GameEngineClip* engine = host.engineClip()) engine->clip().setVisible(true);
  // The package gets the same options object as at loading, with the new language beside it.
  if (GamePackageRoot* package = host.packageRoot()) package->getAccess(root(), host.obj(), st().languge);
  // The shell's other texts follow the new language.
  if (auto social = clipNamed("socialPopUps")) {
    social->gotoAndStop(2);
    relabel(social->childClip("txt"));
  }
  if (auto login = clipNamed("loginpopup")) login->gotoAndStop(2);
  if (auto exitPanel = clipNamed("exit_panel")) {
    for (const char* name : {"tx", "exit_btn", "install_breakof"}) relabel(exitPanel->childClip(name));
  }
}

}  // namespace vr::shell
