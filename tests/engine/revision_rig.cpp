#include "revision_rig.h"

#include <nlohmann/json.hpp>

#include "fixture_game.h"

namespace vr::engine::testing {

const std::string& revisionBody() {
  static const std::string body = packageBody(VR_REVISION_PACKAGE, kRevisionGame);
  return body;
}

const std::string& revisionBodyAsFirst() {
  static const std::string body = [] {
    using Json = nlohmann::ordered_json;
    Json doc = Json::parse(revisionBody());
    auto firstRevision = [](Json& profile) {
      for (const char* key : {"savedOnTick", "clearBackFrameOnStart", "hideTipOnSetup", "armContinueOnStart",
                              "startButtonsHandCursor", "lockDelayMs", "exitDoorDelayMs", "callKeepsRecord",
                              "callOnAnyView", "accessibleAsOne"})
        profile.erase(key);
    };
    firstRevision(doc["content"]["profile"]);
    // The engine clip reads its content from its placement on the root.
    for (Json& child : doc["symbols"]["GameRootMc"]["children"])
      if (child.value("name", "") == "gameMc") firstRevision(child["params"]["content"]["profile"]);
    return doc.dump();
  }();
  return body;
}

}  // namespace vr::engine::testing
