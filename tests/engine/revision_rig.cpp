#include "revision_rig.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "platform/package/package_file.h"

namespace vr::engine::testing {

const std::string& revisionBody() {
  static const std::string body = [] {
    std::ifstream in(VR_REVISION_PACKAGE, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto file = package::readPackage(bytes, kRevisionGame, &error);
    if (!file) throw std::runtime_error("the revision rig cannot be read: " + error);
    return file->body;
  }();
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
