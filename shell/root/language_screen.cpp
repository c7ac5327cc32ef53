// Frame 5 of the root, "lang" (the first-run language choice), and the tile taps of
// both language panels.
#include <string>

#include "platform/text/languages.h"
#include "shell/clips/language_label.h"
#include "shell/clips/language_panel.h"
#include "shell/clips/popups.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

void ShellRootMc::languageEntry() {
  stop();
  if (auto cont = clipNamed("Titlecontinue")) {
    cont->setButtonMode(true);
    cont->setMouseChildren(false);
    armClick(*this, "Titlecontinue", [this] { Titlecontinuefun1(); });
  }
}

void ShellRootMc::languagePanelStarted(LanguagePanelKind kind) {
  // `languageStart1`: the first-run panel shows its continue button and heading in the
  // first language until a tile is tapped. The in-game panel moves no button.
  if (kind != LanguagePanelKind::FirstRun) return;
  if (auto cont = clipNamed("Titlecontinue")) cont->gotoAndStop(1);
  if (auto heading = clipNamed("lang_btn")) heading->gotoAndStop(1);
}

void ShellRootMc::languageTileTapped(LanguagePanelKind kind, int tile) {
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
  st.str3 = std::to_string(tile);
  st.languge = std::string(LanguageArray[static_cast<std::size_t>(tile)]);
  if (auto* p = dynamic_cast<LanguagePanel*>(panel)) p->markTile(tile);
}

}  // namespace

void ShellRootMc::selectLanguageFun1(int tile) {
  auto panel = clipNamed("StartLanguagePanelMc");
  choose(state_, panel.get(), tile);
  if (auto cont = clipNamed("Titlecontinue")) cont->gotoAndStop(tile);
  if (auto heading = clipNamed("lang_btn")) heading->gotoAndStop(tile);
  languageSelectedEvent();
  state_.sharedobj3.set("languge", state_.languge);
  state_.sharedobj3.set("str3", state_.str3);
  storeData1();
}

void ShellRootMc::selectLanguageInGame(int tile) {
  auto panel = clipNamed("languagePanel");
  choose(state_, panel.get(), tile);
  if (panel) showLanguage(panel->childClip("lang_btn").get(), state_.languge);
  if (auto cont = clipNamed("Titlecontinue5")) cont->gotoAndStop(tile);
  languageSelectedEvent();
  state_.sharedobj3.set("languge", state_.languge);
  state_.sharedobj3.set("str3", state_.str3);
  storeData1();
}

void ShellRootMc::Titlecontinuefun1() {
  state_.LangEnter = true;
  state_.sharedobj3.set("LangEnter", true);
  state_.sharedobj3.set("languge", state_.languge);
  state_.sharedobj3.set("str3", state_.str3);
  storeData1();
  gotoAndStop("gameselection");
}

}  // namespace vr::shell
