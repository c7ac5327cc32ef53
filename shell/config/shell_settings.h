// The shell's own build settings (see shell_settings.cpp for the table) and the
// addresses built from them.
#pragma once

#include "platform/config/build_settings.h"

namespace vr::shell {

config::Table shellSettings();

}  // namespace vr::shell
