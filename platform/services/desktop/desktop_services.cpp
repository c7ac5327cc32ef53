/*
 * Builds the seven desktop services from one set of options and hands them out as a group of
 * pointers. The data folder, when given, is shared by the two logs and the rating mark.
 */
#include "platform/services/desktop/desktop_services.h"

namespace vr::services {

namespace {

// Without a folder the path is empty, not a bare file name, which would land in the working
// directory.
std::filesystem::path logIn(const std::optional<std::filesystem::path>& dir, const char* name) {
  return dir ? *dir / name : std::filesystem::path();
}

std::optional<storage::PrivateStorage> storageIn(const std::optional<std::filesystem::path>& dir) {
  if (!dir) return std::nullopt;
  return storage::PrivateStorage(*dir);
}

}  // namespace

DesktopServices::DesktopServices(Runtime& runtime, DesktopOptions options)
    : ads(runtime, options.videoSeconds),
      analytics(logIn(options.dataDir, "analytics.log")),
      push(logIn(options.dataDir, "push.log")),
      social(runtime),
      gameServices(runtime),
      rating(runtime, options.browser, options.ratingPage, storageIn(options.dataDir)),
      reachability(runtime, std::move(options.probe)) {}

Services DesktopServices::services() {
  // These point at this object's own members, so the result must not be used after it is
  // destroyed.
  return {&ads, &analytics, &push, &social, &gameServices, &rating, &reachability};
}

}  // namespace vr::services
