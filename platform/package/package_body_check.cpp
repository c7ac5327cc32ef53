// The body check runs nlohmann's SAX parser, so the body is validated without
// building a document: only the depth and the top-level members are tracked.
#include <nlohmann/json.hpp>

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

}  // namespace

std::string checkPackageBody(std::string_view body) {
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
