/*
 * Builds the lines of the settings listing and folds runs of numbered keys into one line. The
 * tables are joined into one list in their given order and walked once. familyMember splits a key
 * into stem and number, and a run grows while the next entry has the same stem, kind and rewritten
 * text and the next number. Only neighbours fold, so the order of the entries decides what merges.
 */
#include "platform/config/settings_help.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace vr::config {
namespace {

std::string_view kindName(Kind k) {
  switch (k) {
    case Kind::Text: return "text";
    case Kind::Integer: return "whole number";
    case Kind::Number: return "number";
    case Kind::Boolean: return "true/false";
    case Kind::Address: return "http(s) address";
  }
  return "";
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A member of a family: the key's stem before its final number, that number, and the
// text with the number (as a whole word) written as N.
struct Member {
  std::string stem;
  long long number = 0;
  std::string about;
};

std::optional<Member> familyMember(const Entry& e) {
  std::string_view key = e.key;
  std::size_t dot = key.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == key.size()) return std::nullopt;
  std::string_view digits = key.substr(dot + 1);
  for (char c : digits)
    if (!isDigit(c)) return std::nullopt;
  // A leading zero is refused because stem plus number must spell the key again: "page.07" would
  // come back as "page.7". A lone "0" passes.
  if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
  Member m;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), m.number).ec != std::errc()) return std::nullopt;
  m.stem = std::string(key.substr(0, dot + 1));
  std::string_view about = e.about;
  for (std::size_t i = 0; i < about.size();) {
    bool wordStart = i == 0 || !isDigit(about[i - 1]);
    // Only a whole number is replaced: for the key number 1, "games 1 to 11" becomes "games N to
    // 11".
    if (wordStart && about.compare(i, digits.size(), digits) == 0 &&
        (i + digits.size() == about.size() || !isDigit(about[i + digits.size()]))) {
      m.about += 'N';
      i += digits.size();
    } else {
      m.about += about[i++];
    }
  }
  return m;
}

}  // namespace

std::vector<std::string> settingsHelpLines(const std::vector<Table>& tables) {
  std::vector<Entry> entries;
  for (Table t : tables) entries.insert(entries.end(), t.begin(), t.end());
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < entries.size();) {
    const Entry& first = entries[i];
    std::size_t end = i + 1;
    std::optional<Member> head = familyMember(first);
    if (head) {
      long long next = head->number + 1;
      while (end < entries.size()) {
        std::optional<Member> m = familyMember(entries[end]);
        if (!m || m->stem != head->stem || m->number != next || m->about != head->about ||
            entries[end].kind != first.kind) {
          break;
        }
        ++next;
        ++end;
      }
    }
    if (end - i > 1) {
      // The last number comes from the run length: a run of 98 entries that starts at 4 prints
      // 4..101.
      lines.push_back(head->stem + "N (" + std::string(kindName(first.kind)) + ", N = " +
                      std::to_string(head->number) + ".." + std::to_string(head->number + (end - i) - 1) +
                      "): " + head->about);
    } else {
      lines.push_back(std::string(first.key) + " (" + std::string(kindName(first.kind)) + "): " +
                      std::string(first.about));
    }
    i = end;
  }
  return lines;
}

}  // namespace vr::config
