/*
 * Supplies the rig's package body in two forms, and rebuilds the rig from its source to collect
 * faults. The first-revision body is made by parsing the packaged one and erasing profile keys, so
 * the rest of the content is the same in both. The fault path expands, builds and checks in turn,
 * and stops at the first stage that reports errors.
 */
#include "revision_rig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/families/families.h"
#include "engine/package/game_source.h"
#include "engine/package/package_builder.h"
#include "engine/package/package_check.h"
#include "fixture_game.h"
#include "platform/display/class_registry.h"

namespace vr::engine::testing {

const std::string& revisionBody() {
  static const std::string body = packageBody(VR_REVISION_PACKAGE, kRevisionGame);
  return body;
}

const std::string& revisionBodyAsFirst() {
  static const std::string body = [] {
    using Json = nlohmann::ordered_json;
    // The ordered JSON type keeps the keys in their order through parse and dump.
    Json doc = Json::parse(revisionBody());
    auto firstRevision = [](Json& profile) {
      for (const char* key : {"savedOnTick", "clearBackFrameOnStart", "hideTipOnSetup", "armContinueOnStart",
                              "startButtonsHandCursor", "lockDelayMs", "exitDoorDelayMs", "callKeepsRecord",
                              "callOnAnyView", "accessibleAsOne"})
        profile.erase(key);
    };
    // The body carries the profile twice, here and in the clip's placement; changing only one
    // would leave the two copies in disagreement.
    firstRevision(doc["content"]["profile"]);
    // The engine clip reads its content from its placement on the root.
    for (Json& child : doc["symbols"]["GameRootMc"]["children"])
      if (child.value("name", "") == "gameMc") firstRevision(child["params"]["content"]["profile"]);
    return doc.dump();
  }();
  return body;
}

namespace {

// A file that cannot be opened reads as an empty string.
std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

std::vector<std::string> revisionRigFaults(const std::function<void(std::string&)>& spoil) {
  std::string yaml = fileText(std::string(VR_REVISION_RIG) + "/rig.yaml");
  // Only the text in memory changes, so a test can break the rig without touching its files.
  spoil(yaml);
  GameSource source;
  source.addYaml(yaml, "rig.yaml");
  source.addTextTable(fileText(std::string(VR_REVISION_RIG) + "/texts.tsv"), "texts.tsv");
  source.addYaml(fileText(VR_ENGINE_PROPS), "props.yaml");
  std::vector<std::string> errors;
  nlohmann::ordered_json expanded = source.expand(errors);
  if (!errors.empty()) return errors;
  BuiltBody built = buildPackageBody({expanded.dump()}, fileText(VR_ENGINE_TEXTS));
  if (!built.ok()) return built.errors;
  ClassRegistry registry;
  registerEngineClasses(registry);
  return checkGamePackageBody(built.body, kRevisionGame, registry);
}

}  // namespace vr::engine::testing
