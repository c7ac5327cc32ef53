// The program: reads the command line, makes the host that wiring.cpp names, and runs
// it in a window or headless.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app_host.h"
#include "app/app_session.h"
#include "app/command_line.h"
#include "platform/config/build_settings.h"
#include "platform/config/settings_help.h"
#include "platform/window/session_bus.h"

int main(int argc, char** argv) {
  vr::window::markMissingSessionBus();
  // A write past the process's file-size limit fails with an error the settings file
  // reports (and shows), instead of killing the program with its signal.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  vr::app::ParsedOptions parsed = vr::app::parseCommandLine(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "vorarevir: %s\n", parsed.error.c_str());
    return vr::app::kExitUsage;
  }
  if (parsed.options.version) {
    std::printf("vorarevir %s\n", VR_VERSION);
    return vr::app::kExitOk;
  }
  std::unique_ptr<vr::app::AppHost> host = vr::app::makeAppHost();
  if (parsed.options.help) {
    std::fputs(vr::app::usageText().c_str(), stdout);
    return vr::app::kExitOk;
  }
  if (parsed.options.helpSettings) {
    std::vector<vr::config::Table> tables = {vr::config::platformSettings()};
    for (vr::config::Table t : host->settingsTables()) tables.push_back(t);
    std::string text = "Build settings (--set KEY=VALUE):\n";
    for (const std::string& line : vr::config::settingsHelpLines(tables)) text += "  " + line + "\n";
    std::fputs(text.c_str(), stdout);
    return vr::app::kExitOk;
  }
  int status = vr::app::kExitOk;
  {
    vr::app::AppSession session(parsed.options, *host);
    status = session.run();
  }
  host.reset();
  return status;
}
