// Plays a script of tests/e2e/scripts/ through the real program: `vorarevir
// --headless` as a child process, on a data folder that lives as long as the player
// (so that several runs continue one another), with remote.base pointing at a local
// HTTP server that serves the fixture game's package as Game9.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/headless/child_process.h"
#include "tests/net/http_test_server.h"

namespace vr::e2e {

inline constexpr const char* kPackagePath = "/Vorarevir/assets/Game9.vrpk";

// The program's environment in tests: no sound device, and LeakSanitizer told about
// the process-wide caches of the system's font library (sanitizer builds).
const std::vector<std::string>& programEnvironment();

struct PlayResult {
  vr::testing::ProcessResult process;
  // The object each `settings` step printed, in order.
  std::vector<nlohmann::json> settings;
  // The folder under the build folder that holds the screenshots the script wrote.
  std::filesystem::path shotDir;

  bool ok() const { return process.status == 0 && !process.timedOut; }
  // Exit status, error output and the end of the output, for a failure message.
  std::string report() const;
};

class ScriptPlayer {
 public:
  ScriptPlayer();

  // Runs scripts/`name` to its end. Screenshots (`shot FILE.png`) land in a work
  // folder of the run and are then copied to shots/<name without .txt>/.
  PlayResult play(const std::string& name);

  // The folder that holds the screenshots of the last run of `name`.
  static std::filesystem::path shots(const std::string& name);

  vr::test::HttpTestServer& server() { return server_; }
  std::string dataDir() const { return dir_.file("data"); }
  // The settings file "Vorarevir.conf" as it is on disk, decoded; null when it is
  // absent or cannot be decoded.
  nlohmann::json settingsFile() const;

 private:
  vr::testing::TempDir dir_;
  vr::test::HttpTestServer server_;
  int runs_ = 0;
};

// Width and height of a PNG file from its header; {0, 0} when it is not one.
std::pair<unsigned, unsigned> pngSize(const std::filesystem::path& file);

}  // namespace vr::e2e
