// The app's private storage folder: on Linux the XDG data folder of the user
// ($XDG_DATA_HOME/vorarevir, else ~/.local/share/vorarevir), or a folder the program
// was given (its --data-dir option).
#pragma once

#include <filesystem>
#include <optional>

#include "platform/storage/status.h"

namespace vr::storage {

// The folder name under the user's data folder.
inline constexpr const char* kAppFolderName = "vorarevir";

// Where the folder is, without touching the disk. An override wins; otherwise
// `xdgDataHome` when it is an absolute path, else `home`/.local/share. Both may be
// null (unset). Returns an empty path when no folder can be named.
std::filesystem::path resolveDataDir(const std::optional<std::filesystem::path>& override,
                                     const char* xdgDataHome, const char* home);

// Resolves the folder from the override and the environment (falling back to the
// password database when HOME is unset), creates it when missing (mode 0700 for the
// folder itself) and returns its absolute path.
Result<std::filesystem::path> openDataDir(const std::optional<std::filesystem::path>& override = std::nullopt);

}  // namespace vr::storage
