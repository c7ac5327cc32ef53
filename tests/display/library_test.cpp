/*
 * Feeds small JSON symbol libraries to loadLibrary and checks both the refusals and the objects
 * that sound libraries create. Sound JSON mostly goes through libraryOf, which turns load errors
 * into test failures; broken JSON mostly goes through expectRefused, which looks for a phrase in
 * the joined errors. Instances are then made with create or createClip, and some are put on a
 * World's stage so that their frames and scripts run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/string_table.h"
#include "tests/display/fixtures.h"

namespace vr {
namespace {

using testing::libraryOf;
using testing::World;

// Supplies the opening of the outer object and of "symbols" and closes both, so callers pass only
// name and definition pairs, separated by commas.
std::string wrap(const std::string& symbols) { return R"({"symbols": {)" + symbols + "}}"; }

// Loads `json` expecting it to be refused with an error containing `needle`.
void expectRefused(const std::string& json, const std::string& needle, const ClassRegistry* registry = nullptr) {
  LibraryOptions o;
  o.registry = registry;
  LibraryLoad load = loadLibrary(json, o);
  EXPECT_FALSE(load.ok());
  // The messages are joined so that the needle may sit in any of them; neither the number of
  // errors nor their order is fixed by these tests.
  std::string all;
  for (const std::string& e : load.errors) all += e + "\n";
  EXPECT_NE(all.find(needle), std::string::npos) << "errors were:\n" << all;
}

// A 4 by 4 shape for other symbols to place. It ends without a comma, so text appended to it has
// to begin with one.
const std::string kDot = R"("Dot": {"kind": "shape", "art": [{"kind": "rect", "box": [0, 0, 4, 4]}]})";

TEST(Library, MalformedOrUnsoundLibrariesAreRefusedWithTheirFault) {
  struct Case {
    std::string json, needle;
  };
  // Knows no class at all, so the symbol that names GhostMc is refused; the other cases name no
  // class and do not depend on it.
  ClassRegistry empty;
  // Each case pairs a library with a fragment of the error it must cause. Frames count from 1 and
  // must fit the clip: with 3 frames, 2..5 runs past the end and 0 falls before the start. Four
  // Base64 characters decode to 3 bytes, while a 2 by 1 bitmap needs 2 * 1 * 4 = 8. Cycles are
  // tried both through a second symbol and with a symbol that holds itself.
  const std::vector<Case> cases = {
      {"{", "not valid JSON"},
      {"[]", "\"symbols\""},
      {wrap(R"("A": {"kind": "clip", "children": [{"symbol": "Nope"}]})"), "unknown symbol \"Nope\""},
      {wrap(kDot + R"(, "A": {"kind": "clip", "frames": 3, "children": [{"symbol": "Dot", "frames": [2, 5]}]})"),
       "frames 2..5 lie outside 1..3"},
      {wrap(kDot + R"(, "A": {"kind": "clip", "frames": 3, "children": [{"symbol": "Dot", "frames": 0}]})"),
       "lie outside"},
      {wrap(R"("A": {"kind": "clip", "frames": 3, "labels": {"a": 4}})"), "outside 1..3"},
      {wrap(R"("A": {"kind": "clip", "children": [{"symbol": "B"}]}, "B": {"kind": "clip", "children": [{"symbol": "A"}]})"),
       "places itself"},
      {wrap(R"("A": {"kind": "clip", "children": [{"symbol": "A"}]})"), "places itself: A > A"},
      {wrap(R"("A": {"kind": "clip", "frmaes": 3})"), "unknown field \"frmaes\""},
      {wrap(R"("A": {"kind": "sprite"})"), "unknown kind"},
      {wrap(R"("A": {"kind": "clip", "frames": 0})"), "\"frames\" must be a whole number"},
      {wrap(R"("A": {"kind": "clip", "frames": 99999999})"), "\"frames\" must be a whole number"},
      {wrap(R"("A": {"kind": "clip", "class": "GhostMc"})"), "class \"GhostMc\" is not known"},
      {wrap(R"("A": {"kind": "shape", "art": [{"kind": "blob"}]})"), "art:"},
      {wrap(R"("B": {"kind": "bitmap", "width": 2, "height": 1, "argb": "AAAA"})"), "holds 3 bytes, not 8"},
      {wrap(R"("B": {"kind": "bitmap", "width": 1, "height": 1, "argb": "!!!!"})"), "not Base64"},
      {wrap(R"("B": {"kind": "bitmap", "width": 5000, "height": 1, "argb": ""})"), "\"width\""},
      {wrap(kDot + R"(, "A": {"kind": "clip", "children": [{"symbol": "Dot", "params": [1]}]})"), "\"params\""},
      {wrap(kDot + R"(, "A": {"kind": "clip", "frames": 5, "children": [{"symbol": "Dot", "keys": [{"frame": 3}, {"frame": 2}]}]})"),
       "frame order"},
      {wrap(R"("T": {"kind": "text", "box": [0, 0, -1, 5]})"), "negative size"},
      {wrap(R"("L": {"kind": "languageText", "style": {"size": 12}})"), "\"key\""},
      {wrap(R"("S": {"kind": "scrollbar", "height": 10, "thumbHeight": 20})"), "thumb no taller"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Every case fails at the same lines inside expectRefused, so the trace adds the case's
    // position, counted from 1, and its JSON.
    SCOPED_TRACE("case " + std::to_string(i + 1) + ": " + cases[i].json);
    expectRefused(cases[i].json, cases[i].needle, &empty);
  }
}

TEST(Library, LimitsHold) {
  LibraryOptions o;
  // Dot, A and B make three symbols, one more than allowed.
  o.limits.maxSymbols = 2;
  EXPECT_FALSE(loadLibrary(wrap(kDot + R"(, "A": {"kind": "clip"}, "B": {"kind": "clip"})"), o).ok());
  LibraryOptions deep;
  // A holds B and B holds Dot, which is three levels against a limit of 2; the message gives the
  // depth found, not the limit.
  deep.limits.maxNestingDepth = 2;
  LibraryLoad load = loadLibrary(
      wrap(kDot + R"(, "A": {"kind": "clip", "children": [{"symbol": "B"}]}, "B": {"kind": "clip", "children": [{"symbol": "Dot"}]})"),
      deep);
  // This must be an ASSERT: a load that passed may have no errors, and indexing an empty vector is
  // undefined behaviour.
  ASSERT_FALSE(load.ok());
  EXPECT_NE(load.errors[0].find("nest 3 deep"), std::string::npos);
  LibraryOptions small;
  // The opening text that wrap adds is already 13 characters long, so even the smallest wrapped
  // library goes over 10 bytes.
  small.limits.maxJsonBytes = 10;
  EXPECT_FALSE(loadLibrary(wrap(kDot), small).ok());
}

TEST(Library, ListsTheClassesItNeedsSoAPackageCanBeRefusedUpFront) {
  LibraryOptions o;
  // With this off, a class that nobody has registered does not fail the load; it is reported later
  // by missingClasses or by create.
  o.requireClasses = false;
  LibraryLoad load = loadLibrary(
      wrap(R"("A": {"kind": "clip", "class": "PickupMc"}, "B": {"kind": "clip", "class": "GameMc_1"},
              "C": {"kind": "clip", "class": "PickupMc"})"),
      o);
  ASSERT_TRUE(load.ok());
  // PickupMc is named by both A and C but listed once, and the names come in alphabetical order
  // rather than in the order of the symbols.
  EXPECT_EQ(load.library->classNames(), (std::vector<std::string>{"GameMc_1", "PickupMc"}));
  ClassRegistry reg;
  reg.add<MovieClip>("PickupMc");
  EXPECT_EQ(load.library->missingClasses(&reg), (std::vector<std::string>{"GameMc_1"}));
  std::string error;
  // The gap tolerated at load time shows here: create returns null and names the missing class in
  // the error text. An unknown symbol is reported the same way, with its own message.
  EXPECT_FALSE(load.library->create("B", &error));
  EXPECT_NE(error.find("GameMc_1"), std::string::npos);
  EXPECT_FALSE(load.library->create("Z", &error));
  EXPECT_NE(error.find("no symbol \"Z\""), std::string::npos);
}

// A global, because the library constructs Probe itself and init() may run before the test holds
// the instance. The test clears it before creating anything.
std::string g_seen;

// A class that reports what it has when init() runs, and adds a frame script there.
class Probe : public MovieClip {
 public:
  void init() override {
    g_seen = "frames=" + std::to_string(totalFrames()) + " item=" + params().get("item").toString() +
             " children=" + std::to_string(numChildren());
    // Registered from init(), so it is in place before frame 1 runs. It appends to what init()
    // wrote, which makes the order of the two visible in one string.
    addFrameScript(1, [this] { g_seen += " script:" + std::to_string(numChildren()); });
  }
};

TEST(Library, AClassGetsItsTimelineAndParametersBeforeFrameOne) {
  ClassRegistry reg;
  reg.add<Probe>("PickupMc");
  auto lib = libraryOf(wrap(kDot + R"(,
      "Pickup": {"kind": "clip", "class": "PickupMc", "frames": 2, "children": [{"symbol": "Dot", "name": "oc"}]},
      "Room": {"kind": "clip", "children": [
        {"symbol": "Pickup", "name": "p1", "x": 5, "params": {"item": 7, "flag": "key_taken"}}]})"),
                       &reg);
  ASSERT_TRUE(lib);
  g_seen.clear();
  World world;
  auto room = lib->createClip("Room");
  ASSERT_TRUE(room);
  // Creating Room has already created the Pickup inside it and run its init(). The two frames and
  // item 7 were there by then, but the Dot on its timeline was not yet a child.
  EXPECT_EQ(g_seen, "frames=2 item=7 children=0");
  world.stage.addChild(room);
  // The frame script waits until the clip is on the stage. The Dot has been placed by the time it
  // runs, so it counts 1 child.
  EXPECT_EQ(g_seen, "frames=2 item=7 children=0 script:1");
  auto p1 = room->childClip("p1");
  ASSERT_TRUE(dynamic_cast<Probe*>(p1.get()));
  EXPECT_EQ(p1->x(), 5);
  EXPECT_EQ(p1->params().get("flag").toString(), "key_taken");
}

TEST(Library, EachInstanceOwnsItsParametersAndEachLoadItsObjects) {
  // Room places Box although Box is defined after it, so the order of symbols in the JSON does not
  // matter here.
  const std::string json = wrap(kDot + R"(,
      "Room": {"kind": "clip", "children": [
        {"symbol": "Box", "name": "a", "params": {"list": [1, 2]}},
        {"symbol": "Box", "name": "b", "params": {"list": [1, 2]}}]},
      "Box": {"kind": "clip"})");
  auto first = libraryOf(json);
  auto second = libraryOf(json);
  ASSERT_TRUE(first && second);
  auto r1 = first->createClip("Room");
  auto r2 = first->createClip("Room");
  auto r3 = second->createClip("Room");
  // Changes one list in place. The "a" of the second Room comes from the same placement data, so
  // if instances shared their parameters its list would grow to 3 as well.
  r1->childClip("a")->params().get("list").array().dense.push_back(3);
  EXPECT_EQ(r1->childClip("b")->params().get("list").array().dense.size(), 2u);
  EXPECT_EQ(r2->childClip("a")->params().get("list").array().dense.size(), 2u);
  EXPECT_NE(r1->childClip("a"), r2->childClip("a"));
  // An instance refers back to the library that made it, so two loads of the same JSON stay apart.
  EXPECT_EQ(r3->childClip("a")->library().get(), second.get());
}

TEST(Library, TextsBitmapsAndScrollbarsAreMadeFromTheirData) {
  auto lib = libraryOf(wrap(R"(
      "Code": {"kind": "text", "box": [0, 0, 120, 30], "text": {"text": "----", "size": 18, "bold": true},
               "input": true, "maxChars": 4, "restrict": "0123456789"},
      "Title": {"kind": "text", "box": [0, 0, 120, 30], "text": {"key": "continue"}},
      "Px": {"kind": "bitmap", "width": 2, "height": 1, "argb": "/wAA//8AAP8="},
      "Bar": {"kind": "scrollbar", "height": 300, "thumbHeight": 50})"));
  ASSERT_TRUE(lib);
  // create returns a general display object, so each result is cast to the type its "kind" should
  // give; a null means that another type was built.
  auto code = std::dynamic_pointer_cast<TextField>(lib->create("Code"));
  ASSERT_TRUE(code);
  EXPECT_TRUE(code->isInput());
  EXPECT_EQ(code->maxChars(), 4);
  EXPECT_EQ(code->text(), "----");
  EXPECT_TRUE(code->textStyle().bold);
  EXPECT_EQ(code->box(), (Rect{0, 0, 120, 30}));
  auto title = std::dynamic_pointer_cast<TextField>(lib->create("Title"));
  EXPECT_EQ(title->textStyle().key, "continue");
  // The symbol does not ask for input, and its field is made with the mouse turned off.
  EXPECT_FALSE(title->mouseEnabled());
  auto px = std::dynamic_pointer_cast<Bitmap>(lib->create("Px"));
  ASSERT_TRUE(px && px->bitmapData());
  // Two pixels at four bytes each use up the 8 bytes of data and come out as two packed 32-bit
  // values.
  EXPECT_EQ(px->bitmapData()->argb, (std::vector<std::uint32_t>{0xFF0000FF, 0xFF0000FF}));
  auto bar = std::dynamic_pointer_cast<Scrollbar>(lib->createClip("Bar"));
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->trackHeight(), 300);
}

TEST(Library, TranslatedTextClipsHaveOneFramePerLanguage) {
  StringTable strings;
  // loadJson returns an error text, which is empty on success.
  ASSERT_EQ(strings.loadJson(R"({"continue": {"english": "Continue", "polish": "Kontynuuj", "Chinesesimplified": "继续"}})"),
            "");
  auto lib = libraryOf(wrap(R"(
      "ContinueText": {"kind": "languageText", "key": "continue", "box": [0, 0, 200, 30], "style": {"size": 20}},
      "ContinueTile": {"kind": "languageText", "key": "continue", "box": [0, 0, 200, 30], "byTile": true})"),
                       nullptr, &strings);
  ASSERT_TRUE(lib);
  World world;
  auto text = lib->createClip("ContinueText");
  world.stage.addChild(text);
  EXPECT_EQ(text->totalFrames(), 20);
  // A playing clip would walk through the languages as time passes, so it has to stand still until
  // it is told which one to show.
  EXPECT_FALSE(text->isPlaying());
  // Looks the label up again on each call, so it reads the frame now shown and not a field kept
  // from an earlier one.
  auto shown = [](MovieClip& c) { return c.childText("label") ? c.childText("label")->text() : "(none)"; };
  EXPECT_EQ(shown(*text), "Continue");
  text->gotoAndStop("polish");
  EXPECT_EQ(text->currentFrame(), 11);
  EXPECT_EQ(shown(*text), "Kontynuuj");
  EXPECT_EQ(text->childText("label")->textStyle().size, 20);
  text->gotoAndStop("Chinesesimplified");
  EXPECT_EQ(shown(*text), "继续");
  // Each frame is laid out in its own language, so CJK frames get their own glyphs.
  EXPECT_EQ(text->childText("label")->textStyle().language, "Chinesesimplified");
  text->gotoAndStop("dutch");
  EXPECT_EQ(shown(*text), "Continue");  // no Dutch text: the English one
  EXPECT_EQ(text->labelFrame("dutch"), 20);

  // The byTile form carries no language labels, so its frames are reached by number: 18 shows the
  // simplified Chinese text.
  auto tile = lib->createClip("ContinueTile");
  EXPECT_TRUE(tile->timeline().labels.empty());
  tile->gotoAndStop(18);
  EXPECT_EQ(shown(*tile), "继续");
  EXPECT_EQ(tile->childText("label")->textStyle().language, "Chinesesimplified");
  tile->gotoAndStop("polish");  // no labels: stays
  EXPECT_EQ(tile->currentFrame(), 18);
}

TEST(Library, ALibraryBuiltByCodePlacingItselfCannotRunAway) {
  // Built through addClip, so none of the checks made by loadLibrary have run on it; validate() is
  // what reports the loop.
  auto lib = std::make_shared<SymbolLibrary>();
  vr::Timeline t;
  Placement p;
  p.symbol = "Loop";
  t.placements.push_back(p);
  lib->addClip("Loop", t);
  EXPECT_FALSE(lib->validate().empty());
  auto clip = lib->createClip("Loop");  // not validated: the nesting guard stops it
  ASSERT_TRUE(clip);
  // Follows the first child down until a clip has no children or a child is not a container.
  // Without the guard createClip would recurse without end and never get this far.
  int depth = 0;
  for (DisplayObjectContainer* c = clip.get(); c && c->numChildren() > 0; c = c->getChildAt(0)->asContainer()) ++depth;
  EXPECT_LE(depth, LibraryLimits{}.maxNestingDepth);
}

}  // namespace
}  // namespace vr
