/*
 * Turns YAML text into an ordered JSON value, or into an error message that names a place in the
 * source. The yaml-cpp library parses the text, then a recursive walk copies the node tree and
 * settles the type of each unquoted scalar on the way. Faults found by the walk and by the parser
 * both leave as exceptions and end up as text in the result, so none of those caught escapes to
 * the caller.
 */
#include "engine/package/yaml_json.h"

#include <yaml-cpp/yaml.h>

#include <cerrno>
#include <cstdlib>
#include <regex>
#include <set>

namespace vr::engine {
namespace {

using Json = nlohmann::ordered_json;

struct Fault {
  YAML::Mark mark;
  std::string what;
};

std::string place(const YAML::Mark& m) {
  return "line " + std::to_string(m.line + 1) + ", column " + std::to_string(m.column + 1);
}

// Integers are tried before decimals because the decimal pattern also matches them.
Json plainScalar(const std::string& s) {
  static const std::regex integer(R"([-+]?[0-9]+)");
  static const std::regex decimal(R"([-+]?(\.[0-9]+|[0-9]+(\.[0-9]*)?)([eE][-+]?[0-9]+)?)");
  if (s == "true" || s == "True" || s == "TRUE") return true;
  if (s == "false" || s == "False" || s == "FALSE") return false;
  if (s.empty() || s == "~" || s == "null" || s == "Null" || s == "NULL") return nullptr;
  if (std::regex_match(s, integer)) {
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 10);
    // A number too big for long long sets errno and falls through to the decimal test:
    // 99999999999999999999 becomes the double 1e20.
    if (errno == 0 && end != nullptr && *end == '\0') return v;
  }
  if (std::regex_match(s, decimal)) return std::strtod(s.c_str(), nullptr);
  return s;
}

Json convert(const YAML::Node& node, int depth) {
  if (depth > 200) throw Fault{node.Mark(), "nested too deeply"};
  const std::string& tag = node.Tag();
  switch (node.Type()) {
    case YAML::NodeType::Undefined:
    case YAML::NodeType::Null:
      return nullptr;
    case YAML::NodeType::Scalar:
      // yaml-cpp tags a quoted scalar "!" and a plain one "?", which is how "007" stays text while
      // 007 becomes 7.
      if (tag == "!" || tag == "tag:yaml.org,2002:str") return node.Scalar();
      if (tag != "?" && !tag.empty()) throw Fault{node.Mark(), "the tag " + tag + " is not read"};
      return plainScalar(node.Scalar());
    case YAML::NodeType::Sequence: {
      Json out = Json::array();
      for (const YAML::Node& item : node) out.push_back(convert(item, depth + 1));
      return out;
    }
    case YAML::NodeType::Map: {
      Json out = Json::object();
      std::set<std::string> seen;
      for (auto it = node.begin(); it != node.end(); ++it) {
        if (!it->first.IsScalar()) throw Fault{it->first.Mark(), "a key must be a plain name or number"};
        std::string key = it->first.Scalar();
        // Checked apart from the object, since assigning to an existing key would silently replace
        // its value.
        if (!seen.insert(key).second) throw Fault{it->first.Mark(), "the key \"" + key + "\" is written twice"};
        out[key] = convert(it->second, depth + 1);
      }
      return out;
    }
  }
  return nullptr;
}

}  // namespace

YamlRead readYaml(std::string_view text) {
  YamlRead r;
  try {
    YAML::Node root = YAML::Load(std::string(text));
    r.value = convert(root, 0);
  } catch (const Fault& f) {
    // The value is assigned only once the whole walk has succeeded, so it is still null here.
    r.error = place(f.mark) + ": " + f.what;
  } catch (const YAML::Exception& e) {
    r.error = place(e.mark) + ": " + e.msg;
  } catch (const std::exception& e) {
    r.error = e.what();
  }
  return r;
}

}  // namespace vr::engine
