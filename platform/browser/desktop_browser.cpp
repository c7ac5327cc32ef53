#include "platform/browser/desktop_browser.h"

#include <SDL.h>

#include <utility>

#include "platform/browser/web_url.h"

namespace vr {

DesktopBrowser::DesktopBrowser() : launcher_(&DesktopBrowser::systemOpen) {}

DesktopBrowser::DesktopBrowser(Launcher launcher) : launcher_(std::move(launcher)) {}

bool DesktopBrowser::open(std::string_view url) {
  if (!isWebUrl(url) || !launcher_) return false;
  return launcher_(std::string(url));
}

// SDL starts the platform's opener directly (fork and exec of xdg-open on Linux, with
// the address as its only argument), so no shell ever reads the address.
bool DesktopBrowser::systemOpen(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace vr
