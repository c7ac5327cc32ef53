// The authoring form of games: YAML read with types a person expects, text tables,
// name ranges, and the expansion of views, members, props and rules into the
// builder's form, with a fault named for every mistake.
#include <gtest/gtest.h>

#include "engine/package/game_source.h"
#include "engine/package/source_context.h"
#include "engine/package/text_table.h"
#include "engine/package/yaml_json.h"

namespace vr::engine {
namespace {

using Json = nlohmann::ordered_json;

// Plain scalars become numbers, booleans or null where they read as such, and text otherwise, as
// with 1.2.3. Quotes force text, which is how "007" keeps its zeros and "#FF0000" is not lost as a
// YAML comment.
TEST(YamlJsonTest, ScalarsTakeTheTypesTheyReadAs) {
  struct Case {
    const char* yaml;
    Json value;
  } cases[] = {
      {"a: 7", 7},           {"a: -3", -3},         {"a: 2.5", 2.5},         {"a: true", true},
      {"a: false", false},   {"a: null", nullptr},  {"a:", nullptr},         {"a: main1", "main1"},
      {"a: \"007\"", "007"}, {"a: '12'", "12"},     {"a: \"#FF0000\"", "#FF0000"},
      {"a: 1e3", 1000.0},    {"a: 1.2.3", "1.2.3"}, {"a: ★", "★"},
  };
  for (const Case& c : cases) {
    YamlRead r = readYaml(c.yaml);
    ASSERT_TRUE(r.ok()) << c.yaml << ": " << r.error;
    EXPECT_EQ(r.value["a"], c.value) << c.yaml;
  }
}

TEST(YamlJsonTest, MapsKeepTheirOrderAndRefuseARepeatedKey) {
  // The keys are deliberately out of alphabetical order, so a map that sorted them would print a
  // before z and fail.
  YamlRead r = readYaml("z: 1\na: 2\nm: [3, 4]\n");
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.value.dump(), R"({"z":1,"a":2,"m":[3,4]})");

  // The second zoom1 stands on the third line, counted from 1, and the error has to give both that
  // line and the key.
  YamlRead twice = readYaml("views:\n  zoom1: {}\n  zoom1: {}\n");
  EXPECT_FALSE(twice.ok());
  EXPECT_NE(twice.error.find("line 3"), std::string::npos) << twice.error;
  EXPECT_NE(twice.error.find("zoom1"), std::string::npos) << twice.error;

  // A tag the reader does not know and a list left open are errors, not values to be guessed at.
  EXPECT_FALSE(readYaml("a: !odd 3").ok());
  EXPECT_FALSE(readYaml("a: [1, 2").ok());
}

// The key column and 20 languages make 21 columns, which is the count the cell fault below
// reports.
std::string header() {
  return "key\tenglish\tarabic\tdanish\tfrench\tgerman\tgreek\titalian\tjapanese\tkorean\tmalay\tpolish\tportuguese\t"
         "russian\tspanish\tswedish\tturkish\tvietnamese\tChinesesimplified\tChinesetraditional\tdutch\n";
}

// Repeats one text in every language cell. The default of 20 fills the header exactly; 19 gives a
// row of 20 cells with its key, one short.
std::string row(const std::string& key, const std::string& text, int cells = 20) {
  std::string r = key;
  for (int i = 0; i < cells; ++i) r += "\t" + text;
  return r + "\n";
}

TEST(TextTableTest, ReadsEveryLanguageOfARow) {
  Json texts = Json::object();
  std::vector<std::string> errors;
  readTextTable("# comment\n" + header() + row("hint7", "Use the rod.\\nThen the lantern."), "t.tsv", texts, errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  ASSERT_TRUE(texts.contains("hint7"));
  EXPECT_EQ(texts["hint7"].size(), 20u);
  EXPECT_EQ(texts["hint7"]["Chinesetraditional"], "Use the rod.\nThen the lantern.");
}

TEST(TextTableTest, NamesEachFaultWithItsLine) {
  struct Case {
    std::string table, fault;
  } cases[] = {
      {"key\tenglish\n" + row("a", "x", 1), "no column for \"arabic\""},
      {header() + row("a", "x", 19), "line 2: 20 cells, the header has 21"},
      {header() + row("a", ""), "line 2: \"a\" has no english text"},
      {header() + row("a", "x") + row("a", "y"), "line 3: the text \"a\" is given twice"},
      {"key\tenglish\tklingon\n", "\"klingon\" is not a language"},
      {"", "no header row"},
  };
  for (const Case& c : cases) {
    Json texts = Json::object();
    std::vector<std::string> errors;
    readTextTable(c.table, "t.tsv", texts, errors);
    bool found = false;
    for (const std::string& e : errors) found = found || e.find(c.fault) != std::string::npos;
    EXPECT_TRUE(found) << "expected \"" << c.fault << "\" among " << errors.size() << " faults";
  }
}

TEST(SourceNamesTest, RangesStandForEveryNumberInThem) {
  // Only the number directly before the dots is counted up, so i23_Hit4..5 leaves the 23 alone. A
  // name with no range, or with a falling one such as x5..2, comes back unchanged as a single
  // name.
  EXPECT_EQ(rangeNames("alpha_saw1..3"), (std::vector<std::string>{"alpha_saw1", "alpha_saw2", "alpha_saw3"}));
  EXPECT_EQ(rangeNames("i23_Hit4..5"), (std::vector<std::string>{"i23_Hit4", "i23_Hit5"}));
  EXPECT_EQ(rangeNames("num1_Corrected"), (std::vector<std::string>{"num1_Corrected"}));
  EXPECT_EQ(rangeNames("x5..2"), (std::vector<std::string>{"x5..2"}));
  Json v = Json::parse(R"({"all": ["a1..2", "b"], "n": {"none": ["c3..4"]}})");
  // Works in place and at any depth shown here: a range inside an array is replaced by its names
  // in the same position, ahead of "b".
  expandRanges(v);
  EXPECT_EQ(v.dump(), R"({"all":["a1","a2","b"],"n":{"none":["c3","c4"]}})");
}

// A small game in the authoring form, with one fault added where a case says.
constexpr const char* kGame = R"(
game: 5
viewFrames: {main: 21, zoom: 25}
props:
  box: {size: [50, 20], colors: [red], art: [{rect: [0, 0, 50, 20], fill: $1}]}
items:
  3: {taken: cup_taken, icon: [{prop: box, box: [-20, -8, 40, 16]}]}
  4: {taken: key_taken, icon: [{rect: [-20, -20, 40, 40], fill: gold}]}
texts:
  item3: {english: Cup}
  item4: {english: Key}
flags: [cup_taken, key_taken, chest_open, sock1..2, {unsaved: [try1..2]}]
profile:
  dropRules:
    - {item: i4, view: zoom2, flag: chest_open, holder: {Hold: 1}, target: Hold.Chest, state: a, play: a1}
    - {sockets: [i3], view: zoom2, board: Board, flags: [sock1..2], solved: chest_open, delayMs: 250}
views:
  main1:
    draw: [{prop: box, box: [10, 50, 100, 40], colors: [blue]}, {rect: [0, 0, 5, 5], fill: wood}]
    go: {zoom2: [100, 100, 80, 60], main2: {box: [0, 200, 40, 60], arrow: left}}
    members:
      - {pickup: 3, at: [300, 300]}
      - {far: 4, name: zoom2, at: [120, 110]}
  zoom2:
    back: main1
    hints: {hint1: {until: [sock1..2]}}
    members:
      - name: Chest
        family: ItemUseMc
        at: [100, 100]
        labels: {a: 10, a1: 11}
        stages:
          - {flag: chest_open, lock: 2, unlock: 9, rest: a}
          - {flag: key_taken, start: a1, rest: 20, atRest: {offer: 3}, reveal: {zoom9: [0, 0, 30, 30]}}
        look:
          size: [200, 100]
          states: {1: [{rect: [0, 0, 200, 100], fill: wood}], a: [{rect: [0, 0, 200, 100], fill: red}], end: [{prop: box, box: [0, 0, 200, 100]}]}
          oc: [100, 50]
)";

// Faults are added to `errors` and the expansion is returned either way, so callers check `errors`
// before they rely on the result.
Json expandGame(const std::string& text, std::vector<std::string>& errors) {
  GameSource src;
  src.addYaml(text, "game.yaml");
  return src.expand(errors);
}

// The pointer leads into `out`, which must outlive it; a label that is not there gives nullptr.
const Json* viewOf(const Json& out, const std::string& label) {
  for (const Json& v : out["content"]["views"])
    if (v["label"] == label) return &v;
  return nullptr;
}

TEST(GameSourceTest, ExpandsViewsMembersAndRulesIntoTheBuildersForm) {
  std::vector<std::string> errors;
  Json out = expandGame(kGame, errors);
  ASSERT_TRUE(errors.empty()) << errors.front();

  // Views: frames by formula, kinds by prefix, go areas as named tap areas.
  const Json* main1 = viewOf(out, "main1");
  const Json* zoom2 = viewOf(out, "zoom2");
  ASSERT_TRUE(main1 && zoom2);
  // The frame is the prefix's base from viewFrames plus the number in the label: 21 + 1 for main1,
  // and 25 + 2 for zoom2 below.
  EXPECT_EQ((*main1)["frame"], 22);
  EXPECT_EQ((*main1)["kind"], "room");
  EXPECT_EQ((*zoom2)["frame"], 27);
  EXPECT_EQ((*zoom2)["kind"], "closeup");
  EXPECT_EQ((*zoom2)["hints"].dump(), R"([{"hint":"hint1","until":["sock1","sock2"]}])");
  std::vector<std::string> names;
  for (const Json& i : (*main1)["instances"]) names.push_back(i.value("name", std::string()));
  // Instances keep a fixed order, which the indexes below depend on: the two unnamed drawings, the
  // go areas zoom2 and main2, then the members. The name zoom2 comes twice, once as the go area
  // and once as the far picture.
  EXPECT_EQ(names, (std::vector<std::string>{"", "", "zoom2", "main2", "pick3", "zoom2"}));

  // A prop is placed scaled into its box, in the colours given.
  const Json& prop = (*main1)["instances"][0];
  // The colours are part of the symbol's name, so the same prop in other colours is a separate
  // symbol. Here blue replaces the default red and fills $1. The prop is 50 by 20 and its box 100
  // by 40, hence the scale of 2.
  EXPECT_EQ(prop["symbol"], "prop_box~blue");
  EXPECT_EQ(prop["scaleX"], 2.0);
  EXPECT_EQ(out["symbols"]["prop_box~blue"]["art"][0]["fill"], "#2E86C1");

  // Members: a pick-up with the item's taken flag; a far picture; the staged clip's
  // timeline from its labels and frames, its reward on its rest frame.
  const Json& pick = (*main1)["instances"][4];
  // The source gives only the item number; the flag is looked up from the item's `taken` entry,
  // here and for the far picture of item 4 below.
  EXPECT_EQ(pick["params"].dump(), R"({"item":3,"flag":"cup_taken"})");
  EXPECT_EQ(out["symbols"][pick["symbol"].get<std::string>()]["class"], "PickupMc");
  EXPECT_EQ((*main1)["instances"][5]["params"].dump(), R"({"flag":"key_taken"})");
  const Json& chest = (*zoom2)["instances"][0];
  const Json& sym = out["symbols"][chest["symbol"].get<std::string>()];
  EXPECT_EQ(sym["class"], "ItemUseMc");
  // The clip runs to the highest frame its stages use, the rest at 20, though its last label, a1,
  // is on 11.
  EXPECT_EQ(sym["frames"], 20);
  EXPECT_EQ(chest["params"]["stages"][1]["atRest"]["offer"].dump(), R"({"item":3,"flag":"cup_taken"})");
  // reveal does not stay a parameter of the stage: it becomes a child named zoom9 that exists on
  // the rest frame, which the loop below looks for.
  EXPECT_FALSE(chest["params"]["stages"][1].contains("reveal"));
  bool ocOnRest = false, zoomFromRest = false, fadeIn = false;
  // Children are found by name or frames, not by index, so their order is left open. Frames are a
  // first and last pair, so {20, 20} is the rest frame alone. The first stage locks at 2 and
  // unlocks at 9, and over that span a drawing must start from alpha 0.
  for (const Json& c : sym["children"]) {
    std::string name = c.value("name", std::string());
    if (name == "oc") ocOnRest = c["frames"] == Json::array({20, 20});
    if (name == "zoom9") zoomFromRest = c["frames"] == Json::array({20, 20});
    if (c.contains("keys") && c["frames"] == Json::array({2, 9})) fadeIn = c["keys"][0]["alpha"] == 0.0;
  }
  EXPECT_TRUE(ocOnRest);
  EXPECT_TRUE(zoomFromRest);
  EXPECT_TRUE(fadeIn);

  // Rules: the target shorthand and the socket group.
  const Json& rules = out["content"]["profile"]["dropRules"];
  // One line of source sets several parts: the holder gives the state Hold at frame 1, the target
  // and its state give the label check, the drop area is the target's path with ".f" added, and
  // `play` becomes the move on the same path.
  EXPECT_EQ(rules[0].dump(),
            R"({"items":["i4"],"view":"zoom2","flag":"chest_open","states":[{"path":"Hold","frame":1},)"
            R"({"path":"Hold.Chest","label":"a"}],"hit":"Hold.Chest.f","move":{"path":"Hold.Chest","play":"a1"}})");
  // The range sock1..2 gives two flags and so two choices, the second dropped on Board.i2. The
  // group counts as solved when both flags are set.
  EXPECT_EQ(rules[1]["choices"].size(), 2u);
  EXPECT_EQ(rules[1]["choices"][1]["hit"], "Board.i2");
  EXPECT_EQ(rules[1]["solved"].dump(),
            R"({"flag":"chest_open","all":["sock1","sock2"],"delayMs":250,"move":{"path":"Board","play":2}})");

  // Flags in order, the unsaved ones marked; items named by their texts.
  EXPECT_EQ(out["content"]["flags"].size(), 7u);
  EXPECT_EQ(out["content"]["flags"][5].dump(), R"({"name":"try1","saved":false})");
  EXPECT_EQ(out["content"]["items"][0]["names"]["english"], "Cup");
}

// Each case swaps one piece of the valid game for a faulty one, so the fault it expects comes from
// that change. The expected texts include the path to the mistake where one is given, such as
// views.zoom2.bak.
TEST(GameSourceTest, NamesEveryFaultOfTheSource) {
  struct Case {
    std::string from, to, fault;
  } cases[] = {
      {"back: main1", "bak: main1", "views.zoom2.bak: unknown key of a view"},
      {"{pickup: 3, at: [300, 300]}", "{pickup: 8, at: [300, 300]}", "item 8 is not an item with a taken flag"},
      {"{pickup: 3, at: [300, 300]}", "{pickup: 3}", "a member needs \"at\""},
      {"colors: [blue]", "colors: [bleu]", "\"bleu\" is not a colour"},
      {"prop: box, box: [10", "prop: crate, box: [10", "there is no prop \"crate\""},
      {"rest: 20, atRest", "rest: b, atRest", "is no frame of the clip"},
      {"{item: i4, view", "{item: i4, wiev", "unknown key of a rule"},
      {"item3: {english: Cup}", "item9: {english: Cup}", "no text \"item3\" names it"},
      {"game: 5", "game: 5\nwindows: {}", "unknown key \"windows\""},
      {"{until: [sock1..2]}", "{until: [sock1..2], clues: [[10, 20, 30]]}", "views.zoom2.hints.hint1.clues[0]: expected [x, y, w, h]"},
      {"{prop: box, box: [-20, -8, 40, 16]}", "{prop: box, box: [-20, -8, 40, 16], rotation: -30}",
       "items.3.icon[0].rotation: a prop of an icon takes only"},
  };
  for (const Case& c : cases) {
    std::string text = kGame;
    // find returns the first match, so `from` has to be long enough to pick out the intended
    // place: "prop: box, box: [10" reaches the drawing in main1, not the icon of item 3.
    std::size_t at = text.find(c.from);
    // Stops the test if kGame was edited and no longer holds the piece; replacing at npos would
    // throw.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    std::vector<std::string> errors;
    expandGame(text, errors);
    bool found = false;
    for (const std::string& e : errors) found = found || e.find(c.fault) != std::string::npos;
    // front() on an empty list is undefined, so the message covers the case of no faults at all.
    EXPECT_TRUE(found) << "expected \"" << c.fault << "\"; got " << (errors.empty() ? "no fault" : errors.front());
  }
}

TEST(GameSourceTest, AKeyGivenInTwoFilesIsAFault) {
  GameSource src;
  // Both files may have a `views` map, and these are merged; the clash is the entry main1 inside
  // it. The single fault names the file added second and the full path of the key.
  src.addYaml("views:\n  main1: {}\n", "a.yaml");
  src.addYaml("views:\n  main1: {}\n", "b.yaml");
  std::vector<std::string> errors;
  src.expand(errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "b.yaml: \"views.main1\" is given in another file as well");
}

}  // namespace
}  // namespace vr::engine
