// The build settings of the platform layer and the program. Add a setting with one
// line; modules above the platform (the shell) keep their own tables and hand them
// to the program through AppHost::settingsTables().
#include "platform/config/build_settings.h"

namespace vr::config {
namespace {

constexpr Entry kPlatformSettings[] = {
    {"remote.base", "https://storage.vorarevir.invalid", Kind::Address,
     "remote storage address that game packages 4 to 101 are fetched from"},
    {"idle.seconds", "40", Kind::Integer, "seconds without input before the user-idle notice", 1, 86400},
    {"window.width", "800", Kind::Integer, "width of the window at start, in pixels", 80, 16384},
    {"window.height", "480", Kind::Integer, "height of the window at start, in pixels", 48, 16384},
    {"window.title", "Vorarevir", Kind::Text, "title of the window"},
    {"headless.net.wait.ms", "5", Kind::Integer,
     "real milliseconds a headless frame step waits for web transfers in flight", 0, 1000},
};

}  // namespace

Table platformSettings() { return kPlatformSettings; }

}  // namespace vr::config
