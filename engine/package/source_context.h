// What the expansion of a game source shares: the symbols it makes, its faults, the
// game's colour names, props and items, and the expansion of drawings (game_source.h,
// DRAW) into placed symbols.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vr::engine {

using Json = nlohmann::ordered_json;

// "stem1..9" as stem1, stem2, ... stem9 (each text of every list in `value`, deeply).
void expandRanges(Json& value);
// The names that one list entry stands for (itself, or its range).
std::vector<std::string> rangeNames(const std::string& entry);

class SourceContext {
 public:
  Json symbols = Json::object();
  std::vector<std::string> errors;
  Json props = Json::object();
  Json items = Json::object();  // "N" -> ITEM
  std::map<std::string, std::string> palette;

  void fail(const std::string& where, const std::string& what) { errors.push_back(where + ": " + what); }

  // Adds a symbol the expansion made; a name made twice is a fault of the source.
  void addSymbol(const std::string& name, Json symbol, const std::string& where);
  bool hasSymbol(const std::string& name) const { return symbols.contains(name); }

  // A colour: "#RRGGBB", "#AARRGGBB", "none" or a name of the palette.
  std::string colour(const Json& c, const std::string& where);
  // Art shapes with their colours resolved ($1.. from `params`).
  Json resolveArt(const Json& art, const std::vector<std::string>& params, const std::string& where);

  // The shape of one raw piece of a drawing, or null when the piece is not one.
  Json shapeOf(const Json& piece, const std::string& where);

  // The placements (symbol instances, without frames) of a drawing; raw shapes in a
  // row become one shape symbol named from `prefix`. `allowSay`: translated texts may
  // stand in it (they become the builder's text instances, views only).
  std::vector<Json> draw(const Json& list, const std::string& prefix, const std::string& where, bool allowSay);

  // The symbol of a prop in the given colours (made on first use).
  std::string propSymbol(const std::string& name, const std::vector<std::string>& colours, const std::string& where);

  // Item N's taken flag ("" with a fault when N is not an item).
  std::string takenFlag(int n, const std::string& where);
  // The symbol of item N's icon (a shape in a 60 by 60 box centred on 0, 0).
  static std::string iconSymbol(int n) { return "eng_Icon_" + std::to_string(n); }

  // Reads [x, y, w, h] (or [x, y] with `two`).
  bool box(const Json& v, double out[4], const std::string& where, bool two = false);

 private:
  int shapeCount_ = 0;
};

// A placement of `symbol` named `name` at x, y (an instance as the builder reads it).
Json placement(const std::string& symbol, const std::string& name, double x, double y);

}  // namespace vr::engine
