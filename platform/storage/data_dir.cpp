/*
 * Picks the storage folder, makes sure it exists and returns its absolute path, or a status that
 * says which step failed. resolveDataDir only applies the order of preference to the values it is
 * given; openDataDir reads the environment, tidies the path and creates the folders.
 */
#include "platform/storage/data_dir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace vr::storage {

namespace fs = std::filesystem;

// An override is used as it stands, without the app's folder name. With no override, "/data" gives
// "/data/vorarevir", while a relative "data" is passed over in favour of `home`.
fs::path resolveDataDir(const std::optional<fs::path>& override, const char* xdgDataHome, const char* home) {
  if (override && !override->empty()) return *override;
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
    return fs::path(xdgDataHome) / kAppFolderName;
  }
  if (home && *home) return fs::path(home) / ".local" / "share" / kAppFolderName;
  return {};
}

namespace {

std::string homeFromPasswordDatabase() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf returns -1 when the system states no limit, hence the fixed size.
  std::vector<char> buf(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd pw{};
  passwd* found = nullptr;
  // A user without an entry gives a return value of 0 with `found` null, so both are tested.
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) != 0 || !found || !found->pw_dir) return {};
  return found->pw_dir;
}

}  // namespace

Result<fs::path> openDataDir(const std::optional<fs::path>& override) {
  const char* home = std::getenv("HOME");
  // Declared out here because `home` may point into it until resolveDataDir has run.
  std::string fallbackHome;
  if (!home || !*home) {
    fallbackHome = homeFromPasswordDatabase();
    home = fallbackHome.c_str();
  }
  fs::path dir = resolveDataDir(override, std::getenv("XDG_DATA_HOME"), home);
  if (dir.empty()) return {{}, Status::failure("no private storage folder: neither XDG_DATA_HOME nor HOME is set")};

  std::error_code ec;
  dir = fs::absolute(dir, ec);
  if (ec) return {{}, Status::failure("cannot resolve the storage folder: " + ec.message(), ec.value())};
  dir = dir.lexically_normal();
  if (!dir.has_filename()) dir = dir.parent_path();  // "a/b/" names the folder "a/b"

  // The parents get the default permissions; only the folder itself is made with 0700.
  if (dir.has_parent_path()) {
    fs::create_directories(dir.parent_path(), ec);
    if (ec) {
      return {{}, Status::failure("cannot create " + dir.parent_path().string() + ": " + ec.message(), ec.value())};
    }
  }
  // An existing folder is accepted and keeps its mode. EEXIST also comes back for a plain file,
  // which the is_directory test below turns away.
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    // errno is copied first, since building the message may change it.
    int e = errno;
    return {{}, Status::failure("cannot create " + dir.string() + ": " + std::generic_category().message(e), e)};
  }
  if (!fs::is_directory(dir, ec)) {
    return {{}, Status::failure(dir.string() + " is not a folder", ENOTDIR)};
  }
  return {dir, Status::success()};
}

}  // namespace vr::storage
