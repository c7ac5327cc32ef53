/*
 * Each address given to open lands in exactly one list; the address check runs first, so a
 * malformed address counts as refused even while unavailable.
 */
#include "platform/browser/recording_browser.h"

#include "platform/browser/web_url.h"

namespace vr {

bool RecordingBrowser::open(std::string_view url) {
  if (!isWebUrl(url)) {
    refused_.emplace_back(url);
    return false;
  }
  if (!available_) {
    failed_.emplace_back(url);
    return false;
  }
  opened_.emplace_back(url);
  return true;
}

void RecordingBrowser::clear() {
  opened_.clear();
  refused_.clear();
  failed_.clear();
}

}  // namespace vr
