// The body check first runs simdjson, which validates a large body many times faster
// than nlohmann's parser. simdjson refuses a few texts that nlohmann (which reads the
// body afterwards) accepts, such as a leading byte order mark or an integer too long
// for 64 bits, and tells no position; so a body that simdjson refuses is judged again
// by nlohmann's SAX parser, whose verdict and text are final. That second pass builds
// no document: only the depth and the top-level members are tracked.
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "platform/package/package_file.h"

namespace vr::package {
namespace {

class BodyChecker {
 public:
  using json = nlohmann::json;

  std::string error;
  std::set<std::string> objectMembers;  // top-level members whose value is an object
  bool topIsObject = false;

  bool null() { return value(false); }
  bool boolean(bool) { return value(false); }
  bool number_integer(json::number_integer_t) { return value(false); }
  bool number_unsigned(json::number_unsigned_t) { return value(false); }
  bool number_float(json::number_float_t, const json::string_t&) { return value(false); }
  bool string(json::string_t&) { return value(false); }
  bool binary(json::binary_t&) { return value(false); }
  bool start_object(std::size_t) {
    if (depth_ == 0) topIsObject = true;
    if (!value(true)) return false;
    return open();
  }
  bool key(json::string_t& name) {
    if (depth_ == 1) key_ = name;
    return true;
  }
  bool end_object() {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) {
    if (!value(false)) return false;
    return open();
  }
  bool end_array() {
    --depth_;
    return true;
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
    std::string what = e.what();
    // nlohmann's text starts with "[json.exception.parse_error.101] parse error at ...".
    if (auto pos = what.find("] "); pos != std::string::npos) what = what.substr(pos + 2);
    error = "The package content is not valid JSON (at byte " + std::to_string(position) + ": " + what + ").";
    return false;
  }

 private:
  // A value begins: note the kind of a top-level member's value.
  bool value(bool isObject) {
    if (depth_ != 1) return true;
    if (isObject) {
      objectMembers.insert(key_);
    } else {
      objectMembers.erase(key_);  // a repeated member counts by its last value
    }
    return true;
  }
  bool open() {
    if (++depth_ > kMaxBodyDepth) {
      error = "The package content is nested deeper than " + std::to_string(kMaxBodyDepth) + " levels.";
      return false;
    }
    return true;
  }

  std::size_t depth_ = 0;
  std::string key_;
};

// The verdict on a body that simdjson reads (nesting at most kMaxBodyDepth deep), or
// nothing when it refuses the text.
std::optional<std::string> quickCheck(std::string_view body) {
  simdjson::dom::parser parser;
  if (parser.allocate(std::max<std::size_t>(body.size(), 1), kMaxBodyDepth) != simdjson::SUCCESS) return std::nullopt;
  simdjson::dom::element root;
  if (parser.parse(body.data(), body.size()).get(root) != simdjson::SUCCESS) return std::nullopt;
  simdjson::dom::object top;
  if (root.get(top) != simdjson::SUCCESS) return "The package content is not a JSON object.";
  bool symbols = false, content = false;  // a repeated member counts by its last value
  for (simdjson::dom::key_value_pair member : top) {
    bool isObject = member.value.is_object();
    if (member.key == "symbols") symbols = isObject;
    if (member.key == "content") content = isObject;
  }
  if (!symbols) return "The package content has no \"symbols\" object.";
  if (!content) return "The package content has no \"content\" object.";
  return std::string();
}

}  // namespace

std::string checkPackageBody(std::string_view body) {
  if (std::optional<std::string> verdict = quickCheck(body)) return *verdict;
  BodyChecker checker;
  bool ok = nlohmann::json::sax_parse(body, &checker, nlohmann::json::input_format_t::json, true, false);
  if (!ok) {
    return checker.error.empty() ? "The package content is not valid JSON." : checker.error;
  }
  if (!checker.topIsObject) return "The package content is not a JSON object.";
  for (const char* member : {"symbols", "content"}) {
    if (!checker.objectMembers.contains(member)) {
      return std::string("The package content has no \"") + member + "\" object.";
    }
  }
  return {};
}

}  // namespace vr::package
