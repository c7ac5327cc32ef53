// A private X server for window tests: Xvfb picks a free display number itself
// (-displayfd) so tests running at once never collide, and is stopped at the end.
#pragma once

#include <sys/types.h>

#include <string>

namespace vr::testing {

class XvfbServer {
 public:
  // Starts Xvfb with one screen of the given size; display() is empty on failure and
  // error() says why.
  XvfbServer(int width = 1280, int height = 800);
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  bool running() const { return !display_.empty(); }
  const std::string& display() const { return display_; }  // ":N"
  const std::string& error() const { return error_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string error_;
};

}  // namespace vr::testing
