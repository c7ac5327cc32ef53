/*
 * Reads a tab-separated table of translations into JSON, line by line in one pass. The first line
 * that is neither blank nor a comment must be the header, whose columns then name the language of
 * each cell below. A bad header start ends the reading; other faults are noted and the reading
 * goes on.
 */
#include "engine/package/text_table.h"

#include <set>

#include "platform/text/languages.h"

namespace vr::engine {
namespace {

// Splits at each tab and keeps empty cells, so the count stays comparable with the header's: a
// line ending in a tab has an empty last cell.
std::vector<std::string> cells(std::string_view line) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (true) {
    std::size_t tab = line.find('\t', from);
    out.emplace_back(line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
    if (tab == std::string_view::npos) break;
    from = tab + 1;
  }
  return out;
}

// Backslash and n become a line break; a backslash before anything else stays as it is.
std::string unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

void readTextTable(std::string_view table, const std::string& where, nlohmann::ordered_json& texts,
                   std::vector<std::string>& errors) {
  std::vector<std::string> header;
  int lineNo = 0;
  std::size_t from = 0;
  // A last line without a line break is read too. `from` is set past table.size() to end the loop;
  // a table that ends in a line break gives one more empty line, which is skipped.
  while (from <= table.size()) {
    std::size_t end = table.find('\n', from);
    std::string_view line = table.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
    from = end == std::string_view::npos ? table.size() + 1 : end + 1;
    // Counted before blank lines and comments are skipped, so that faults name the line an editor
    // shows.
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::string at = where + ", line " + std::to_string(lineNo);
    std::vector<std::string> row = cells(line);
    if (header.empty()) {
      if (row.empty() || row[0] != "key") {
        errors.push_back(at + ": the first row must be the header \"key\" and the 20 languages");
        return;
      }
      std::set<std::string> seen;
      for (std::size_t i = 1; i < row.size(); ++i) {
        if (findLanguage(row[i]) == nullptr) errors.push_back(at + ": \"" + row[i] + "\" is not a language");
        if (!seen.insert(row[i]).second) errors.push_back(at + ": \"" + row[i] + "\" stands twice");
      }
      for (int k = 1; k <= kLanguageCount; ++k)
        if (!seen.count(std::string(LanguageArray[static_cast<std::size_t>(k)])))
          errors.push_back(at + ": no column for \"" + std::string(LanguageArray[static_cast<std::size_t>(k)]) + "\"");
      // Kept even when columns are faulty, so the rows are still checked. "key" stays at index 0,
      // which makes header[i] the language of row[i].
      header = row;
      continue;
    }
    if (row.size() != header.size()) {
      errors.push_back(at + ": " + std::to_string(row.size()) + " cells, the header has " +
                       std::to_string(header.size()));
      continue;
    }
    const std::string& key = row[0];
    if (key.empty()) {
      errors.push_back(at + ": no key");
      continue;
    }
    // `texts` may already hold other tables, so a key repeated across tables is caught as well.
    // The first text stays.
    if (texts.contains(key)) {
      errors.push_back(at + ": the text \"" + key + "\" is given twice");
      continue;
    }
    nlohmann::ordered_json t = nlohmann::ordered_json::object();
    for (std::size_t i = 1; i < row.size(); ++i) {
      // An empty cell is a fault but is still stored, so the text has an entry for each column.
      if (row[i].empty()) errors.push_back(at + ": \"" + key + "\" has no " + header[i] + " text");
      t[header[i]] = unescape(row[i]);
    }
    texts[key] = t;
  }
  if (header.empty()) errors.push_back(where + ": no header row");
}

}  // namespace vr::engine
