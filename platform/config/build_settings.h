// Build settings: named values compiled into the program (service ids, remote
// addresses, thresholds), read by name and overridable at run time with
// `--set KEY=VALUE`.
//
// A table is a plain array of entries, one line each:
//
//   constexpr vr::config::Entry kMySettings[] = {
//       {"remote.base", "https://example.org", vr::config::Kind::Address, "game package storage"},
//       {"idle.seconds", "40", vr::config::Kind::Integer, "seconds without input before the idle notice", 1, 86400},
//   };
//
// The program merges the platform's table (platformSettings()) with the tables the
// app host adds (AppHost::settingsTables()); a key that two tables define is a fault
// of the build and is refused when the tables are merged.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vr::config {

// What a value must look like; `--set` checks it before it takes a value.
enum class Kind {
  Text,     // anything
  Integer,  // a decimal integer within [min, max]
  Number,   // a decimal number
  Boolean,  // true or false (also 1 or 0)
  Address,  // an http:// or https:// address, or empty (none)
};

struct Entry {
  std::string_view key;
  std::string_view value;  // the default, in the form `--set` takes
  Kind kind = Kind::Text;
  std::string_view about;  // one line for --help
  std::int64_t min = std::numeric_limits<std::int64_t>::min();  // Integer only
  std::int64_t max = std::numeric_limits<std::int64_t>::max();  // Integer only
};

using Table = std::span<const Entry>;

// The settings of the platform layer and the program itself.
Table platformSettings();

// Whether `text` is a valid value of `entry` (empty text when it is, else why not).
std::string checkValue(const Entry& entry, std::string_view text);

// A fault in the tables themselves (a key defined twice, a default that does not
// fit its kind): a bug of the build, found at start-up.
class TableError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class BuildSettings {
 public:
  // Merges the tables in order. Throws TableError when a key is defined twice, is
  // empty, or its default does not fit its kind.
  explicit BuildSettings(std::initializer_list<Table> tables);
  explicit BuildSettings(const std::vector<Table>& tables);

  // Takes one `KEY=VALUE` assignment. Returns an empty text on success, else a
  // message for the user: an unknown key, a missing '=', or a value of the wrong
  // form. The message names the key, never another setting's value.
  std::string assign(std::string_view assignment);
  std::string set(std::string_view key, std::string_view value);

  bool has(std::string_view key) const;
  // The value of a known key. Reading a key that no table defines is a bug of the
  // caller: throws std::out_of_range naming the key.
  const std::string& text(std::string_view key) const;
  std::int64_t integer(std::string_view key) const;
  double number(std::string_view key) const;
  bool boolean(std::string_view key) const;

  // Whether `--set` changed the key from its default.
  bool overridden(std::string_view key) const;
  const Entry& entry(std::string_view key) const;
  // Every key, in table order.
  std::vector<std::string_view> keys() const;

 private:
  struct Slot {
    Entry entry;
    std::string value;
    bool overridden = false;
  };
  const Slot& slot(std::string_view key) const;
  void add(Table table);

  std::vector<Slot> slots_;
  std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace vr::config
