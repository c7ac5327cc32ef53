// Building a package file from a game's JSON body, as the build does for the shipped
// games (the `vrpack` tool).
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace vr::package {

// A further check of a body that passed the package's own checks: the texts of the
// faults found, empty when there are none. The content checks of the engine hook in
// here.
using BodyCheck = std::function<std::vector<std::string>(std::string_view body, int gameNumber)>;

// Reads the JSON body in `input`, checks it, and writes the package of game
// `gameNumber` to `output`, replacing it whole (a failed run leaves any earlier
// file as it was). False with `errors` filled on any fault.
bool packFile(const std::filesystem::path& input, const std::filesystem::path& output, int gameNumber,
              const std::vector<BodyCheck>& checks, std::vector<std::string>* errors);

// The `vrpack` command line: vrpack --game N IN.json OUT. The exit status: 0 done,
// 1 the package could not be made, 2 the command line is wrong. Messages go to `err`.
int runVrpack(const std::vector<std::string>& args, const std::vector<BodyCheck>& checks, std::ostream& err);

}  // namespace vr::package
