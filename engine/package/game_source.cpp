/*
 * Gathers a game's YAML sources and text tables, then expands their shorthand into one JSON
 * document of symbols, content and texts. Sources are added first: addYaml merges their top-level
 * keys and addTextTable fills the tables, both noting problems in a shared error list. expand
 * stops there if that list has entries; otherwise an Expander rewrites the merged source section
 * by section. Its sections share a SourceContext, which holds the palette, props and items they
 * look up, the symbols made on the way and the problems found. A problem is noted and the work
 * goes on, so one run can report several.
 */
#include "engine/package/game_source.h"

#include <regex>
#include <set>

#include "engine/package/member_maker.h"
#include "engine/package/source_context.h"
#include "engine/package/text_table.h"
#include "engine/package/yaml_json.h"
#include "platform/text/languages.h"

namespace vr::engine {
namespace {

// The whole set of top-level keys; addYaml reports a key outside it, so a new section has to be
// added here before it can be used.
const std::set<std::string>& topKeys() {
  static const std::set<std::string> k = {"game", "profile", "viewFrames", "flags", "items", "texts",
                                          "palette", "props", "views", "symbols"};
  return k;
}

// Keys whose values are maps merged across files; the others may stand in one file.
bool mergesByKey(const std::string& key) {
  // `game` and `flags` are left out: one is a single value and the other a list, so neither has
  // keys to merge by.
  return key == "profile" || key == "viewFrames" || key == "items" || key == "texts" || key == "palette" ||
         key == "props" || key == "views" || key == "symbols";
}

// A missing key and a value of another type both give the empty string, so callers test for empty
// alone.
std::string str(const Json& v, const char* key) {
  return v.contains(key) && v[key].is_string() ? v[key].get<std::string>() : std::string();
}

// Turns one merged source into the final document. It keeps references to the source and the
// context, so both must outlive it, and `members_` reports into the same context.
class Expander {
 public:
  Expander(const Json& merged, SourceContext& ctx) : src_(merged), ctx_(ctx), members_(ctx) {}

  // The order matters: palette, props, items and texts are put in place before the sections that
  // look them up. The context's symbols are read last, because drawing the views can add to them.
  Json run(const Json& tables) {
    if (src_.contains("palette")) {
      for (auto& [k, v] : src_["palette"].items()) {
        if (v.is_string())
          ctx_.palette[k] = v.get<std::string>();
        else
          ctx_.fail("palette." + k, "expected \"#RRGGBB\"");
      }
      // A palette colour may name another colour.
      for (auto& [k, v] : ctx_.palette)
        if (!v.empty() && v[0] != '#') v = ctx_.colour(Json(v), "palette." + k);
    }
    if (src_.contains("props")) ctx_.props = src_["props"];
    if (src_.contains("items")) ctx_.items = src_["items"];

    texts_ = src_.value("texts", Json::object());
    for (auto& [k, v] : tables.items()) {
      // A text given both in YAML and in a table is reported, and the YAML one stays.
      if (texts_.contains(k))
        ctx_.fail("texts." + k, "is given twice");
      else
        texts_[k] = v;
    }

    Json content = Json::object();
    content["profile"] = profile();
    content["flags"] = flags();
    content["views"] = views();
    content["items"] = items();

    Json symbols = src_.value("symbols", Json::object());
    // Symbols made during the build join those written in the source. A name in both is reported
    // rather than letting one silently replace the other.
    for (auto& [k, v] : ctx_.symbols.items()) {
      if (symbols.contains(k))
        ctx_.fail("symbols." + k, "is also a symbol the build makes");
      else
        symbols[k] = v;
    }
    return {{"symbols", symbols}, {"content", content}, {"texts", texts_}};
  }

 private:
  // Rewrites the profile's map shorthands as lists. `examined`, `usedUp` and `dropRules` are
  // changed only when they have the shorthand's type; another type passes through as written.
  Json profile() {
    Json p = src_.value("profile", Json::object());
    if (src_.contains("game")) {
      if (p.contains("game")) ctx_.fail("game", "is given in \"profile\" as well");
      p["game"] = src_["game"];
    }
    expandRanges(p);
    if (p.contains("examined") && p["examined"].is_object()) {
      Json list = Json::array();
      for (auto& [item, view] : p["examined"].items()) {
        // The id's number follows its "i": {"i3": "iner3"} becomes {"item": 3, "view": "iner3"}. A
        // missing number reads as 0 and is reported.
        int n = item.size() > 1 && item[0] == 'i' ? std::atoi(item.c_str() + 1) : 0;
        if (n < 1) ctx_.fail("profile.examined." + item, "expected an item id \"i<N>\"");
        list.push_back({{"item", n}, {"view", view}});
      }
      p["examined"] = list;
    }
    if (p.contains("usedUp") && p["usedUp"].is_object()) {
      Json list = Json::array();
      // The map runs from flag to item, so one item may stand under several flags.
      for (auto& [flag, item] : p["usedUp"].items()) list.push_back({{"flag", flag}, {"item", item}});
      p["usedUp"] = list;
    }
    if (p.contains("dropRules") && p["dropRules"].is_array()) {
      Json list = Json::array();
      for (std::size_t i = 0; i < p["dropRules"].size(); ++i)
        list.push_back(dropRule(p["dropRules"][i], "profile.dropRules[" + std::to_string(i) + "]"));
      p["dropRules"] = list;
    }
    return p;
  }

  // A whole number names a frame and anything else a label: 2 gives {"path": ..., "frame": 2},
  // "open" gives {"path": ..., "label": "open"}.
  static Json stateOf(const std::string& path, const Json& s) {
    Json st = {{"path", path}};
    if (s.is_number_integer())
      st["frame"] = s;
    else
      st["label"] = s;
    return st;
  }

  static Json moveOf(const Json& r, const std::string& path) {
    Json m = Json::object();
    if (!path.empty()) m["path"] = path;
    if (r.contains("play")) m["play"] = r["play"];
    if (r.contains("stop")) m["stop"] = r["stop"];
    return m;
  }

  // Rewrites the two short forms of a drop rule, told apart by `sockets` and `target`, into the
  // full form with `items`, `states`, `hit` and `move`. A rule with neither key is taken as
  // already full and returned unchanged, as is a value that is not an object.
  Json dropRule(const Json& r, const std::string& where) {
    if (!r.is_object()) return r;
    if (r.contains("sockets")) {
      // A socket group: one choice a socket, tried in order.
      std::string board = str(r, "board");
      std::vector<std::string> flags;
      if (r.contains("flags") && r["flags"].is_array())
        for (const Json& f : r["flags"])
          if (f.is_string()) flags.push_back(f.get<std::string>());
      if (board.empty() || flags.empty()) ctx_.fail(where, "a socket group needs \"board\" and \"flags\"");
      Json rule = {{"items", r["sockets"]}, {"view", r.value("view", Json())}};
      if (r.contains("slot")) rule["slot"] = r["slot"];
      Json choices = Json::array();
      // The flags decide how many sockets there are, numbered from 1. With board "b" and flags
      // ["p", "q"], the choices are "b.i1" setting "p" and "b.i2" setting "q", in that order.
      for (std::size_t k = 0; k < flags.size(); ++k) {
        std::string socket = board + ".i" + std::to_string(k + 1);
        // A choice asks for the board's state, frame 1 unless given, and for the socket's own
        // state only when `socketState` is there.
        Json states = Json::array({stateOf(board, r.value("boardState", Json(1)))});
        if (r.contains("socketState")) states.push_back(stateOf(socket, r["socketState"]));
        choices.push_back({{"flag", flags[k]}, {"states", states}, {"hit", socket},
                           {"move", {{"path", socket}, {"play", r.value("socketPlay", Json(2))}}}});
      }
      rule["choices"] = choices;
      // The solved step waits on all the sockets' flags and then moves the board. If the rule
      // gives neither `play` nor `stop`, the board plays 2; the delay is 500 ms unless given.
      if (r.contains("solved"))
        rule["solved"] = {{"flag", r["solved"]}, {"all", flags}, {"delayMs", r.value("delayMs", 500)},
                          {"move", moveOf(r.contains("play") || r.contains("stop") ? r : Json({{"play", 2}}), board)}};
      for (auto& [k, v] : r.items())
        if (k != "sockets" && k != "view" && k != "board" && k != "flags" && k != "solved" && k != "delayMs" && k != "play" &&
            k != "stop" && k != "boardState" && k != "socketState" && k != "socketPlay" && k != "slot")
          ctx_.fail(where + "." + k, "unknown key of a socket group");
      return rule;
    }
    if (!r.contains("target")) return r;
    // A single rule on one target (and its holder).
    std::string target = str(r, "target");
    Json states = Json::array();
    // Holder states come before the target's own, which is added even without a holder. A holder
    // {"box": 2} asks for "box" at frame 2.
    if (r.contains("holder")) {
      if (!r["holder"].is_object()) ctx_.fail(where + ".holder", "expected {path: frame or label}");
      else
        for (auto& [path, s] : r["holder"].items()) states.push_back(stateOf(path, s));
    }
    states.push_back(stateOf(target, r.value("state", Json(1))));
    Json item = r.value("item", Json());
    // The short form takes one item but the full form a list, so it is wrapped. Without `hit`, the
    // drop lands on the child "f" of the target: target "door" gives "door.f".
    Json rule = {{"items", Json::array({item})}, {"view", r.value("view", Json())}, {"flag", r.value("flag", Json())},
                 {"states", states}, {"hit", r.value("hit", Json(target + ".f"))}, {"move", moveOf(r, target)}};
    if (r.contains("slot")) rule["slot"] = r["slot"];
    // Leftover keys are reported because the rule is built from known keys alone; a misspelt one
    // would otherwise vanish without a word.
    for (auto& [k, v] : r.items())
      if (k != "item" && k != "view" && k != "flag" && k != "target" && k != "state" && k != "holder" && k != "hit" &&
          k != "play" && k != "stop" && k != "slot")
        ctx_.fail(where + "." + k, "unknown key of a rule");
    return rule;
  }

  // A string may stand for several flags, which rangeNames lists. Names under `unsaved` become
  // objects with "saved": false, and other entries pass through unchanged.
  Json flags() {
    Json out = Json::array();
    if (!src_.contains("flags")) return out;
    if (!src_["flags"].is_array()) {
      ctx_.fail("flags", "expected a list");
      return out;
    }
    for (const Json& f : src_["flags"]) {
      if (f.is_string()) {
        for (const std::string& n : rangeNames(f.get<std::string>())) out.push_back(n);
      } else if (f.is_object() && f.contains("unsaved") && f["unsaved"].is_array()) {
        for (const Json& u : f["unsaved"])
          for (const std::string& n : rangeNames(u.is_string() ? u.get<std::string>() : ""))
            out.push_back({{"name", n}, {"saved", false}});
      } else {
        out.push_back(f);
      }
    }
    return out;
  }

  Json items() {
    Json out = Json::array();
    if (!src_.contains("items")) return out;
    for (auto& [key, item] : src_["items"].items()) {
      std::string where = "items." + key;
      int n = std::atoi(key.c_str());
      // Turning the number back into text catches what atoi lets through: "07" reads as 7 and "3a"
      // as 3, but neither matches its key, so both are refused, as is "0".
      if (n < 1 || std::to_string(n) != key) {
        ctx_.fail(where, "an item is named by its number");
        continue;
      }
      if (!item.is_object()) {
        ctx_.fail(where, "expected an item");
        continue;
      }
      Json e = {{"n", n}};
      // Without a `name`, item 3 looks for the text "item3".
      std::string nameKey = item.value("name", "item" + key);
      if (texts_.contains(nameKey))
        e["names"] = texts_[nameKey];
      else
        ctx_.fail(where, "no text \"" + nameKey + "\" names it");
      if (item.contains("icon")) e["icon"] = iconArt(item["icon"], where + ".icon");
      // `taken` is accepted but not copied to the output; the context holds the items as written,
      // this key included.
      for (auto& [k, v] : item.items())
        if (k != "taken" && k != "icon" && k != "name") ctx_.fail(where + "." + k, "unknown key of an item");
      out.push_back(e);
    }
    return out;
  }

  // An icon's drawing as plain art (props laid out in place, without turning).
  Json iconArt(const Json& draw, const std::string& where) {
    Json art = Json::array();
    if (!draw.is_array()) {
      ctx_.fail(where, "expected a drawing");
      return art;
    }
    for (std::size_t i = 0; i < draw.size(); ++i) {
      const Json& piece = draw[i];
      std::string w = where + "[" + std::to_string(i) + "]";
      Json shape = ctx_.shapeOf(piece, w);
      if (!shape.is_null()) {
        for (const Json& s : ctx_.resolveArt(Json::array({shape}), {}, w)) art.push_back(s);
        continue;
      }
      if (!piece.is_object() || !piece.contains("prop") || !piece["prop"].is_string()) {
        ctx_.fail(w, "an icon is drawn with shapes and props");
        continue;
      }
      std::string name = piece["prop"].get<std::string>();
      if (!ctx_.props.contains(name)) {
        ctx_.fail(w, "there is no prop \"" + name + "\"");
        continue;
      }
      const Json& prop = ctx_.props[name];
      // A prop without a usable `size` is taken as drawn on a 100 by 100 area.
      double pw = 100, ph = 100;
      if (prop.contains("size") && prop["size"].is_array() && prop["size"].size() == 2) {
        pw = prop["size"][0].get<double>();
        ph = prop["size"][1].get<double>();
      }
      double b[4];
      if (!piece.contains("box") || !ctx_.box(piece["box"], b, w + ".box")) {
        ctx_.fail(w, "a prop of an icon needs its \"box\"");
        continue;
      }
      // An icon is plain art: a key it would not honour (a turn, a scale) is refused
      // rather than drawn as if it were not there.
      for (const auto& [k, ignored] : piece.items())
        if (k != "prop" && k != "box" && k != "colors") ctx_.fail(w + "." + k, "a prop of an icon takes only \"prop\", \"box\" and \"colors\"");
      // The prop's own colours are the defaults and the icon's replace them by position. Defaults
      // [A, B] with [C] give [C, B]; colours past the end of the defaults are appended.
      std::vector<std::string> params;
      if (prop.contains("colors"))
        for (const Json& c : prop["colors"]) params.push_back(c.is_string() ? c.get<std::string>() : "");
      if (piece.contains("colors") && piece["colors"].is_array())
        for (std::size_t k = 0; k < piece["colors"].size(); ++k) {
          std::string c = piece["colors"][k].is_string() ? piece["colors"][k].get<std::string>() : "";
          if (k < params.size()) params[k] = c; else params.push_back(c);
        }
      // Maps the prop's area onto the icon's box. A 100 by 50 prop in the box [10, 20, 50, 50] has
      // factors 0.5 and 1, so its shape at [20, 10, 40, 20] lands at [20, 30, 20, 20].
      double sx = b[2] / pw, sy = b[3] / ph;
      for (Json s : ctx_.resolveArt(prop.value("art", Json::array()), params, w)) {
        if (s.contains("box") && s["box"].is_array() && s["box"].size() == 4)
          s["box"] = Json::array({b[0] + s["box"][0].get<double>() * sx, b[1] + s["box"][1].get<double>() * sy,
                                  s["box"][2].get<double>() * sx, s["box"][3].get<double>() * sy});
        if (s.contains("points") && s["points"].is_array())
          for (Json& p : s["points"])
            if (p.is_array() && p.size() == 2) p = Json::array({b[0] + p[0].get<double>() * sx, b[1] + p[1].get<double>() * sy});
        // A radius has one value for both directions, so the smaller factor is used; with factors
        // 0.5 and 1, a radius of 8 becomes 4. Text size follows the same rule.
        if (s.contains("radius") && s["radius"].is_number()) s["radius"] = s["radius"].get<double>() * std::min(sx, sy);
        if (s.contains("text") && s["text"].is_object() && s["text"].contains("size"))
          s["text"]["size"] = s["text"]["size"].get<double>() * std::min(sx, sy);
        art.push_back(s);
      }
    }
    return art;
  }

  Json views() {
    Json out = Json::array();
    if (!src_.contains("views")) return out;
    const Json frames = src_.value("viewFrames", Json::object());
    static const std::regex label(R"((main|zoom|iner)([0-9]+))");
    for (auto& [name, v] : src_["views"].items()) {
      std::string where = "views." + name;
      if (!v.is_object()) {
        ctx_.fail(where, "expected a view");
        continue;
      }
      Json e = {{"label", name}};
      std::smatch m;
      bool formed = std::regex_match(name, m, label);
      // A view's own `frame` wins. Otherwise the name's number is added to its prefix's base: with
      // `viewFrames` zoom at 40, "zoom12" gets frame 52.
      if (v.contains("frame")) {
        e["frame"] = v["frame"];
      } else if (formed && frames.contains(m[1].str()) && frames[m[1].str()].is_number_integer()) {
        e["frame"] = frames[m[1].str()].get<int>() + std::stoi(m[2].str());
      } else {
        ctx_.fail(where, "needs \"frame\" (or \"viewFrames\" for its prefix)");
      }
      // The prefix gives the kind unless the view states one. A name outside the three prefixes
      // gets an empty kind if it states none.
      std::string kind = v.value("kind", formed ? (m[1] == "main" ? "room" : m[1] == "zoom" ? "closeup" : "inner") : "");
      e["kind"] = kind;
      if (v.contains("back")) e["back"] = v["back"];
      if (v.contains("records")) e["records"] = v["records"];
      if (v.contains("entry")) {
        Json entry = v["entry"];
        expandRanges(entry);
        e["entryFlags"] = entry;
      }
      if (v.contains("hints")) e["hints"] = hints(v["hints"], where + ".hints");

      // Instances are listed in a fixed order: the drawing first, then the `go` areas, then the
      // members.
      Json instances = Json::array();
      std::string prefix = "g_" + name;
      for (Json& p : ctx_.draw(v.value("draw", Json::array()), prefix, where + ".draw", true)) instances.push_back(p);
      if (v.contains("go")) {
        if (!v["go"].is_object()) ctx_.fail(where + ".go", "expected {name: [x, y, w, h]}");
        else
          for (auto& [target, g] : v["go"].items()) {
            std::string w = where + ".go." + target;
            double b[4];
            std::string arrow;
            // An area is either a bare box or an object with `box` and an optional `arrow`. An
            // object without a box yields null here, which the box check below has to turn down.
            const Json& boxValue = g.is_object() ? g.value("box", Json()) : g;
            if (g.is_object()) arrow = g.value("arrow", std::string());
            if (!ctx_.box(boxValue, b, w)) continue;
            Json inst = placement(members_.navSymbol(b[2], b[3], arrow), target, b[0], b[1]);
            instances.push_back(inst);
          }
      }
      if (v.contains("members")) {
        if (!v["members"].is_array()) ctx_.fail(where + ".members", "expected a list");
        else
          for (std::size_t i = 0; i < v["members"].size(); ++i) {
            Json inst = members_.make(v["members"][i], prefix, where + ".members[" + std::to_string(i) + "]");
            // A null means that no instance came of the member, so nothing is listed for it.
            if (!inst.is_null()) instances.push_back(inst);
          }
      }
      for (auto& [k, x] : v.items())
        if (k != "frame" && k != "kind" && k != "back" && k != "records" && k != "entry" && k != "hints" && k != "draw" &&
            k != "go" && k != "members")
          ctx_.fail(where + "." + k, "unknown key of a view");
      e["instances"] = instances;
      out.push_back(e);
    }
    return out;
  }

  Json hints(const Json& h, const std::string& where) {
    Json out = Json::array();
    if (!h.is_object()) {
      ctx_.fail(where, "expected {hint: condition}");
      return out;
    }
    for (auto& [name, cond] : h.items()) {
      Json rule = {{"hint", name}};
      // "always" gives a rule with the hint's name and no condition.
      if (cond.is_string() && cond.get<std::string>() == "always") {
        out.push_back(rule);
        continue;
      }
      if (!cond.is_object()) {
        ctx_.fail(where + "." + name, "expected \"always\", {until: [flags]} or {all: [...], none: [...]}");
        continue;
      }
      Json c = cond;
      expandRanges(c);
      for (auto& [k, v] : c.items()) {
        // `clues` stands among the conditions but holds boxes, so it is read apart and never
        // treated as flag names.
        if (k == "clues") {
          rule["clues"] = clueBoxes(v, where + "." + name + ".clues");
          continue;
        }
        if (k != "until" && k != "all" && k != "none") {
          ctx_.fail(where + "." + name + "." + k, "unknown key of a hint");
          continue;
        }
        // A lone string is wrapped in a list and then expanded, so {until: "a"} and {until: ["a"]}
        // give the same rule.
        rule[k] = v.is_string() ? Json::array({v}) : v;
        expandRanges(rule[k]);
      }
      out.push_back(rule);
    }
    return out;
  }

  // [[x, y, w, h], ...]
  Json clueBoxes(const Json& v, const std::string& where) {
    Json out = Json::array();
    if (!v.is_array()) {
      ctx_.fail(where, "expected a list of boxes [x, y, w, h]");
      return out;
    }
    for (std::size_t i = 0; i < v.size(); ++i) {
      double b[4];
      // A box that cannot be read is left out, so the output may be shorter than the source list.
      if (ctx_.box(v[i], b, where + "[" + std::to_string(i) + "]")) out.push_back(Json::array({b[0], b[1], b[2], b[3]}));
    }
    return out;
  }

  const Json& src_;
  SourceContext& ctx_;
  MemberMaker members_;
  // Filled by run from the YAML and the tables together, before items looks names up in it.
  Json texts_;
};

}  // namespace

void GameSource::addYaml(const std::string& text, const std::string& where) {
  any_ = true;
  YamlRead r = readYaml(text);
  if (!r.ok()) {
    errors_.push_back(where + ", " + r.error);
    return;
  }
  // An empty file reads as null and adds nothing, without an error.
  if (r.value.is_null()) return;
  if (!r.value.is_object()) {
    errors_.push_back(where + ": expected a map of keys (game, profile, views, ...)");
    return;
  }
  for (auto& [key, value] : r.value.items()) {
    if (!topKeys().count(key)) {
      errors_.push_back(where + ": unknown key \"" + key + "\"");
      continue;
    }
    if (!merged_.contains(key)) {
      merged_[key] = value;
      continue;
    }
    // A key met a second time merges only if it is a mergeable section and both values are maps.
    // Merging goes one level deep: two files may add different views, but the same view name in
    // both is reported and the first one kept, even if their contents differ.
    if (!mergesByKey(key) || !value.is_object() || !merged_[key].is_object()) {
      errors_.push_back(where + ": \"" + key + "\" is given in another file as well");
      continue;
    }
    for (auto& [k, v] : value.items()) {
      if (merged_[key].contains(k))
        errors_.push_back(where + ": \"" + key + "." + k + "\" is given in another file as well");
      else
        merged_[key][k] = v;
    }
  }
}

void GameSource::addTextTable(const std::string& text, const std::string& where) {
  any_ = true;
  readTextTable(text, where, tables_, errors_);
}

// Adds to the caller's error list without clearing it. Errors from reading the sources stop the
// work with a null result, as the merged source may have gaps. Errors found while expanding still
// return a document, so the caller has to look at `errors` and not at the result alone.
nlohmann::ordered_json GameSource::expand(std::vector<std::string>& errors) {
  errors.insert(errors.end(), errors_.begin(), errors_.end());
  if (!errors_.empty()) return nullptr;
  SourceContext ctx;
  Expander ex(merged_, ctx);
  Json out = ex.run(tables_);
  errors.insert(errors.end(), ctx.errors.begin(), ctx.errors.end());
  return out;
}

}  // namespace vr::engine
