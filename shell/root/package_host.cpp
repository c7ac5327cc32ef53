/*
 * Takes the chosen game from its address to a running package on the stage. enter prepares the
 * clips and a new loader, and Llod starts the load, from a frame script for shipped games and
 * directly for remote ones. Failure leads to ErrorOnLoading and from there to refFun, which loads
 * the same strUrl_ again; success leads to loadComple. Afterwards packageRoot and engineClip
 * answer from MainRefMc_ and the holder MC1, so other parts of the shell see a null engine
 * whenever nothing is hosted.
 */
#include "shell/root/package_host.h"

#include "platform/config/build_settings.h"
#include "shell/clips/popups.h"
#include "shell/config/addresses.h"
#include "shell/grid/grid_rules.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

void PackageHost::enter() {
  root().languages().armInGamePanel();
  root().stop();
  auto bar = clipNamed("LoaderBar");
  if (bar) {
    bar->setVisible(true);
    bar->stop();
    // The clip holds its own frame script, so the script gets a raw pointer; a shared one would
    // keep the clip alive for ever.
    MovieClip* b = bar.get();
    bar->addFrameScript(100, [b] {
      b->stop();
      b->setVisible(false);
    });
  }
  strUrl_ = root().grid().urlstr();

  PackageLoader::Options options;
  options.runtime = root().runtime();
  options.web = context().web;
  options.source = {context().packageClasses, context().strings};
  if (settings() != nullptr) PackageLoader::readLimits(*settings(), options);
  options.expectedGame = st().ssst;
  PackageLoader::Listeners listeners;
  listeners.error = [this](const std::string& why) {
    sayLoadError(why);
    ErrorOnLoading();
  };
  listeners.complete = [this](LoadedPackage& package) { loadComple(package); };
  // Shipped games run the loading animation and need no percentage. The first game with a progress
  // listener is kLastShippedGame + 1.
  if (st().ssst > kLastShippedGame) {
    listeners.progress = [this](double loaded, double total) { progressListener(loaded, total); };
  }
  loader_ = std::make_unique<PackageLoader>(std::move(options), std::move(listeners));

  if (auto retry = clipNamed("refresBtn")) {
    retry->setVisible(false);
    relabel(retry);
  }
  if (auto text = clipNamed("loadTxt")) {
    text->setVisible(true);
    relabel(text);
  }
  for (const char* name : {"txtInfo1", "txtDamaged"}) {
    if (auto info = clipNamed(name)) {
      info->setVisible(false);
      relabel(info);
    }
  }

  auto animation = clipNamed("LoaderBar1");
  if (st().ssst <= kLastShippedGame) {
    // Shipped: the whole loading animation; the load starts on its frame 102.
    if (animation) {
      animation->setVisible(true);
      MovieClip* a = animation.get();
      // Both scripts are attached before playback begins, so the playhead cannot pass their frames
      // without running them.
      animation->addFrameScript(ShellRootMc::kLoaderStartFrame, [this] { Llod(); });
      animation->addFrameScript(ShellRootMc::kLoaderEndFrame, [a] {
        a->stop();
        a->setVisible(false);
      });
      animation->gotoAndPlay(2);
    } else {
      // Without the animation no frame would start the load, so it starts here.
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
  obj_ = Value::newObject();
  if (auto holder = clipNamed("MC1")) holder->setVisible(true);
}

void PackageHost::Llod() {
  if (loader_) loader_->load(strUrl_);
}

void PackageHost::progressListener(double loaded, double total) {
  auto bar = clipNamed("LoaderBar");
  // The bar hides itself on frame 100, and progress that arrives while it is hidden must not move
  // it.
  if (!bar || !bar->visible()) return;
  bar->gotoAndStop(progressFrame(loaded, total));
}

void PackageHost::sayLoadError(const std::string& why) const {
  if (context().reportError) context().reportError("cannot load the game package " + strUrl_ + ": " + why);
}

void PackageHost::ErrorOnLoading() {
  // A package of the app's own files that fails is damaged or missing, which no
  // connection mends: the player is told to install the app again. A remote one is
  // told to check the connection.
  if (auto info = clipNamed(st().ssst <= kLastShippedGame ? "txtDamaged" : "txtInfo1")) info->setVisible(true);
  if (auto text = clipNamed("loadTxt")) text->setVisible(false);
  if (auto retry = clipNamed("refresBtn")) {
    retry->setVisible(true);
    retry->setButtonMode(true);
    retry->setMouseChildren(false);
    armClick(root(), "refresBtn", [this] { refFun(); });
  }
}

void PackageHost::refFun() {
  if (loader_) loader_->load(strUrl_);
  for (const char* name : {"txtInfo1", "txtDamaged"}) {
    if (auto info = clipNamed(name)) info->setVisible(false);
  }
  if (auto retry = clipNamed("refresBtn")) {
    retry->setVisible(false);
    // ErrorOnLoading arms the button afresh at the next failure, so its click listener goes when
    // the button is hidden.
    retry->removeEventListeners(events::kClick);
  }
  if (auto text = clipNamed("loadTxt")) text->setVisible(true);
}

void PackageHost::loadComple(LoadedPackage& package) {
  if (loader_) loader_->clearCompleteListener();
  auto holder = clipNamed("MC1");
  if (!holder || !package.root || package.gameRoot == nullptr) {
    sayLoadError("the game host has nowhere to put it");
    return ErrorOnLoading();
  }
  MainRefMc_ = package.root;
  // The package must be both in MainRefMc_ and inside MC1 before engineClip is asked below, since
  // gameLoaded requires the two together.
  holder->addChild(package.root);
  // Set where absent; a value that is already there is kept.
  if (!obj_.has("ycon")) obj_.set("ycon", true);
  package.gameRoot->getAccess(root(), obj_, st().languge);
  // The engine's continue pop-up speaks the current language.
  if (GameEngineClip* engine = engineClip()) {
    if (auto popup = engine->clip().childClip("sharedPopup")) {
      for (const char* name : {"lang1", "btnContinue", "btnPlay"}) relabel(popup->childClip(name));
    }
  }
}

// Holding MainRefMc_ is not enough: between removePackage and forgetPackage the pointer is still
// set, but the holder no longer contains the clip and the answer is false.
bool PackageHost::gameLoaded() const {
  auto holder = clipNamed("MC1");
  return holder && holder->numChildren() > 0 && MainRefMc_ && holder->contains(MainRefMc_.get());
}

GamePackageRoot* PackageHost::packageRoot() const {
  if (!gameLoaded()) return nullptr;
  // A root clip of another class gives null here, and engineClip passes that null on.
  return dynamic_cast<GamePackageRoot*>(MainRefMc_.get());
}

GameEngineClip* PackageHost::engineClip() const {
  GamePackageRoot* package = packageRoot();
  return package != nullptr ? package->gameMc() : nullptr;
}

void PackageHost::removePackage() {
  if (gameLoaded()) {
    if (auto holder = clipNamed("MC1")) holder->removeChild(MainRefMc_.get());
  }
}

}  // namespace vr::shell
