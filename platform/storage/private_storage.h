// Whole files in the app's private storage folder. Writes are durable: the new
// contents go to a temporary file in the same folder, which is flushed to the disk
// and renamed over the old file, and the folder is flushed too, so a crash or power
// cut at any moment leaves either the old or the new whole file.
#pragma once

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/status.h"

namespace vr::storage {

class PrivateStorage {
 public:
  // `dir` must be an existing folder (see openDataDir).
  explicit PrivateStorage(std::filesystem::path dir);

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path pathOf(std::string_view name) const { return dir_ / std::string(name); }

  // File names are plain names inside the folder: no '/', not "." or "..".
  static bool isPlainName(std::string_view name);

  // Replaces the file `name` with `bytes`, durably (see above).
  Status writeFile(std::string_view name, std::span<const std::uint8_t> bytes) const;

  // The whole file. Fails with ENOENT when it is absent, EFBIG when it holds more
  // than `maxBytes`, EISDIR or EINVAL (without opening it, so without waiting) when
  // it is a folder, a FIFO, a device or anything else but a regular file, and with
  // the system's error when it cannot be read.
  Result<std::vector<std::uint8_t>> readFile(std::string_view name, std::size_t maxBytes) const;

  // Whether something exists under `name` (a file, or anything else in its way).
  bool exists(std::string_view name) const;

  // Moves the file `name` aside to "<name>.<tag>-<UTC time>", adding "-2", "-3", ...
  // when that is taken: a file kept earlier is never replaced. Returns the new name.
  Result<std::string> keepAside(std::string_view name, std::string_view tag,
                                std::chrono::system_clock::time_point when = std::chrono::system_clock::now()) const;

  // Deletes temporary files that interrupted writes of `name` left behind; returns
  // how many. Call it when no write of `name` is under way (at start-up).
  std::size_t removeStaleTemporaries(std::string_view name) const;

  // The name prefix of the temporary files of `name`.
  static std::string temporaryPrefix(std::string_view name) { return std::string(name) + ".tmp-"; }

 private:
  Status flushFolder() const;

  std::filesystem::path dir_;
};

// True for the outcome of reading a file that does not exist.
inline bool isNotFound(const Status& s) { return !s.ok() && s.code == ENOENT; }

}  // namespace vr::storage
