/*
 * Fetches a game package from the web or from a file and turns its bytes into a checked game root.
 * load() picks the route by the address's prefix, and both routes end in finish() or fail(), which
 * clear the loading flag before they call a listener. finish() hands the bytes to openPackage(),
 * whose checks stop at the first fault, each relying on the ones before it. Starting a load
 * cancels the one before, so at most one request or timer is pending.
 */
#include "shell/loader/package_loader.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/config/build_settings.h"
#include "platform/display/class_registry.h"
#include "platform/display/movie_clip.h"
#include "platform/display/runtime.h"
#include "platform/display/symbol_library.h"
#include "platform/package/package_file.h"
#include "shell/config/addresses.h"

namespace vr::shell {

namespace {

// The first few faults of a list, as one text.
std::string joined(const std::vector<std::string>& faults) {
  std::string text;
  std::size_t shown = 0;
  for (const std::string& f : faults) {
    // The fourth fault ends the list: five faults give the first three and "; and 2 more", while
    // exactly three get no suffix.
    if (shown++ == 3) {
      text += "; and " + std::to_string(faults.size() - 3) + " more";
      break;
    }
    text += (text.empty() ? "" : "; ") + f;
  }
  return text;
}

// Reads a whole file of at most `maxBytes`; why not when it cannot (the caller names
// the file).
std::string readFile(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& out) {
  // Cleared so that an error left by some earlier call is not reported for this file; EIO stands
  // in when the stream sets none.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::string("The file cannot be opened (") + std::strerror(errno != 0 ? errno : EIO) + ").";
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  // tellg() gives -1 on failure, which must be caught before the unsigned cast below turns it into
  // a huge size.
  if (size < 0) return "The file cannot be read.";
  if (static_cast<std::uint64_t>(size) > maxBytes) {
    return "The file is larger than " + std::to_string(maxBytes) + " bytes.";
  }
  in.seekg(0, std::ios::beg);
  out.resize(static_cast<std::size_t>(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) return "The file cannot be read.";
  return {};
}

// Whether an address names the web (http or https, in any case) rather than a file.
bool namesTheWeb(std::string_view address) {
  std::string head(address.substr(0, 8));
  for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return head.starts_with("http://") || head.starts_with("https://");
}

}  // namespace

OpenedPackage openPackage(std::span<const std::uint8_t> bytes, int expectedGame, const PackageSource& source) {
  OpenedPackage out;
  std::string error;
  std::optional<package::PackageFile> file = package::readPackage(bytes, expectedGame, &error);
  if (!file) {
    out.error = error.empty() ? "not a game package" : error;
    return out;
  }
  LibraryOptions options;
  options.registry = source.registry;
  options.strings = source.strings;
  options.requireClasses = true;
  // The symbol library is the body's "symbols"; the rest ("content") is for the
  // package's own classes, which find it in their symbols' parameters.
  options.allowOtherMembers = true;
  LibraryLoad load = loadLibrary(file->body, options);
  if (!load.ok()) {
    out.error = "the package's symbols are not sound: " + joined(load.errors);
    return out;
  }
  if (!load.library->has(kPackageRootSymbol)) {
    out.error = std::string("the package has no symbol ") + kPackageRootSymbol;
    return out;
  }
  std::shared_ptr<MovieClip> root = load.library->createClip(kPackageRootSymbol, &error);
  if (!root) {
    out.error = std::string("the package root cannot be made: ") + error;
    return out;
  }
  auto* gameRoot = dynamic_cast<GamePackageRoot*>(root.get());
  if (gameRoot == nullptr) {
    out.error = std::string("the package's ") + kPackageRootSymbol + " is not a game root";
    return out;
  }
  // The host pauses, resumes and relabels the game through its engine clip.
  if (gameRoot->gameMc() == nullptr) {
    out.error = "the package's game root has no engine clip";
    return out;
  }
  // gameRoot is a plain pointer into the object that root owns. Moving the shared_ptr does not
  // move that object, so the pointer stays good for as long as root is held.
  out.package = {load.library, std::move(root), gameRoot};
  return out;
}

// Sets only the size, time and speed limits; the runtime, web loader, source and expected game in
// `options` stay as the caller left them.
void PackageLoader::readLimits(const config::BuildSettings& settings, Options& options) {
  options.maxBytes = static_cast<std::size_t>(settings.integer("load.max.bytes"));
  options.stallTimeoutMs = static_cast<double>(settings.integer("load.stall.ms"));
  options.timeLimitMs = static_cast<double>(settings.integer("load.time.limit.ms"));
  options.lowSpeedBytesPerSecond = static_cast<std::uint64_t>(settings.integer("load.low.speed.bytes"));
  options.lowSpeedWindowMs = static_cast<double>(settings.integer("load.low.speed.ms"));
}

PackageLoader::PackageLoader(Options options, Listeners listeners)
    : options_(std::move(options)), listeners_(std::move(listeners)) {}

// The web callbacks hold a bare `this`, so a pending request has to be stopped here. The web
// loader and runtime in the options must therefore outlive this object.
PackageLoader::~PackageLoader() { cancel(); }

// An id of 0 means nothing is pending, so calling this twice or with no load running does no harm.
// lastError_ is kept.
void PackageLoader::cancel() {
  if (request_ != 0 && options_.web != nullptr) options_.web->cancel(request_);
  request_ = 0;
  if (timer_ != 0 && options_.runtime != nullptr) options_.runtime->clearTimeout(timer_);
  timer_ = 0;
  loading_ = false;
}

void PackageLoader::load(const std::string& address) {
  cancel();
  loading_ = true;
  lastError_.clear();
  if (namesTheWeb(address)) {
    // An address that looks like the web but is refused fails here instead of falling through to
    // be opened as a file path.
    if (options_.web == nullptr || !isWebAddress(address)) {
      // Told like any failed transfer, from the next pass of the frame loop.
      std::string reason = options_.web == nullptr ? "no web loader" : "not a web address: " + address;
      if (options_.runtime == nullptr) return fail(reason);
      auto tell = [this, reason] {
        timer_ = 0;
        fail(reason);
      };
      timer_ = options_.runtime->setTimeout(0, std::move(tell), Binding::to(alive_));
      return;
    }
    net::WebRequest request;
    request.url = address;
    request.maxBytes = options_.maxBytes;
    request.stallTimeoutMs = options_.stallTimeoutMs;
    request.timeLimitMs = options_.timeLimitMs;
    request.lowSpeedBytesPerSecond = options_.lowSpeedBytesPerSecond;
    request.lowSpeedWindowMs = options_.lowSpeedWindowMs;
    request.onProgress = [this](std::uint64_t loaded, std::uint64_t total) {
      auto progress = listeners_.progress;
      if (progress) progress(static_cast<double>(loaded), static_cast<double>(total));
    };
    request.onComplete = [this](const net::WebResponse& response) {
      // Cleared before finish(), because a listener may start another load: clearing afterwards
      // would wipe the new request's id and leave cancel() nothing to stop. The timer callbacks
      // clear timer_ first for the same reason.
      request_ = 0;
      finish(response.bytes);
    };
    request.onError = [this](const net::WebError& e) {
      request_ = 0;
      fail(e.message);
    };
    request_ = options_.web->load(std::move(request));
    return;
  }
  std::vector<std::uint8_t> bytes;
  std::string error = readFile(address, options_.maxBytes, bytes);
  // The file has already been read in full at this point; only the outcome waits for the timer.
  // The lambda is mutable so that it can move the bytes out, which is fine as it runs once.
  auto deliver = [this, error, bytes = std::move(bytes)]() mutable {
    timer_ = 0;
    if (!error.empty()) return fail(error);
    finish(std::move(bytes));
  };
  if (options_.runtime == nullptr) return deliver();
  timer_ = options_.runtime->setTimeout(0, std::move(deliver), Binding::to(alive_));
}

// loading_ goes false before the listener runs, so a load started from the listener keeps its own
// flag. No member is touched after the call, since the listener may have destroyed the loader.
void PackageLoader::finish(std::vector<std::uint8_t> bytes) {
  OpenedPackage opened = openPackage(bytes, options_.expectedGame, options_.source);
  if (!opened.ok()) return fail(opened.error);
  loading_ = false;
  // A copy: the listener may drop itself (or the loader's listeners) while it runs.
  auto complete = listeners_.complete;
  if (complete) complete(opened.package);
}

void PackageLoader::fail(const std::string& reason) {
  loading_ = false;
  // An empty reason gets a general text, because an empty lastError_ means that no load failed.
  lastError_ = reason.empty() ? "the package could not be loaded" : reason;
  auto error = listeners_.error;
  if (error) error(lastError_);
}

}  // namespace vr::shell
