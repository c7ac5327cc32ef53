// Package bodies and symbol libraries are read by a fast parser first and, where it
// refuses a text, by the parser that reads the content afterwards. These tests hold
// the two readings to one outcome: what is accepted, what is refused and with which
// faults, and what is built.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/display/symbol_library.h"
#include "platform/graphics/art_json.h"
#include "platform/package/package_file.h"

namespace vr {
namespace {

using testing::HasSubstr;

// The UTF-8 byte order mark. One at the start of a text is accepted; a second one is refused.
const std::string kBom = "\xEF\xBB\xBF";

// Everything around the value is a sound package body with both required members, so when the body
// is refused, the value under "v" is the reason.
std::string bodyWith(const std::string& value) { return R"({"symbols": {}, "content": {"v": )" + value + "}}"; }

// The rows are texts on which JSON parsers tend to differ: numbers at the edge of their range,
// surrogates, malformed UTF-8 and loose syntax. Note the pair 1e-400, which rounds to zero and is
// accepted, and 1e999, which has no finite double and is refused.
TEST(PackageBodyCheck, AgreesWithTheContentParserOnEdgeCases) {
  struct Case {
    const char* name;
    std::string body;
    bool accepted;
  } cases[] = {
      {"byte order mark", kBom + bodyWith("1"), true},
      {"integer wider than 64 bits", bodyWith("123456789012345678901234567890"), true},
      {"largest unsigned integer", bodyWith("18446744073709551615"), true},
      {"number that rounds to zero", bodyWith("1e-400"), true},
      {"negative zero", bodyWith("-0"), true},
      {"surrogate pair escape", bodyWith(R"("\ud83d\ude00")"), true},
      {"escaped NUL", bodyWith(R"("\u0000")"), true},
      {"repeated key", bodyWith(R"({"a": 1, "a": 2})"), true},
      {"number beyond a double", bodyWith("1e999"), false},
      {"lone high surrogate", bodyWith(R"("\ud800")"), false},
      {"lone low surrogate", bodyWith(R"("\udc00")"), false},
      {"surrogate in UTF-8", bodyWith("\"\xED\xA0\x80\""), false},
      {"overlong UTF-8", bodyWith("\"\xC0\xAF\""), false},
      {"code point past U+10FFFF", bodyWith("\"\xF4\x90\x80\x80\""), false},
      {"raw control character", bodyWith("\"a\x01\""), false},
      {"trailing comma", bodyWith("[1,]"), false},
      {"leading zero", bodyWith("01"), false},
      {"bare decimal point", bodyWith("1."), false},
      {"cut-off literal", bodyWith("tru"), false},
      {"two byte order marks", kBom + kBom + bodyWith("1"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The expected column is first held against the content parser itself. A row that misjudges
    // the JSON rules therefore stops the test here, and is not mistaken for a disagreement of
    // checkPackageBody, whose empty result means acceptance.
    ASSERT_EQ(nlohmann::json::accept(c.body), c.accepted) << "the case itself is wrong";
    std::string verdict = package::checkPackageBody(c.body);
    if (c.accepted) {
      EXPECT_EQ(verdict, "");
    } else {
      // The refusal keeps the content parser's own account of where the text fails.
      EXPECT_THAT(verdict, HasSubstr("is not valid JSON (at byte "));
    }
  }
}

TEST(PackageBodyCheck, NestingLimitIsExact) {
  // The depth has to be at least 2, since the subtraction is unsigned and would wrap round. For a
  // depth of 256 the value is 254 nested arrays, which together with the two outer objects reach
  // the limit exactly.
  auto nested = [](std::size_t depth) {  // the body and "content" are two levels
    return R"({"symbols": {}, "content": {"a": )" + std::string(depth - 2, '[') + std::string(depth - 2, ']') + "}}";
  };
  EXPECT_EQ(package::checkPackageBody(nested(package::kMaxBodyDepth)), "");
  EXPECT_THAT(package::checkPackageBody(nested(package::kMaxBodyDepth + 1)), HasSubstr("nested deeper than 256 levels"));
}

// An early "symbols" of the wrong type does no harm when a good one follows, and a good one does
// not help when a wrong one follows. The last text starts with a byte order mark, which puts the
// same rule to the second parser.
TEST(PackageBodyCheck, ARepeatedMemberCountsByItsLastValue) {
  EXPECT_EQ(package::checkPackageBody(R"({"symbols": 1, "content": {}, "symbols": {}})"), "");
  EXPECT_THAT(package::checkPackageBody(R"({"symbols": {}, "content": {}, "symbols": []})"),
              HasSubstr("no \"symbols\" object"));
  EXPECT_THAT(package::checkPackageBody(kBom + R"({"symbols": {}, "content": {}, "content": 2})"),
              HasSubstr("no \"content\" object"));
}

// Loads `text` as it stands and behind a byte order mark, which only the second parser
// reads, so that both readings are exercised.
struct BothReadings {
  // The two members differ in their parser only when the first parser accepts the text. A text it
  // refuses is read by the second parser in both, and comparing them then proves little.
  LibraryLoad fast, whole;
  BothReadings(const std::string& text, const LibraryOptions& options)
      : fast(loadLibrary(text, options)), whole(loadLibrary(kBom + text, options)) {}
};

// Switches off the class requirement and leaves the other options at their defaults, so a test
// sets only what it is about.
LibraryOptions noClasses() {
  LibraryOptions o;
  o.requireClasses = false;
  return o;
}

// One library with a clip, shapes, a bitmap and a text, so that a single load passes through many
// of the readers. "Dot" is given twice with different art to show which one wins, and the params
// mix number kinds, escapes and nested values.
const std::string kLibrary = R"({"symbols": {
  "Room": {"kind": "clip", "frames": 4, "labels": {"open": 1, "shut": 3},
           "children": [{"symbol": "Dot", "name": "d", "frames": [1, 2], "x": 1.5, "y": -2,
                         "keys": [{"frame": 1, "x": 0}, {"frame": 2, "x": 9, "tween": true}],
                         "params": {"n": 5, "m": -3, "top": 18446744073709551615, "f": 0.25,
                                    "s": "\u00e9t\u00e9", "list": [true, null, {"k": "v"}]}}]},
  "Dot": {"kind": "shape", "art": [{"kind": "rect", "box": [0, 0, 4, 4], "fill": "#FF0000"}]},
  "Dot": {"kind": "shape", "art": [{"kind": "ellipse", "box": [0, 0, 6, 6]}, {"kind": "rect", "box": [1, 1, 2, 2]}]},
  "Icon": {"kind": "bitmap", "width": 1, "height": 1, "argb": "/wABAg=="},
  "Caption": {"kind": "text", "box": [0, 0, 100, 20], "text": {"text": "Hello", "size": 12}}
}, "content": {"views": []}})";

TEST(LibraryReading, BothReadingsBuildTheSameLibrary) {
  LibraryOptions options = noClasses();
  // The text has a "content" member beside "symbols", which would otherwise be reported as an
  // unknown field.
  options.allowOtherMembers = true;
  BothReadings r(kLibrary, options);
  ASSERT_TRUE(r.fast.ok()) << testing::PrintToString(r.fast.errors);
  ASSERT_TRUE(r.whole.ok()) << testing::PrintToString(r.whole.errors);
  // Names come out sorted and once each, although the text gives Room first and Dot twice.
  EXPECT_EQ(r.fast.library->names(), (std::vector<std::string>{"Caption", "Dot", "Icon", "Room"}));
  EXPECT_EQ(r.whole.library->names(), r.fast.library->names());
  for (const LibraryLoad* load : {&r.fast, &r.whole}) {
    const SymbolLibrary& lib = *load->library;
    // A symbol given twice is the last one given.
    ASSERT_EQ(lib.find("Dot")->art.shapes.size(), 2u);
    EXPECT_EQ(lib.find("Dot")->art.shapes[0].kind, Shape::Kind::Ellipse);
    EXPECT_EQ(lib.find("Icon")->bitmap->argb, (std::vector<std::uint32_t>{0xFF000102u}));
    EXPECT_EQ(lib.find("Caption")->text.text, "Hello");
    const Timeline& t = *lib.find("Room")->timeline;
    EXPECT_EQ(t.totalFrames, 4);
    ASSERT_EQ(t.labels.size(), 2u);
    EXPECT_EQ(t.labels[1].name, "shut");
    ASSERT_EQ(t.placements.size(), 1u);
    const Placement& p = t.placements[0];
    EXPECT_EQ(p.lastFrame, 2);
    EXPECT_EQ(p.x, 1.5);
    EXPECT_EQ(p.y, -2);
    ASSERT_EQ(p.keys.size(), 2u);
    EXPECT_TRUE(p.keys[1].tween);
    const Value& params = p.params;
    EXPECT_TRUE(params.get("n").isInteger());
    EXPECT_EQ(params.get("n").toInt(), 5);
    EXPECT_EQ(params.get("m").toInt(), -3);
    EXPECT_TRUE(params.get("top").isDouble());  // past the largest signed integer
    EXPECT_EQ(params.get("f").toNumber(), 0.25);
    EXPECT_EQ(params.get("s").toString(), "\xC3\xA9t\xC3\xA9");
    ASSERT_TRUE(params.get("list").isArray());
    EXPECT_EQ(params.get("list").array().dense.at(2).get("k").toString(), "v");
  }
  // The checks above look at single keys of the params. This compares them whole between the two
  // loads, including the first two items of "list", which are not looked at above.
  EXPECT_TRUE(r.fast.library->find("Room")->timeline->placements[0].params.deepEquals(
      r.whole.library->find("Room")->timeline->placements[0].params));
}

// Faults follow names, not the text: first the unknown top-level fields, "another" before "extra",
// then the symbols, Alpha before Beta. The first Alpha has a bad kind of its own, but it is
// replaced by the second and adds no fault. Zed reads well and only names a symbol that does not
// exist, so four faults remain.
TEST(LibraryReading, FaultsAreTheSameAndListedByName) {
  const std::string text = R"({"symbols": {
    "Zed": {"kind": "clip", "children": [{"symbol": "Nowhere"}]},
    "Beta": {"kind": "clip", "frmaes": 2},
    "Alpha": {"kind": "sprite"},
    "Alpha": {"kind": "shape", "art": [{"kind": "blob"}]},
    "Ok": {"kind": "shape", "art": []}}, "extra": 1, "another": {}})";
  BothReadings r(text, noClasses());
  ASSERT_FALSE(r.fast.ok());
  EXPECT_EQ(r.fast.errors, r.whole.errors);
  ASSERT_EQ(r.fast.errors.size(), 4u) << testing::PrintToString(r.fast.errors);
  EXPECT_THAT(r.fast.errors[0], HasSubstr("unknown field \"another\""));
  EXPECT_THAT(r.fast.errors[1], HasSubstr("unknown field \"extra\""));
  EXPECT_THAT(r.fast.errors[2], HasSubstr("symbol \"Alpha\": art:"));  // the last "Alpha" counts
  EXPECT_THAT(r.fast.errors[3], HasSubstr("symbol \"Beta\": unknown field \"frmaes\""));
  // Reading faults come before soundness checks, which then do not run.
  for (const std::string& e : r.fast.errors) EXPECT_THAT(e, testing::Not(HasSubstr("Nowhere")));
}

// With a limit of 2, the members A, B, A are three entries but two names, and the library loads.
// A, B, C are three names and are refused, with the count in the message. Counting entries as they
// are met would break the first case.
TEST(LibraryReading, TheSymbolLimitCountsEachNameOnce) {
  LibraryOptions options = noClasses();
  options.limits.maxSymbols = 2;
  const std::string dot = R"({"kind": "shape", "art": []})";
  BothReadings twice(R"({"symbols": {"A": )" + dot + R"(, "B": )" + dot + R"(, "A": )" + dot + "}}", options);
  EXPECT_TRUE(twice.fast.ok());
  EXPECT_TRUE(twice.whole.ok());
  BothReadings three(R"({"symbols": {"A": )" + dot + R"(, "B": )" + dot + R"(, "C": )" + dot + "}}", options);
  EXPECT_EQ(three.fast.errors, std::vector<std::string>{"too many symbols: 3"});
  EXPECT_EQ(three.whole.errors, three.fast.errors);
}

TEST(LibraryReading, TextsTheFastParserRefusesAreJudgedByTheOther) {
  // Valid JSON the fast parser does not read: the library loads all the same.
  LibraryLoad wide = loadLibrary(
      R"({"symbols": {"A": {"kind": "clip", "children": [{"symbol": "A2", "params": {"big": 123456789012345678901234567890}}]},
                      "A2": {"kind": "clip"}}})",
      noClasses());
  ASSERT_TRUE(wide.ok()) << testing::PrintToString(wide.errors);
  // The 30 digits do not fit a 64-bit integer, so the value arrives as the nearest double. The
  // load must not fail just because the first parser gave up on the number.
  EXPECT_DOUBLE_EQ(wide.library->find("A")->timeline->placements[0].params.get("big").toNumber(), 1.2345678901234568e29);
  // Nesting deeper than the fast parser goes: read whole, and refused for its depth.
  std::string deep = std::string(600, '[') + std::string(600, ']');
  LibraryLoad tooDeep =
      loadLibrary(R"({"symbols": {"A": {"kind": "clip", "children": [{"symbol": "A", "params": {"x": )" + deep + "}}]}}}",
                  noClasses());
  ASSERT_FALSE(tooDeep.ok());
  EXPECT_THAT(tooDeep.errors[0], HasSubstr("parameters nest too deep"));
  // Invalid text, and a text that is valid but not a library.
  for (const std::string& bad : {std::string(""), std::string("{\"symbols\": {}"), kBom + "[]x", std::string("{\"symbols\": {\"a\": 1e999}}")})
    EXPECT_EQ(loadLibrary(bad, {}).errors, std::vector<std::string>{"the library is not valid JSON"}) << bad;
  // Three ways to be valid JSON and still no library: an array, an object without "symbols", and
  // an object whose last "symbols" is a number although an earlier one was good.
  for (const std::string& notLibrary : {std::string("[]"), kBom + "{}", std::string(R"({"symbols": {}, "symbols": 2})")})
    EXPECT_EQ(loadLibrary(notLibrary, {}).errors, std::vector<std::string>{"the library must be an object with \"symbols\""})
        << notLibrary;
}

}  // namespace

// Symbols and their art are read where they lie in the fast parser's document; each case
// must give the whole-document reading's verdict, faults and all.
TEST(LibraryReading, SymbolsReadInPlaceAgreeWithTheWholeReading) {
  // Each row becomes the symbol "T". Sound and faulty rows are mixed and none states its result,
  // because the whole-document reading supplies the verdict. A new row thus needs no expected
  // value, but a mistake that both readings share would pass; exact outcomes belong in tests that
  // name them.
  const char* const symbols[] = {
      // repeated fields: the last counts, at every level
      R"({"kind": "shape", "art": [{"kind": "rect", "fill": "#FF0000", "fill": 3}]})",
      R"({"kind": "shape", "art": [{"kind": "rect", "fill": 3, "fill": "#FF0000"}]})",
      R"({"kind": "shape", "kind": "clip", "frames": 2})",
      R"({"kind": "clip", "labels": {"a": 1, "b": 2, "a": "x"}})",
      R"({"kind": "clip", "labels": {"a": "x", "b": 2, "a": 3}})",
      // unknown fields: art names the first in name order, a symbol names each once
      R"({"kind": "shape", "art": [{"kind": "rect", "zeta": 1, "alpha": 2}]})",
      R"({"kind": "shape", "zeta": 1, "alpha": 2, "zeta": 3})",
      R"({"kind": "shape", "art": {"shapes": [], "extra": 1}})",
      R"({"kind": "shape", "art": {"other": []}})",
      // numbers: signed, unsigned past 64 signed bits, fractions, in whole-number fields
      R"({"kind": "clip", "frames": 18446744073709551615})",
      R"({"kind": "clip", "frames": 2.0})",
      R"({"kind": "clip", "frames": -0})",
      R"({"kind": "bitmap", "width": 1, "height": 18446744073709551615, "argb": "AAAAAA=="})",
      R"({"kind": "clip", "frames": 3, "children": [{"symbol": "S", "frames": [18446744073709551615, -5]}]})",
      R"({"kind": "clip", "children": [{"symbol": "S", "frames": [1, 2.5]}]})",
      R"({"kind": "clip", "children": [{"symbol": "S", "keys": [{"x": 1}, 3, {"frame": 1, "alpha": "no", "q": 0}]}]})",
      // art fields of every kind, sound and faulty
      R"({"kind": "shape", "art": [{"kind": "polygon", "points": [[0, 0], [1, 2], [3, 4]],
          "fill": {"type": "radial", "from": [0, 0], "to": [1, 1], "fromRadius": 0, "toRadius": 4,
                   "stops": [[0, "#ffffff"], [1, "#80aBcDeF"]]}, "stroke": "#000000", "strokeWidth": 2}]})",
      R"({"kind": "shape", "art": [{"kind": "polygon", "points": [[0, 0], [1, "2"]]}]})",
      R"({"kind": "shape", "art": [{"kind": "rect", "fill": {"type": "linear", "from": [0, 0], "to": [1, 1], "toRadius": 1, "stops": []}}]})",
      R"({"kind": "shape", "art": [{"kind": "rect", "fill": {"type": "linear", "from": [0, 0], "to": [1, 1], "stops": [[2, "#000000"]]}}]})",
      R"({"kind": "shape", "art": [{"kind": "rect", "box": [0, 0, 1]}]})",
      R"({"kind": "shape", "art": [{"kind": "rect", "stroke": "#12345G"}]})",
      R"({"kind": "shape", "art": [{"kind": "text", "text": {"key": "k", "size": 0}}]})",
      R"({"kind": "shape", "art": [{"kind": "text", "text": {"text": "t", "align": "middle"}}]})",
      R"({"kind": "shape", "art": [{"kind": "rect", "text": "t"}]})",
      R"({"kind": "text", "box": [0, 0, -1, 5], "text": "plain"})",
      R"({"kind": "text", "box": [0, 0, 1, "5"], "text": {"text": "t", "bold": 1}})",
      R"({"kind": "languageText", "key": "k", "style": {"size": 12, "multiline": true}, "byTile": true})",
      R"({"kind": "languageText", "style": {"key": "x"}})",
      R"({"kind": "scrollbar", "width": 20, "height": "tall"})",
      R"({"kind": "bitmap", "width": 1, "height": 1, "argb": 5})",
  };
  for (const char* symbol : symbols) {
    SCOPED_TRACE(symbol);
    // "S" is defined beside "T" so that the rows with children have a real symbol to name, and a
    // difference comes from the row's own fields.
    const std::string text = std::string(R"({"symbols": {"S": {"kind": "shape", "art": []}, "T": )") + symbol + "}}";
    BothReadings r(text, noClasses());
    EXPECT_EQ(r.fast.errors, r.whole.errors);
    // This has to be an assertion that stops the test: below, both libraries are dereferenced
    // after only the fast one is checked. For a faulty row the comparison of errors is all there
    // is to do.
    ASSERT_EQ(r.fast.ok(), r.whole.ok());
    if (!r.fast.ok()) continue;
    const Symbol& fast = *r.fast.library->find("T");
    const Symbol& whole = *r.whole.library->find("T");
    EXPECT_EQ(fast.kind, whole.kind);
    // Art and text are compared through their written form, which covers nested fills, strokes and
    // stops without a comparison for each field.
    EXPECT_EQ(writeArt(fast.art), writeArt(whole.art));
    EXPECT_EQ(textToJson(fast.text), textToJson(whole.text));
    EXPECT_EQ(fast.box, whole.box);
    if (fast.timeline) {
      EXPECT_EQ(fast.timeline->totalFrames, whole.timeline->totalFrames);
      // The loop indexes both lists by the length of the first, so unequal lengths must stop the
      // test here.
      ASSERT_EQ(fast.timeline->labels.size(), whole.timeline->labels.size());
      for (std::size_t i = 0; i < fast.timeline->labels.size(); ++i) {
        EXPECT_EQ(fast.timeline->labels[i].name, whole.timeline->labels[i].name);
        EXPECT_EQ(fast.timeline->labels[i].frame, whole.timeline->labels[i].frame);
      }
    }
  }
}

// States the outcome itself, since two readings that both kept the first value would still agree
// with each other. The first "fill" is 3, which is no paint: the load succeeds only if an
// overridden value is never judged. The box must likewise be 1, 2, 3, 4.
TEST(LibraryReading, InPlaceReadingKeepsTheLastOfARepeatedField) {
  LibraryLoad load = loadLibrary(R"({"symbols": {"T": {"kind": "shape",
      "art": [{"kind": "rect", "fill": 3, "fill": "#00FF00", "box": [0, 0, 1, 1], "box": [1, 2, 3, 4]}]}}})",
                                 noClasses());
  ASSERT_TRUE(load.ok()) << testing::PrintToString(load.errors);
  const Shape& s = load.library->find("T")->art.shapes.at(0);
  EXPECT_EQ(s.fill.kind, Paint::Kind::Solid);
  EXPECT_EQ(s.box, (Rect{1, 2, 3, 4}));
  LibraryLoad unknown = loadLibrary(
      R"({"symbols": {"T": {"kind": "shape", "art": [{"kind": "rect", "zeta": 1, "alpha": 2}]}}})", noClasses());
  // "zeta" stands first in the text, yet "alpha" is reported, and it is the only fault listed for
  // the shape.
  EXPECT_EQ(unknown.errors, std::vector<std::string>{"symbol \"T\": art: shape 0: unknown field \"alpha\""});
}

}  // namespace vr
