// Frame 4 of the root: the game host. It loads the package the grid chose (a shipped
// one after the loading animation, a remote one at once with the percentage bar),
// shows the error text and the retry button when the load fails, and hands the loaded
// package the shell.
#include <string>

#include "platform/config/build_settings.h"
#include "shell/clips/language_label.h"
#include "shell/clips/popups.h"
#include "shell/config/addresses.h"
#include "shell/grid/grid_rules.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

// The copied address, the loader with its listeners, the hidden retry button and the hidden error
// text are prepared before a load can start. A shipped game then waits for its animation while a
// remote one loads at once, so an early error must find these parts ready.
void ShellRootMc::gameHostEntry() {
  if (auto cont = clipNamed("Titlecontinue5")) {
    cont->setVisible(false);
    cont->setButtonMode(true);
    cont->setMouseChildren(false);
    armClick(*this, "Titlecontinue5", [this] { Titlecontinuefun15(); });
  }
  if (auto panel = clipNamed("languagePanel")) panel->setVisible(false);
  stop();
  auto bar = clipNamed("LoaderBar");
  if (bar) {
    bar->setVisible(true);
    bar->stop();
    MovieClip* b = bar.get();
    // The bar holds this script, so it captures a raw pointer; a shared one would make the bar
    // keep itself alive. Once frame 100 has hidden the bar, progressListener ignores later
    // reports.
    bar->addFrameScript(100, [b] {
      b->stop();
      b->setVisible(false);
    });
  }
  // The copy stays for the retry, which loads the same address again.
  strUrl = urlstr;

  PackageLoader::Options options;
  options.runtime = runtime();
  options.web = context_.web;
  options.source = {context_.packageClasses, context_.strings};
  if (context_.settings != nullptr) {
    options.maxBytes = static_cast<std::size_t>(context_.settings->integer("load.max.bytes"));
    options.stallTimeoutMs = static_cast<double>(context_.settings->integer("load.stall.ms"));
  }
  options.expectedGame = state_.ssst;
  PackageLoader::Listeners listeners;
  listeners.error = [this](const std::string&) { ErrorOnLoading(); };
  listeners.complete = [this](LoadedPackage& package) { loadComple(package); };
  if (state_.ssst > kLastShippedGame) {
    listeners.progress = [this](double loaded, double total) { progressListener(loaded, total); };
  }
  // Replacing the pointer destroys the loader of the game before. Llod does nothing without a
  // loader, so this must come before it.
  loader = std::make_unique<PackageLoader>(std::move(options), std::move(listeners));

  if (auto retry = clipNamed("refresBtn")) {
    retry->setVisible(false);
    relabel(retry);
  }
  if (auto text = clipNamed("loadTxt")) {
    text->setVisible(true);
    relabel(text);
  }
  if (auto info = clipNamed("txtInfo1")) {
    info->setVisible(false);
    relabel(info);
  }

  auto animation = clipNamed("LoaderBar1");
  if (state_.ssst <= kLastShippedGame) {
    // Shipped: the whole loading animation; the load starts on its frame 102.
    if (animation) {
      animation->setVisible(true);
      MovieClip* a = animation.get();
      // Both scripts are attached before gotoAndPlay, and the first one is what starts the load.
      animation->addFrameScript(kLoaderStartFrame, [this] { Llod(); });
      animation->addFrameScript(kLoaderEndFrame, [a] {
        a->stop();
        a->setVisible(false);
      });
      animation->gotoAndPlay(2);
    } else {
      // Without the animation no frame script would start the load.
      Llod();
    }
    if (bar) bar->setVisible(false);
  } else {
    if (animation) {
      animation->stop();
      animation->setVisible(false);
    }
    if (bar) bar->setVisible(true);
    Llod();
  }
  obj = Value::newObject();
  if (auto holder = clipNamed("MC1")) holder->setVisible(true);
}

void ShellRootMc::Llod() {
  if (loader) loader->load(strUrl);
}

void ShellRootMc::progressListener(double loaded, double total) {
  auto bar = clipNamed("LoaderBar");
  if (!bar || !bar->visible()) return;
  bar->gotoAndStop(progressFrame(loaded, total));
}

// Also reached from loadComple, when a load completed but brought no usable root or found no MC1
// to hold it.
void ShellRootMc::ErrorOnLoading() {
  if (auto info = clipNamed("txtInfo1")) info->setVisible(true);
  if (auto text = clipNamed("loadTxt")) text->setVisible(false);
  if (auto retry = clipNamed("refresBtn")) {
    retry->setVisible(true);
    retry->setButtonMode(true);
    retry->setMouseChildren(false);
    armClick(*this, "refresBtn", [this] { refFun(); });
  }
}

void ShellRootMc::refFun() {
  if (loader) loader->load(strUrl);
  if (auto info = clipNamed("txtInfo1")) info->setVisible(false);
  if (auto retry = clipNamed("refresBtn")) {
    retry->setVisible(false);
    // The click listener goes while the new load runs; a further failure arms the button again in
    // ErrorOnLoading.
    retry->removeEventListeners(events::kClick);
  }
  if (auto text = clipNamed("loadTxt")) text->setVisible(true);
}

void ShellRootMc::loadComple(LoadedPackage& package) {
  if (loader) loader->clearCompleteListener();
  auto holder = clipNamed("MC1");
  if (!holder || !package.root || package.gameRoot == nullptr) return ErrorOnLoading();
  // This and the addChild are both needed before engineClip below: it goes through gameLoaded,
  // which wants MainRefMc set and inside MC1; otherwise the pop-up would not be relabelled.
  MainRefMc = package.root;
  holder->addChild(package.root);
  if (!obj.has("ycon")) obj.set("ycon", true);
  package.gameRoot->getAccess(*this, obj, state_.languge);
  // The engine's continue pop-up speaks the current language.
  if (GameEngineClip* engine = engineClip()) {
    if (auto popup = engine->clip().childClip("sharedPopup")) {
      for (const char* name : {"lang1", "btnContinue", "btnPlay"}) relabel(popup->childClip(name));
    }
  }
}

// MainRefMc alone is not enough: the reference can outlive the clip's place in MC1, and on another
// frame there may be no MC1.
bool ShellRootMc::gameLoaded() const {
  auto holder = clipNamed("MC1");
  return holder && holder->numChildren() > 0 && MainRefMc && holder->contains(MainRefMc.get());
}

GamePackageRoot* ShellRootMc::packageRoot() const {
  if (!gameLoaded()) return nullptr;
  // A root of another type gives null, which engineClip passes on to its callers.
  return dynamic_cast<GamePackageRoot*>(MainRefMc.get());
}

GameEngineClip* ShellRootMc::engineClip() const {
  GamePackageRoot* root = packageRoot();
  return root != nullptr ? root->gameMc() : nullptr;
}

}  // namespace vr::shell
