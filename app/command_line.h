// The program's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vr::app {

struct Options {
  bool headless = false;
  bool control = false;
  bool help = false;
  bool helpSettings = false;
  bool version = false;
  std::optional<std::string> dataDir;
  std::optional<std::string> script;
  std::vector<std::string> sets;  // KEY=VALUE, in order
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the command line is good
  bool ok() const { return error.empty(); }
};

// Parses argv[1..]. Options may come in any order; `--opt VALUE` and `--opt=VALUE` are
// both taken. An option given twice where once is meant, a missing value and an
// unknown word are errors.
ParsedOptions parseCommandLine(const std::vector<std::string>& args);

// The text of --help (the settings are listed by --help-settings).
std::string usageText();

}  // namespace vr::app
