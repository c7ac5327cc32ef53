// The revision rig (tests/fixtures/engine_revision_rig): a small game on the engine's
// later revision, built by the package build like a shipped game. Game 14.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fixture_game.h"

namespace vr::engine::testing {

inline constexpr int kRevisionGame = 14;

// The rig's package body (read once).
const std::string& revisionBody();
// The same rig with the profile values of the first revision (every revision point
// of the profile back to its default), for the tests that compare the two.
const std::string& revisionBodyAsFirst();
// The faults the package build finds in the rig's source after `spoil` changed its
// YAML text (none for the rig as it is).
std::vector<std::string> revisionRigFaults(const std::function<void(std::string&)>& spoil);

// The rig played in-process, on a host of its own.
struct Rig {
  explicit Rig(const std::string& body = revisionBody()) : g(host, body) {}
  TestHost host{kRevisionGame};
  FixtureGame g;
  Value record() { return host.settings.get("Game" + std::to_string(kRevisionGame)); }
};

}  // namespace vr::engine::testing
