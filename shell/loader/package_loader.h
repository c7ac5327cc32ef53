// The game host's `loader`: loads one game package from the app's own files or from
// a web address, checks it and builds its root `GameRootMc`. A package that cannot be
// read, is malformed or too large, names a class the program lacks, has no usable root
// or is not the game it was asked for fails like a failed transfer: the error
// listener hears of it and nothing else happens.
//
// Listeners are called from the frame loop (the web loader's poll, or a zero-length
// delay for a file), never from inside load(), so a frame script may start a load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/host/host_contract.h"
#include "platform/net/web_loader.h"

namespace vr {
namespace config {
class BuildSettings;
}
class ClassRegistry;
class MovieClip;
class Runtime;
class StringTable;
class SymbolLibrary;
}  // namespace vr

namespace vr::shell {

// The linkage name of a package's root symbol.
inline constexpr const char* kPackageRootSymbol = "GameRootMc";

struct LoadedPackage {
  std::shared_ptr<SymbolLibrary> library;
  std::shared_ptr<MovieClip> root;      // the package root as a display object
  GamePackageRoot* gameRoot = nullptr;  // the same object, through the host contract
};

// The outcome of opening a package from its bytes: a package, or why not.
struct OpenedPackage {
  LoadedPackage package;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

struct PackageSource {
  const ClassRegistry* registry = nullptr;  // the classes packages may name
  const StringTable* strings = nullptr;     // texts of the packages' translated clips
};

// Checks the package bytes of game `expectedGame` and builds its root. Never throws.
OpenedPackage openPackage(std::span<const std::uint8_t> bytes, int expectedGame, const PackageSource& source);

class PackageLoader {
 public:
  struct Options {
    Runtime* runtime = nullptr;     // for the delay that delivers a file's outcome
    net::WebLoader* web = nullptr;  // for http and https addresses
    PackageSource source;
    std::size_t maxBytes = net::kDefaultMaxBytes;
    // A web load fails when nothing arrives for stallTimeoutMs, when it takes longer
    // than timeLimitMs in all, or when it brings fewer than lowSpeedBytesPerSecond
    // over a span of lowSpeedWindowMs (see net::WebRequest).
    double stallTimeoutMs = net::kDefaultStallTimeoutMs;
    double timeLimitMs = net::kDefaultTimeLimitMs;
    std::uint64_t lowSpeedBytesPerSecond = net::kDefaultLowSpeedBytesPerSecond;
    double lowSpeedWindowMs = net::kDefaultLowSpeedWindowMs;
    int expectedGame = 0;
  };
  struct Listeners {
    std::function<void(double loaded, double total)> progress;
    std::function<void(LoadedPackage&)> complete;
    std::function<void(const std::string& error)> error;
  };

  // The size and time limits of the build settings "load.*".
  static void readLimits(const config::BuildSettings& settings, Options& options);

  PackageLoader(Options options, Listeners listeners);
  ~PackageLoader();
  PackageLoader(const PackageLoader&) = delete;
  PackageLoader& operator=(const PackageLoader&) = delete;

  // Starts loading `address`: an http or https address goes to the web, anything else
  // is a file path. A load still running is stopped first.
  void load(const std::string& address);
  // Stops a running load; none of its listeners is called after this.
  void cancel();
  bool loading() const { return loading_; }
  // Why the last load failed ("" when none did).
  const std::string& lastError() const { return lastError_; }
  // Drops the complete listener (the game host's `loadComple` removes itself).
  void clearCompleteListener() { listeners_.complete = nullptr; }

 private:
  void finish(std::vector<std::uint8_t> bytes);
  void fail(const std::string& reason);

  Options options_;
  Listeners listeners_;
  net::RequestId request_ = 0;
  std::uint64_t timer_ = 0;
  bool loading_ = false;
  std::string lastError_;
  // Ends with the loader, so a delay it set never fires after it.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace vr::shell
