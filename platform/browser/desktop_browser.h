// The browser of the desktop: hands an address to the system's URL opener (on Linux
// xdg-open, started without a shell, with the address as its one argument).
#pragma once

#include <functional>
#include <string>

#include "platform/browser/browser.h"

namespace vr {

class DesktopBrowser : public Browser {
 public:
  // The system's opener; true when it took the address.
  using Launcher = std::function<bool(const std::string& url)>;

  DesktopBrowser();  // uses the system's opener
  explicit DesktopBrowser(Launcher launcher);

  bool open(std::string_view url) override;

  // The system's opener itself: SDL_OpenURL.
  static bool systemOpen(const std::string& url);

 private:
  Launcher launcher_;
};

}  // namespace vr
