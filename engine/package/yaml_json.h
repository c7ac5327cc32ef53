// YAML text read as a JSON value, for the game sources that people write by hand.
//
// Plain scalars take their type as YAML's core schema reads them: true/false, null
// (and ~ or nothing), whole numbers, decimal numbers; anything else is text, and a
// quoted scalar is always text ("007", "#FF0000"). Maps keep the order in which they
// are written; a key written twice in one map is an error, as is a tag other than
// YAML's own, so that a source reads the same to a person and to the build.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace vr::engine {

struct YamlRead {
  nlohmann::ordered_json value;
  std::string error;  // "" on success; else "line L, column C: what"
  bool ok() const { return error.empty(); }
};

YamlRead readYaml(std::string_view text);

}  // namespace vr::engine
