/*
 * Counts every entry and appends it as one line, moving the file aside first when that line would
 * exceed the limit.
 */
#include "platform/services/desktop/service_log.h"

#include <fstream>
#include <system_error>

namespace vr::services {

ServiceLog::ServiceLog(std::filesystem::path path, std::size_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

void ServiceLog::add(std::string_view line) {
  ++lines_;
  if (path_.empty()) return;
  std::string text(line);
  for (char& c : text) {
    // The cast keeps UTF-8 bytes (0x80 and up) from being blanked where char is signed.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  text += '\n';
  std::error_code ec;
  auto size = std::filesystem::file_size(path_, ec);
  // A file that does not exist yet sets ec, so its first line skips the move.
  if (!ec && size + text.size() > maxBytes_) {
    std::filesystem::path old = path_;
    old += ".1";
    std::filesystem::rename(path_, old, ec);
  }
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  out << text;
}

}  // namespace vr::services
