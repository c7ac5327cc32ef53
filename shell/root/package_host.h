// Frame 4 of the root, the game host: it loads the package the grid chose (a shipped
// one after the loading animation, a remote one at once with the percentage bar),
// shows the error text and the retry button when the load fails (and says on the
// error output which package failed and why), and hands the loaded package the shell.
// It holds what is loaded: the package root `MainRefMc` in `MC1` and its options
// object `obj`.
#pragma once

#include <memory>
#include <string>

#include "engine/host/host_contract.h"
#include "platform/value/value.h"
#include "shell/loader/package_loader.h"
#include "shell/root/shell_part.h"

namespace vr::shell {

class PackageHost : ShellPart {
 public:
  explicit PackageHost(ShellRootMc& root) : ShellPart(root) {}
  // A load in flight must not call back into a root that is gone.
  ~PackageHost() { loader_.reset(); }

  // Frame 4's script: a new loader and options object for the game `ssst`.
  void enter();
  void Llod();
  void progressListener(double loaded, double total);
  void ErrorOnLoading();
  void refFun();
  void loadComple(LoadedPackage& package);

  // A game counts as loaded while `MC1` holds the package root.
  bool gameLoaded() const;
  // The loaded package's root and engine clip (null when none).
  GamePackageRoot* packageRoot() const;
  GameEngineClip* engineClip() const;
  // The main menu: the loaded package taken off `MC1`, then let go of.
  void removePackage();
  void forgetPackage() { MainRefMc_.reset(); }

  // The options object of the package being hosted.
  const Value& obj() const { return obj_; }
  // `MainRefMc`: the root of the package being hosted (null when none).
  const std::shared_ptr<MovieClip>& MainRefMc() const { return MainRefMc_; }
  // The loader of the game host (null before its first entry).
  PackageLoader* loader() const { return loader_.get(); }

 private:
  // One line on the error output: the package's file or address, and why it failed.
  void sayLoadError(const std::string& why) const;

  std::string strUrl_;
  Value obj_;
  std::shared_ptr<MovieClip> MainRefMc_;
  std::unique_ptr<PackageLoader> loader_;
};

}  // namespace vr::shell
