// A browser for tests: it opens nothing and records the addresses it was given. It
// refuses what the desktop browser refuses, and can be told to fail.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/browser/browser.h"

namespace vr {

class RecordingBrowser : public Browser {
 public:
  bool open(std::string_view url) override;

  // When false, every open fails as if no browser could start (the address is still
  // recorded under `failed`).
  void setAvailable(bool available) { available_ = available; }

  const std::vector<std::string>& opened() const { return opened_; }   // in order
  const std::vector<std::string>& refused() const { return refused_; }  // not http(s)
  const std::vector<std::string>& failed() const { return failed_; }    // while unavailable
  void clear();

 private:
  bool available_ = true;
  std::vector<std::string> opened_, refused_, failed_;
};

}  // namespace vr
