/*
 * Holds the build settings: a list of slots in definition order, and an index from name to slot
 * position. Tables fill it with defaults, then assign and set override single values, and the
 * typed getters parse the stored text on each call. Defaults and overrides pass through the same
 * checkValue. A bad table throws TableError and a bad override returns a message, where an empty
 * string means success; reading an unknown name throws std::out_of_range.
 */
#include "platform/config/build_settings.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace vr::config {
namespace {

bool parseInteger(std::string_view text, std::int64_t& out) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // std::from_chars takes no leading plus sign, so it is skipped here; a lone "+" then leaves an
  // empty range and fails.
  if (*first == '+') ++first;
  auto [end, ec] = std::from_chars(first, last, out);
  // The end must be reached, so "12x" is refused rather than read as 12; a value too large for 64
  // bits fails through the error code.
  return ec == std::errc() && end == last;
}

bool parseNumber(std::string_view text, double& out) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (*first == '+') ++first;
  auto [end, ec] = std::from_chars(first, last, out);
  // std::from_chars also reads "inf" and "nan", which the last test turns away.
  return ec == std::errc() && end == last && std::isfinite(out);
}

bool parseBoolean(std::string_view text, bool& out) {
  if (text == "true" || text == "1") {
    out = true;
    return true;
  }
  if (text == "false" || text == "0") {
    out = false;
    return true;
  }
  return false;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

// Returns an empty string when the text suits the entry's kind, otherwise the message to show. The
// entry's min and max, both inclusive, are applied to whole numbers only.
std::string checkValue(const Entry& entry, std::string_view text) {
  switch (entry.kind) {
    case Kind::Text:
      return {};
    case Kind::Integer: {
      std::int64_t v = 0;
      if (!parseInteger(text, v)) return "setting " + quoted(entry.key) + " takes a whole number, not " + quoted(text);
      if (v < entry.min || v > entry.max)
        return "setting " + quoted(entry.key) + " takes a number from " + std::to_string(entry.min) + " to " +
               std::to_string(entry.max) + ", not " + quoted(text);
      return {};
    }
    case Kind::Number: {
      double v = 0;
      if (!parseNumber(text, v)) return "setting " + quoted(entry.key) + " takes a number, not " + quoted(text);
      return {};
    }
    case Kind::Boolean: {
      bool v = false;
      if (!parseBoolean(text, v)) return "setting " + quoted(entry.key) + " takes true or false, not " + quoted(text);
      return {};
    }
    case Kind::Address: {
      // An empty address is accepted, so such a setting can be left blank.
      if (text.empty()) return {};
      bool scheme = startsWith(text, "http://") || startsWith(text, "https://");
      bool clean = text.find_first_of(" \t\r\n") == std::string_view::npos;
      std::size_t hostStart = text.find("//") + 2;
      bool host = scheme && hostStart < text.size() && text[hostStart] != '/';
      if (!scheme || !clean || !host)
        return "setting " + quoted(entry.key) + " takes an http:// or https:// address, not " + quoted(text);
      return {};
    }
  }
  return "setting " + quoted(entry.key) + " has an unknown kind";
}

BuildSettings::BuildSettings(std::initializer_list<Table> tables) {
  for (Table t : tables) add(t);
}

BuildSettings::BuildSettings(const std::vector<Table>& tables) {
  for (Table t : tables) add(t);
}

void BuildSettings::add(Table table) {
  for (const Entry& e : table) {
    if (e.key.empty()) throw TableError("a build setting has an empty name");
    if (e.key.find('=') != std::string_view::npos)
      throw TableError("build setting " + quoted(e.key) + " has '=' in its name");
    // The index spans all tables added so far, so a name repeated in a later table is caught too.
    if (index_.count(e.key) != 0) throw TableError("build setting " + quoted(e.key) + " is defined twice");
    if (std::string why = checkValue(e, e.value); !why.empty())
      throw TableError("default of build setting " + quoted(e.key) + ": " + why);
    // The size is taken before the push, so it is the position the new slot is about to get;
    // swapping the two lines would make each name point one slot too far.
    index_.emplace(std::string(e.key), slots_.size());
    slots_.push_back({e, std::string(e.value), false});
  }
}

std::string BuildSettings::assign(std::string_view assignment) {
  // Splits at the first "=", so "a=b=c" sets a to "b=c". "a=" passes on an empty value, which the
  // kind then accepts or refuses.
  std::size_t eq = assignment.find('=');
  if (eq == std::string_view::npos || eq == 0)
    return "--set takes KEY=VALUE, not " + quoted(assignment);
  return set(assignment.substr(0, eq), assignment.substr(eq + 1));
}

std::string BuildSettings::set(std::string_view key, std::string_view value) {
  auto it = index_.find(key);
  if (it == index_.end()) return "unknown setting " + quoted(key) + " (vorarevir --help lists the settings)";
  Slot& s = slots_[it->second];
  // Checked before anything is stored, so a refused value leaves the old one and its overridden
  // flag as they were.
  if (std::string why = checkValue(s.entry, value); !why.empty()) return why;
  s.value = std::string(value);
  // Set even when the new value equals the default.
  s.overridden = true;
  return {};
}

bool BuildSettings::has(std::string_view key) const { return index_.find(key) != index_.end(); }

const BuildSettings::Slot& BuildSettings::slot(std::string_view key) const {
  auto it = index_.find(key);
  if (it == index_.end()) throw std::out_of_range("no build setting named " + quoted(key));
  return slots_[it->second];
}

// Works for every kind and gives the text as it was written, so a boolean set with "1" reads "1"
// here. The reference is to the stored string, so a later set of the same key changes it.
const std::string& BuildSettings::text(std::string_view key) const { return slot(key).value; }

// Goes by the stored text, not the entry's kind: a text setting that holds "12" reads as 12, and
// one that holds "abc" throws. The range is not tested again, since no value is stored without
// passing checkValue.
std::int64_t BuildSettings::integer(std::string_view key) const {
  const Slot& s = slot(key);
  std::int64_t v = 0;
  if (!parseInteger(s.value, v)) throw std::out_of_range("build setting " + quoted(key) + " is not a whole number");
  return v;
}

double BuildSettings::number(std::string_view key) const {
  const Slot& s = slot(key);
  double v = 0;
  if (!parseNumber(s.value, v)) throw std::out_of_range("build setting " + quoted(key) + " is not a number");
  return v;
}

bool BuildSettings::boolean(std::string_view key) const {
  const Slot& s = slot(key);
  bool v = false;
  if (!parseBoolean(s.value, v)) throw std::out_of_range("build setting " + quoted(key) + " is not true or false");
  return v;
}

bool BuildSettings::overridden(std::string_view key) const { return slot(key).overridden; }

const Entry& BuildSettings::entry(std::string_view key) const { return slot(key).entry; }

// Names come in the order in which the tables defined them.
std::vector<std::string_view> BuildSettings::keys() const {
  std::vector<std::string_view> out;
  out.reserve(slots_.size());
  for (const Slot& s : slots_) out.push_back(s.entry.key);
  return out;
}

}  // namespace vr::config
