// Translated texts written as a table, one text a row and one language a column, so
// that a text and its 20 translations stand on one line.
//
//   # a comment
//   key<TAB>english<TAB>arabic<TAB>...          (the header: every one of the 20 languages once)
//   hint7<TAB>Use the rod on the wall.<TAB>...
//
// Cells are separated by one tab; "\n" in a cell is a line break. Every row has a cell
// for every language and no cell is empty; a key stands once in all tables.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace vr::engine {

// Adds the table's texts to `texts` ({key: {language: text}}); faults are added to
// `errors` as "<where>, line N: what".
void readTextTable(std::string_view table, const std::string& where, nlohmann::ordered_json& texts,
                   std::vector<std::string>& errors);

}  // namespace vr::engine
