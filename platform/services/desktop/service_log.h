// A text log of what a desktop stand-in was given, one line each, appended to a file
// in the app's private folder so that a person can read it. The file is kept small:
// past its limit it is moved to "<name>.1" (replacing an older one) and begun anew.
// Failures to write are ignored: the log is for reading, nothing depends on it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace vr::services {

class ServiceLog {
 public:
  static constexpr std::size_t kDefaultMaxBytes = 256 * 1024;

  // No file when `path` is empty: the log only counts lines.
  explicit ServiceLog(std::filesystem::path path = {}, std::size_t maxBytes = kDefaultMaxBytes);

  // Appends one line; line breaks and other control characters inside it become
  // blanks, so each entry stays one line.
  void add(std::string_view line);
  int lines() const { return lines_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::size_t maxBytes_;
  int lines_ = 0;
};

}  // namespace vr::services
