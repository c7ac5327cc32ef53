/*
 * Exercises the JSON form of vector art in both directions: art built in code is written and read
 * back, hand-written JSON is read with its defaults, and bad input must be refused. The readers
 * return an empty string on success and otherwise a message that names the place of the fault, so
 * the tests compare the result with "" or search it for a fragment. everyKind() supplies the art
 * for the round trip and is also the target that failed parses must leave unchanged. Both uses
 * depend on the equality of VectorArt.
 */
#include "platform/graphics/art_json.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

namespace vr {
namespace {

// Each shape sets its own mix of fields to values unlike those of its neighbours, so that a
// dropped or swapped field makes the comparison after a round trip fail. A new shape kind, paint
// or field needs an entry here to be covered by it.
VectorArt everyKind() {
  VectorArt art;
  Shape rect;
  rect.kind = Shape::Kind::Rect;
  rect.box = {1.5, 2, 30, 40};
  rect.fill.kind = Paint::Kind::Solid;
  // The alpha byte 0x80 makes the colour compare unequal if the written form loses its alpha.
  rect.fill.color = Color::fromArgb(0x80336699);
  rect.stroke = Color::fromRgb(0x102030);
  rect.strokeWidth = 2.5;
  art.shapes.push_back(rect);

  Shape round;
  round.kind = Shape::Kind::RoundRect;
  round.box = {0, 0, 80, 30};
  round.radius = 6;
  round.fill.kind = Paint::Kind::Linear;
  round.fill.from = {0, 0};
  round.fill.to = {80, 0};
  // The middle stop sits off centre at 0.25 and is translucent, so a lost offset, order or alpha
  // shows up.
  round.fill.stops = {{0, Color::fromRgb(0x000000)}, {0.25, Color::fromArgb(0x40FFFFFF)}, {1, Color::fromRgb(0xFF00FF)}};
  art.shapes.push_back(round);

  Shape ellipse;
  ellipse.kind = Shape::Kind::Ellipse;
  // A negative origin is legal in a box; only lengths such as radius and strokeWidth are refused
  // below zero.
  ellipse.box = {-10, -10, 20, 20};
  ellipse.fill.kind = Paint::Kind::Radial;
  // The two circles differ in centre and radius, so mixing up the "from" and "to" ends cannot pass
  // unnoticed.
  ellipse.fill.from = {0, 0};
  ellipse.fill.to = {2, 3};
  ellipse.fill.fromRadius = 1;
  ellipse.fill.toRadius = 10;
  ellipse.fill.stops = {{0, Color::fromRgb(0xFFFFFF)}, {1, Color::fromRgb(0xFF0000)}};
  art.shapes.push_back(ellipse);

  Shape polygon;
  polygon.kind = Shape::Kind::Polygon;
  polygon.points = {{0, 0}, {40, 0}, {20, 30.125}};
  polygon.fill.kind = Paint::Kind::Solid;
  polygon.fill.color = Color::fromRgb(0x00FF00);
  art.shapes.push_back(polygon);

  Shape polyline;
  polyline.kind = Shape::Kind::Polyline;
  polyline.points = {{0, 0}, {10, 10}};
  polyline.stroke = Color::fromRgb(0xFF0000);
  polyline.strokeWidth = 3;
  art.shapes.push_back(polyline);

  // This text shape carries a key and leaves its text empty, while the next one does the reverse,
  // so each field is written and read without the other.
  Shape keyed;
  keyed.kind = Shape::Kind::Text;
  keyed.box = {0, 0, 200, 30};
  keyed.text.key = "continue";
  keyed.text.size = 18;
  keyed.text.bold = true;
  keyed.text.color = Color::fromRgb(0xFFFFFF);
  keyed.text.align = TextAlign::Center;
  art.shapes.push_back(keyed);

  Shape literal;
  literal.kind = Shape::Kind::Text;
  literal.box = {0, 40, 200, 60};
  // Cyrillic, Chinese and Arabic letters take several bytes each in UTF-8 and must survive writing
  // and parsing unchanged.
  literal.text.text = "4 7 1 — ключ, 鍵, مفتاح";
  literal.text.align = TextAlign::Right;
  literal.text.multiline = true;
  art.shapes.push_back(literal);
  return art;
}

TEST(ArtJson, EveryShapeKindAndPaintRoundTrips) {
  VectorArt art = everyKind();
  std::string written = writeArt(art);
  VectorArt back;
  ASSERT_EQ(parseArt(written, back), "") << written;
  EXPECT_EQ(back, art) << written;
  // Writing the parsed art again must give the very same text, so saving a file that was just
  // loaded does not alter it.
  EXPECT_EQ(writeArt(back), written);
  EXPECT_EQ(artFromJson(artToJson(art), back), "");
  EXPECT_EQ(back, art);
}

// Covers the "shapes" wrapper object, lower-case hex digits, a plain string in place of a text
// object, and "none" as a fill.
TEST(ArtJson, ReadsTheDocumentedShortForms) {
  VectorArt art;
  ASSERT_EQ(parseArt(R"({"shapes": [
      {"kind": "rect", "box": [0, 0, 10, 10], "fill": "#FF0000", "stroke": "#00ff00"},
      {"kind": "text", "text": "Hello"},
      {"kind": "ellipse", "fill": "none"}]})",
                     art),
            "");
  ASSERT_EQ(art.shapes.size(), 3u);
  EXPECT_EQ(art.shapes[0].fill.kind, Paint::Kind::Solid);
  EXPECT_EQ(art.shapes[0].fill.color, Color::fromRgb(0xFF0000));
  EXPECT_EQ(art.shapes[0].stroke, Color::fromRgb(0x00FF00));
  EXPECT_EQ(art.shapes[0].strokeWidth, 1) << "a stroke alone is one pixel wide";
  EXPECT_EQ(art.shapes[1].text.text, "Hello");
  // The size was not given in the JSON, so 16 is the default.
  EXPECT_EQ(art.shapes[1].text.size, 16);
  EXPECT_EQ(art.shapes[2].fill.kind, Paint::Kind::None);
  // A bare array is accepted without the wrapper, and an empty one replaces the three shapes
  // already in art instead of adding to them.
  ASSERT_EQ(parseArt("[]", art), "");
  EXPECT_TRUE(art.empty());
}

TEST(ArtJson, MalformedInputGivesAnErrorNamingTheFaultAndLeavesTheArt) {
  // The error is only a fragment to be found somewhere in the message. Paths count shapes from 0,
  // so the bad "star" in second place is reported as "shape 1.kind". The number 1e999 does not fit
  // a double and is therefore refused by the JSON parser, before any check of the box.
  struct Case {
    const char* json;
    const char* error;
  } cases[] = {
      {"", "not valid JSON"},
      {"[{\"kind\": \"rect\"", "not valid JSON"},
      {"42", "must be an array of shapes"},
      {R"({"shape": []})", "unknown field \"shape\""},
      {R"({})", "\"shapes\" is missing"},
      {R"([7])", "shape 0: must be an object"},
      {R"([{"box": [0, 0, 1, 1]}])", "shape 0: \"kind\" is missing"},
      {R"([{"kind": "rect"}, {"kind": "star"}])", "shape 1.kind: must be"},
      {R"([{"kind": 3}])", "shape 0.kind: must be"},
      {R"([{"kind": "rect", "box": [0, 0, 1]}])", "shape 0.box: must be [x, y, w, h]"},
      {R"([{"kind": "rect", "box": [0, 0, "1", 1]}])", "shape 0.box: must be a number"},
      {R"([{"kind": "rect", "box": [0, 0, 1e999, 1]}])", "not valid JSON"},
      {R"([{"kind": "rect", "strokwidth": 2}])", "shape 0: unknown field \"strokwidth\""},
      {R"([{"kind": "rect", "fill": "red"}])", "shape 0.fill: \"red\" is not a colour"},
      {R"([{"kind": "rect", "fill": "#12345"}])", "is not a colour"},
      {R"([{"kind": "rect", "fill": "#GG0000"}])", "is not a colour"},
      {R"([{"kind": "rect", "fill": 255}])", "shape 0.fill: must be a colour, a gradient object"},
      {R"([{"kind": "rect", "stroke": "#000000", "strokeWidth": -1}])", "shape 0.strokeWidth: must not be negative"},
      {R"([{"kind": "roundRect", "radius": -3}])", "shape 0.radius: must not be negative"},
      {R"([{"kind": "polygon", "points": [[0, 0], [1]]}])", "shape 0.points[1]: must be [x, y]"},
      {R"([{"kind": "polygon", "points": {"x": 1}}])", "shape 0.points: must be"},
      {R"([{"kind": "rect", "fill": {"type": "conic", "from": [0, 0], "to": [1, 1], "stops": []}}])",
       "shape 0.fill.type: \"conic\""},
      {R"([{"kind": "rect", "fill": {"from": [0, 0], "to": [1, 1], "stops": []}}])", "needs \"type\""},
      {R"([{"kind": "rect", "fill": {"type": "linear", "to": [1, 1], "stops": []}}])", "needs \"from\" and \"to\""},
      {R"([{"kind": "rect", "fill": {"type": "linear", "from": [0, 0], "to": [1, 1]}}])", "needs \"stops\""},
      {R"([{"kind": "rect", "fill": {"type": "linear", "from": [0, 0], "to": [1, 1], "stops": [[2, "#000000"]]}}])",
       "shape 0.fill.stops[0]: the offset must be from 0 to 1"},
      {R"([{"kind": "rect", "fill": {"type": "linear", "from": [0, 0], "to": [1, 1], "toRadius": 3, "stops": []}}])",
       "a linear gradient has no radii"},
      {R"([{"kind": "rect", "fill": {"type": "radial", "from": [0, 0], "to": [1, 1], "toRadius": -3, "stops": []}}])",
       "shape 0.fill.toRadius: must not be negative"},
      {R"([{"kind": "rect", "text": "x"}])", "only a text shape has a text"},
      {R"([{"kind": "text", "text": 5}])", "shape 0.text: must be an object or a string"},
      {R"([{"kind": "text", "text": {"key": 5}}])", "shape 0.text.key: must be a string"},
      {R"([{"kind": "text", "text": {"size": 0}}])", "shape 0.text.size: must be more than 0"},
      {R"([{"kind": "text", "text": {"size": 100000}}])", "shape 0.text.size: must be more than 0"},
      {R"([{"kind": "text", "text": {"bold": "yes"}}])", "shape 0.text.bold: must be true or false"},
      {R"([{"kind": "text", "text": {"align": "middle"}}])", "shape 0.text.align: must be"},
      {R"([{"kind": "text", "text": {"colour": "#000000"}}])", "unknown field \"colour\""},
  };
  // The art is filled once and shared by all rows, so a parse that stores some shapes before it
  // meets the fault is caught by the comparison in the loop.
  VectorArt art = everyKind();
  for (const Case& c : cases) {
    std::string error = parseArt(std::string_view(c.json), art);
    EXPECT_NE(error.find(c.error), std::string::npos) << c.json << "\n gave: " << error;
    EXPECT_EQ(art, everyKind()) << c.json;
  }
}

// JSON text has no way to write infinity, so this check can only be reached with a JSON value
// assembled in code.
TEST(ArtJson, ValuesBuiltInCodeAreCheckedToo) {
  nlohmann::json j = nlohmann::json::array();
  j.push_back({{"kind", "rect"}, {"box", {0, 0, std::numeric_limits<double>::infinity(), 1}}});
  VectorArt art;
  EXPECT_NE(artFromJson(j, art).find("shape 0.box: must be a finite number"), std::string::npos);
}

TEST(ArtJson, ATextStyleReadsAndWritesOnItsOwn) {
  TextSpec style;
  style.size = 22;
  style.bold = true;
  style.align = TextAlign::Right;
  style.color = Color::fromArgb(0xC0102030);
  TextSpec back;
  ASSERT_EQ(textFromJson(textToJson(style), back), "");
  EXPECT_EQ(back, style);
  // The third argument is the path put in front of the field name, which lets a caller outside
  // shape art name its own place in the message.
  EXPECT_EQ(textFromJson(nlohmann::json{{"size", -1}}, back, "symbol Caption.style"),
            "symbol Caption.style.size: must be more than 0 and at most 1000");
  // The failed read of size -1 leaves the style from the earlier successful read.
  EXPECT_EQ(back, style);
}

TEST(ArtJson, DeepOrHugeInputDoesNotCrash) {
  VectorArt art;
  EXPECT_NE(parseArt(std::string(100000, '['), art), "");
  // With its brackets closed this is well-formed JSON, so the refusal cannot rest on a syntax
  // error alone.
  EXPECT_NE(parseArt(std::string(100000, '[') + std::string(100000, ']'), art), "");
  // Here the nesting sits inside the "text" value of a valid shape, past the checks made on the
  // outer array.
  EXPECT_NE(parseArt("[{\"kind\": \"text\", \"text\": " + std::string(50000, '[') + std::string(50000, ']') + "}]", art), "");
  std::string many = "[";
  // The comma goes before each item but the first, since JSON allows none after the last.
  for (int i = 0; i < 20000; ++i) many += std::string(i ? "," : "") + R"({"kind":"rect","box":[0,0,1,1]})";
  many += "]";
  EXPECT_EQ(parseArt(many, art), "");
  EXPECT_EQ(art.shapes.size(), 20000u);
}

}  // namespace
}  // namespace vr
