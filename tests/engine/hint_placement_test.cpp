// The package build places each open hint's bubble: beside its bulb where the view
// leaves room, else in the free place nearest it, clear of what acts and of the clues
// the view's source names, holding its text in every language; a view with no room
// fails the build.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/package/game_source.h"
#include "engine/package/hint_bubbles.h"
#include "engine/package/package_builder.h"
#include "engine/package/view_layout.h"
#include "platform/text/languages.h"

namespace vr::engine {
namespace {

// One close-up (frame 26) with one hint; `members` and `hint` are spliced in.
std::string game(const std::string& members, const std::string& hint = "always") {
  return R"(
game: 5
viewFrames: {zoom: 25}
flags: [done]
profile: {screens: {cong: 40}}
texts:
  title: {english: Test}
  hint1:
    english: "Set the wheel, then pull the lever beside the door."
    german: "Stell das Rad ein und zieh dann den Hebel neben der Tür."
    russian: "Установите колесо, затем потяните рычаг рядом с дверью."
views:
  zoom1:
    back: zoom1
    hints: {hint1: )" + hint + R"(}
    members:
)" + members;
}

struct Built {
  std::vector<std::string> errors;
  std::shared_ptr<SymbolLibrary> library;
};

Built build(const std::string& yaml) {
  Built out;
  GameSource src;
  src.addYaml(yaml, "game.yaml");
  nlohmann::ordered_json expanded = src.expand(out.errors);
  if (!out.errors.empty()) return out;
  std::ifstream in(VR_ENGINE_TEXTS);
  std::stringstream texts;
  texts << in.rdbuf();
  BuiltBody body = buildPackageBody({expanded.dump()}, texts.str());
  out.errors = body.errors;
  if (!body.ok()) return out;
  LibraryOptions options;
  options.requireClasses = false;
  options.allowOtherMembers = true;
  out.library = loadLibrary(body.body, options).library;
  return out;
}

Rect bubbleOf(const Built& b) {
  return ViewLayout(*b.library, *b.library->find("GameMc")).openBubble(26, "hint1");
}

// A member whose named part (its hit part, the whole look) takes the box.
std::string memberAt(const std::string& name, double x, double y, double w, double h) {
  std::ostringstream m;
  m << "      - {name: " << name << ", family: ItemUseMc, at: [" << x << ", " << y << "], stages: [{flag: done, rest: 2}],"
    << " look: {size: [" << w << ", " << h << "], states: {1: [{rect: [0, 0, " << w << ", " << h << "], fill: \"#888888\"}]}}}\n";
  return m.str();
}

TEST(HintPlacementTest, AnEmptyViewHasTheBubbleBesideItsBulb) {
  Built b = build(game(memberAt("far", 400, 400, 40, 40)));
  ASSERT_TRUE(b.errors.empty()) << b.errors.front();
  // The bubble's box, its outline included.
  Rect r = bubbleOf(b);
  EXPECT_NEAR(r.w, 300, 2);
  EXPECT_GE(r.y, kViewArea.y);
  EXPECT_LE(r.y, 60);
  EXPECT_GE(r.x, 47);  // right of the bulb (12 to 46)
  EXPECT_LE(r.x, 56);
}

TEST(HintPlacementTest, TheBubbleLeavesWhatActsAndTheNamedCluesClearAndHoldsItsText) {
  // A member beside the bulb takes the place the bubble would have; a clue takes the
  // next one below it.
  const std::string members = memberAt("B", 52, 45, 400, 80);
  Built moved = build(game(members));
  ASSERT_TRUE(moved.errors.empty()) << moved.errors.front();
  Rect r = bubbleOf(moved);
  EXPECT_FALSE(r.intersects({52, 45, 400, 80})) << r.x << ", " << r.y;

  const Rect clue{0, 90, 400, 120};
  Built clear = build(game(members, "{clues: [[0, 90, 400, 120]]}"));
  ASSERT_TRUE(clear.errors.empty()) << clear.errors.front();
  Rect c = bubbleOf(clear);
  EXPECT_FALSE(c.intersects(clue)) << c.x << ", " << c.y;
  EXPECT_FALSE(c.intersects({52, 45, 400, 80})) << c.x << ", " << c.y;
  EXPECT_NE(c, r);

  // Every language's text at its own size in the text box the bubble holds.
  HintBubbles bubbles;
  HintTexts texts = {{"english", "Set the wheel, then pull the lever beside the door."},
                     {"german", "Stell das Rad ein und zieh dann den Hebel neben der Tür."},
                     {"russian", "Установите колесо, затем потяните рычаг рядом с дверью."}};
  EXPECT_EQ(bubbles.firstMadeSmaller(texts, c.w, c.h), "");
}

TEST(HintPlacementTest, AViewWithNoRoomForTheBubbleFailsTheBuild) {
  // Everything but the bulb's corner, the play bar above the view included.
  Built b = build(game(memberAt("B", 60, 0, 640, 480) + memberAt("C", 0, 95, 60, 385)));
  ASSERT_FALSE(b.errors.empty());
  EXPECT_NE(b.errors.front().find("view \"zoom1\", hint \"hint1\": no place for the open bubble"), std::string::npos)
      << b.errors.front();
}

}  // namespace
}  // namespace vr::engine
