// A headless run of the program with a script, in this process: the shell host the
// program runs, the fixture game's packages, and whatever `--set` assignments a test
// adds.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vr::test {

struct ScriptRun {
  int status = 0;
  std::string out, err;
};

// Runs `script` on `dataDir`. Remote addresses point at a port where nothing listens
// unless `sets` says otherwise.
ScriptRun runScript(const std::string& script, const std::filesystem::path& dataDir,
                    std::vector<std::string> sets = {});

}  // namespace vr::test
