/*
 * Tests how game content is read from JSON, how its tables are checked against one another and how
 * a pressed name finds its navigation row. One valid document serves as the base, and the fault
 * tests replace a piece of its text and search the resulting errors for an expected message. They
 * therefore depend on the exact spelling and spacing of that text. Reading reports faults within
 * an entry, and checkContent, run on content that was read without errors, reports names and
 * frames that do not fit together.
 */
#include <gtest/gtest.h>

#include "engine/content/content_check.h"
#include "engine/content/content_reader.h"
#include "platform/json/value_json.h"
#include "platform/text/languages.h"

namespace vr::engine {
namespace {

// Gives every language the same name. LanguageArray is read from index 1 up to and including
// kLanguageCount, so index 0 is left out.
std::string names(const std::string& base) {
  std::string out = "{";
  for (int k = 1; k <= kLanguageCount; ++k) {
    if (k > 1) out += ",";
    out += "\"" + std::string(LanguageArray[static_cast<std::size_t>(k)]) + "\":\"" + base + "\"";
  }
  return out + "}";
}

// Must pass both readContent and checkContent as it stands, or the fault tests would find errors
// they did not cause. The screen frames 1, 11, 21 and 40 and the view frames 22, 23 and 30 are all
// different, which the "used twice" cases rely on.
std::string goodContent() {
  return R"({
    "profile": {
      "game": 7, "startLabel": "main1", "firstRoom": "main1",
      "screens": {"start": 1, "inst": 11, "game": 21, "cong": 40},
      "examined": [{"item": 2, "view": "iner1"}],
      "usedUp": [{"flag": "gem_taken", "item": 2}],
      "navigation": [{"names": ["downbtn"], "action": "back", "sound": "after"},
                     {"names": ["bzoom3"], "action": "nothing"},
                     {"contains": "zoom", "action": "show", "sound": "after"}],
      "dropRules": [{"items": ["i1"], "view": "zoom1", "flag": "box_open",
                     "states": [{"path": "B", "frame": 1}], "hit": "B.f", "move": {"play": 2}}]
    },
    "flags": ["key_taken", "gem_taken", "box_open", {"name": "step1", "saved": false}],
    "views": [
      {"label": "main1", "frame": 22, "kind": "room"},
      {"label": "zoom1", "frame": 23, "kind": "closeup", "back": "main1",
       "hints": [{"hint": "hint1", "until": ["box_open"]}]},
      {"label": "iner1", "frame": 30, "kind": "inner", "entryFlags": ["key_taken"], "instances": []}
    ],
    "items": [{"n": 1, "names": )" + names("Key") + R"(}, {"n": 2, "names": )" + names("Box") + R"(}]
  })";
}

// Text that is not JSON fails the test here, and reading then goes on with a default Value so that
// an empty optional is not dereferenced.
ContentReadResult readText(const std::string& text) {
  std::string error;
  auto v = parseJsonValue(text, &error);
  EXPECT_TRUE(v.has_value()) << error;
  return readContent(v ? *v : Value());
}

TEST(ContentReaderTest, ReadsAGoodContent) {
  ContentReadResult r = readText(goodContent());
  ASSERT_TRUE(r.ok()) << r.errors.front();
  const GameContent& c = r.content;
  EXPECT_EQ(c.profile.game, 7);
  EXPECT_EQ(c.profile.screens.cong, 40);
  ASSERT_EQ(c.profile.dropRules.size(), 1u);
  EXPECT_EQ(c.profile.dropRules[0].choices[0].move.path, "B");  // defaults to the state's path
  // The rule's `"play": 2` is read as frame 2 of the move.
  EXPECT_EQ(c.profile.dropRules[0].choices[0].move.frame, 2);
  EXPECT_FALSE(c.flag("step1")->saved);
  // The `until` list of a hint is stored as its `notAll` condition.
  EXPECT_EQ(c.view("zoom1")->hints[0].show.notAll, std::vector<std::string>{"box_open"});
  EXPECT_EQ(c.examinedView(2), "iner1");
  EXPECT_EQ(c.itemName(1, "german"), "Key");
  EXPECT_TRUE(checkContent(c).empty()) << checkContent(c).front();
}

TEST(ContentReaderTest, ReportsEachFaultWithItsPlace) {
  struct Case {
    std::string from, to, expect;
  };
  // Each edit leaves valid JSON, so the fault is met by the content reader and not by the parser.
  // The expected text is mostly the place, with list positions counted from 0: zoom1 is the second
  // view, hence views[1].
  const Case cases[] = {
      {R"("game": 7)", R"("game": 0)", "profile.game"},
      {R"("kind": "room")", R"("kind": "hall")", "views[0].kind"},
      {R"("back": "main1")", R"("bak": "main1")", "views[1].bak: unknown key"},
      {R"("move": {"play": 2})", R"("move": {"play": 2, "stop": 3})", "exactly one"},
      {R"("action": "nothing")", R"("action": "jump")", "unknown action"},
      {R"("frame": 23)", R"("frame": "x")", "views[1].frame"},
      {R"("flags": [)", R"("flags": [7, )", "flags[0]"},
  };
  for (const Case& k : cases) {
    std::string text = goodContent();
    auto at = text.find(k.from);
    // Stops when an edit of goodContent has removed the searched text; replace would otherwise
    // throw on a position of npos.
    ASSERT_NE(at, std::string::npos) << k.from;
    text.replace(at, k.from.size(), k.to);
    ContentReadResult r = readText(text);
    ASSERT_FALSE(r.ok()) << k.to;
    bool found = false;
    // An edit may raise more than one error, so a match in any of them counts.
    for (const std::string& e : r.errors) found = found || e.find(k.expect) != std::string::npos;
    EXPECT_TRUE(found) << k.expect << " not in: " << r.errors.front();
  }
}

TEST(ContentCheckTest, FindsNamesThatOneTableGivesAnother) {
  struct Case {
    std::string from, to, expect;
  };
  // Most of these edits read well and fail only against another table: "i3" names no item because
  // only 1 and 2 exist. Frame 22 clashes with the view main1, while 21 clashes with the game
  // screen, so views and screens share one set of frames. The last edit closes a short names
  // object and hangs the old one on the key "x", which the reader itself refuses.
  const Case cases[] = {
      {R"("back": "main1")", R"("back": "main9")", "unknown view \"main9\""},
      {R"("back": "main1")", R"("back": "iner1")", "leads to an inner view"},
      {R"("until": ["box_open"])", R"("until": ["box_opened"])", "unknown flag \"box_opened\""},
      {R"("startLabel": "main1")", R"("startLabel": "iner1")", "profile.startLabel"},
      {R"("item": 2, "view": "iner1")", R"("item": 2, "view": "zoom1")", "not an inner view"},
      {R"("items": ["i1"])", R"("items": ["i3"])", "unknown item \"i3\""},
      {R"("frame": 23)", R"("frame": 22)", "used twice"},
      {R"("frame": 30)", R"("frame": 21)", "used twice"},
      {R"("key_taken", )", R"("key_taken", "saved", )", "save key of the engine"},
      {R"("label": "zoom1")", R"("label": "cong")", "label of a screen"},
      {R"({"n": 2, "names": )", R"({"n": 2, "names": {"english": "Box"}, "x": )", "unknown key"},
  };
  for (const Case& k : cases) {
    std::string text = goodContent();
    // The first occurrence is the one replaced. `"key_taken", ` with its comma matches in the
    // flags list and not in entryFlags, where a bracket follows.
    auto at = text.find(k.from);
    ASSERT_NE(at, std::string::npos) << k.from;
    text.replace(at, k.from.size(), k.to);
    ContentReadResult r = readText(text);
    std::vector<std::string> errors = r.errors;
    // The cross-check needs content that was read completely; after a failed read the reader's own
    // errors are searched instead.
    if (r.ok()) errors = checkContent(r.content);
    bool found = false;
    for (const std::string& e : errors) found = found || e.find(k.expect) != std::string::npos;
    EXPECT_TRUE(found) << k.expect << (errors.empty() ? " (no error)" : " not in: " + errors.front());
  }
}

TEST(ContentCheckTest, AnItemNeedsANameInEveryLanguage) {
  std::string text = goodContent();
  std::string full = names("Box");
  // The text of names("Box") occurs once, as item 1 is called "Key". The unknown language passes
  // the reader and is reported by the checker, so with 20 languages and only English given the
  // count is 19 + 1.
  text.replace(text.find(full), full.size(), R"({"english": "Box", "klingon": "x"})");
  ContentReadResult r = readText(text);
  ASSERT_TRUE(r.ok());
  auto errors = checkContent(r.content);
  EXPECT_EQ(errors.size(), 20u);  // 19 missing languages and one unknown
}

// Rows are tried from the top. "bzoom3" also contains "zoom", but its own row stands earlier and
// makes it do nothing. A row with a label leads to that label, so "bzoom1" gives "zoom1"; a row
// without one leads to the pressed name itself, so "zoom17" gives "zoom17".
TEST(NavigationTableTest, FirstMatchingRowActs) {
  std::vector<NavRow> t = {
      {{"downbtn"}, "", NavAction::Back, "", NavSound::After},
      {{"bzoom3"}, "", NavAction::Nothing, "", NavSound::None},
      {{"bzoom1"}, "", NavAction::Show, "zoom1", NavSound::None},
      {{}, "zoom", NavAction::Show, "", NavSound::After},
  };
  EXPECT_EQ(findNavRow(t, "downbtn")->action, NavAction::Back);
  EXPECT_EQ(findNavRow(t, "bzoom3")->action, NavAction::Nothing);
  EXPECT_EQ(navTarget(*findNavRow(t, "bzoom1"), "bzoom1"), "zoom1");
  EXPECT_EQ(navTarget(*findNavRow(t, "zoom17"), "zoom17"), "zoom17");
  EXPECT_EQ(navTarget(*findNavRow(t, "xzoomy"), "xzoomy"), "xzoomy");
  // The first three rows have an empty `contains`, which must match nothing; taken as a substring
  // it would be found in every name.
  EXPECT_EQ(findNavRow(t, "oc"), nullptr);
  EXPECT_EQ(findNavRow(t, ""), nullptr);
}

}  // namespace
}  // namespace vr::engine

namespace vr::engine {
namespace {

// Games 1 and 2's navigation-name tables as content data.
std::vector<NavRow> navigationOf(const std::string& rows) {
  std::string error;
  // Wraps the rows in a bare profile with no views. Only readContent runs, so the labels in the
  // rows need not exist as views.
  auto v = parseJsonValue(R"({"profile": {"game": 1, "startLabel": "main1",
      "screens": {"start": 1, "inst": 11, "game": 21, "cong": 91}, "navigation": )" + rows +
                              R"(}, "flags": [], "views": [], "items": []})",
                          &error);
  ContentReadResult r = readContent(*v);
  EXPECT_TRUE(r.ok()) << r.errors.front();
  return r.content.profile.navigation;
}

TEST(NavigationTableTest, TheTablesOfGamesOneAndTwoDispatchAsTheirGamesDo) {
  // The exact rows for "bzoom3", "bzoom1" and the like must stay above the `contains` row, which
  // would otherwise take them all and play its sound.
  auto game1 = navigationOf(R"([
    {"names": ["downbtn"], "action": "back", "sound": "after"},
    {"names": ["closeBtn"], "action": "closeInner"},
    {"names": ["clstn"], "action": "returnLast", "sound": "before"},
    {"names": ["main", "main1", "main2", "main3", "main4"], "action": "show", "sound": "before"},
    {"names": ["bmain2"], "action": "show", "label": "main2", "sound": "before"},
    {"names": ["bmain4"], "action": "show", "label": "main4", "sound": "before"},
    {"names": ["bmain3"], "action": "show", "label": "main3", "sound": "before"},
    {"names": ["bzoom3"], "action": "nothing"},
    {"names": ["bzoom1"], "action": "show", "label": "zoom1"},
    {"names": ["bzoom32"], "action": "show", "label": "zoom32", "sound": "before"},
    {"names": ["bzoom9"], "action": "show", "label": "zoom9", "sound": "before"},
    {"names": ["dmain3"], "action": "show", "label": "main3", "sound": "before"},
    {"names": ["main6", "iner2"], "action": "show"},
    {"contains": "zoom", "action": "show", "sound": "after"}])");
  // There is no row for "bzoom1" here, so it falls through to the last row and leads to "bzoom1",
  // where the first table sends it to "zoom1". Names are compared whole: "closeBtn1" gets its own
  // row although "closeBtn" stands before it.
  auto game2 = navigationOf(R"([
    {"names": ["downbtn"], "action": "back", "sound": "before"},
    {"names": ["closeBtn"], "action": "returnLast", "sound": "before"},
    {"names": ["closeBtn1"], "action": "closeInner"},
    {"names": ["main1"], "action": "show", "sound": "before"},
    {"names": ["main2", "bmain2"], "action": "show", "label": "main2", "sound": "before"},
    {"names": ["main3", "bmain3"], "action": "show", "label": "main3", "sound": "before"},
    {"names": ["main4", "bmain4"], "action": "show", "label": "main4", "sound": "before"},
    {"names": ["iner8"], "action": "show", "sound": "before"},
    {"contains": "zoom", "action": "show", "sound": "after"}])");
  struct Case {
    const std::vector<NavRow>* table;
    const char* name;
    NavAction action;
    const char* target;
    NavSound sound;
  };
  const Case cases[] = {
      {&game1, "bzoom3", NavAction::Nothing, "", NavSound::None},
      {&game1, "bzoom1", NavAction::Show, "zoom1", NavSound::None},
      {&game1, "zoom17", NavAction::Show, "zoom17", NavSound::After},
      {&game1, "bmain4", NavAction::Show, "main4", NavSound::Before},
      {&game1, "iner2", NavAction::Show, "iner2", NavSound::None},
      {&game1, "downbtn", NavAction::Back, "", NavSound::After},
      {&game1, "clstn", NavAction::ReturnLast, "", NavSound::Before},
      {&game2, "downbtn", NavAction::Back, "", NavSound::Before},
      {&game2, "closeBtn", NavAction::ReturnLast, "", NavSound::Before},
      {&game2, "closeBtn1", NavAction::CloseInner, "", NavSound::None},
      {&game2, "bmain3", NavAction::Show, "main3", NavSound::Before},
      {&game2, "bzoom1", NavAction::Show, "bzoom1", NavSound::After},
  };
  for (const Case& c : cases) {
    const NavRow* row = findNavRow(*c.table, c.name);
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(row->action, c.action) << c.name;
    EXPECT_EQ(row->sound, c.sound) << c.name;
    // The other actions take no target from the row's name, so their cases hold an empty string
    // that is not compared.
    if (c.action == NavAction::Show) {
      EXPECT_EQ(navTarget(*row, c.name), c.target) << c.name;
    }
  }
  // A name that only the other table lists gives null, not a default action.
  EXPECT_EQ(findNavRow(game2, "clstn"), nullptr);
}

}  // namespace
}  // namespace vr::engine
