// Reading typed fields out of a dynamic value tree with error texts that name the
// place ("views[3].back: expected a text"). Every object read declares the keys it
// knows; a key it does not know is reported, so a misspelt key in content data fails
// the build rather than being ignored.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/value.h"

namespace vr::engine {

class ValueReader {
 public:
  explicit ValueReader(std::vector<std::string>& errors) : errors_(errors) {}

  void error(const std::string& where, const std::string& what) { errors_.push_back(where + ": " + what); }

  // True when `v` is an object; reports every key not in `known`.
  bool object(const Value& v, const std::string& where, std::initializer_list<std::string_view> known);
  bool array(const Value& v, const std::string& where);

  // Optional fields: an absent key leaves `out` as it is; a present one of the wrong
  // type is an error.
  void text(const Value& obj, std::string_view key, const std::string& where, std::string& out);
  void integer(const Value& obj, std::string_view key, const std::string& where, int& out, int min, int max);
  void number(const Value& obj, std::string_view key, const std::string& where, double& out);
  void boolean(const Value& obj, std::string_view key, const std::string& where, bool& out);
  void texts(const Value& obj, std::string_view key, const std::string& where, std::vector<std::string>& out);
  // A required field: absent is an error too.
  void requireText(const Value& obj, std::string_view key, const std::string& where, std::string& out);
  void requireInteger(const Value& obj, std::string_view key, const std::string& where, int& out, int min, int max);

  static std::string at(const std::string& where, std::string_view key);
  static std::string at(const std::string& where, std::size_t index);

 private:
  std::vector<std::string>& errors_;
};

// A whole number held by `v` (an integer, or a double without a fraction), else false.
bool wholeNumber(const Value& v, long long& out);

}  // namespace vr::engine
