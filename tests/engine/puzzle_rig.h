// A small package with one member of each puzzle family, for their tests: a coin board
// with two sockets (zoom1), a switch board with one socket, a display and a reward
// (zoom2), a needle dial with two knobs (zoom3), a path puzzle of seven pieces (zoom4)
// and three stick holders (zoom5). Game 13.
#pragma once

#include <string>

namespace vr::engine::testing {

inline constexpr int kRigGame = 13;

// The rig's source, for tests that spoil it before the build.
const std::string& puzzleRigSource();
// The package body the package build makes of a source (the rig's by default).
std::string puzzleRigBody(const std::string& source = puzzleRigSource());

}  // namespace vr::engine::testing
