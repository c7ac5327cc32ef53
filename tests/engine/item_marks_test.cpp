// What tells the player about items, in the three shipped games as built: the mark on
// the slot of every item that opens its inner view when pressed, the pale outline of an
// item on offer until it is taken, and the item-name label, which stays on the stage
// and off the inner view's close cross wherever an item is dragged, with its text
// beside the item in every language.
#include <map>
#include <memory>

#include "engine/game/item_tip_placement.h"
#include "fixture_test_base.h"
#include "game_walk.h"
#include "platform/display/stage.h"
#include "platform/graphics/canvas.h"
#include "platform/text/languages.h"
#include "shipped_games.h"

namespace vr::engine::testing {
namespace {

const Rect kStage{0, 0, 800, 480};

// A shipped game on a host of its own, continued from a saved record.
struct Continued {
  Continued(int game, const std::string& view, const std::vector<std::string>& flags, const std::vector<int>& items,
            const std::string& language = "english")
      : host(game), g(host, shippedGame(game)->body()) {
    writeSavedRecord(host.settings.get("Game" + std::to_string(game)), view, flags, items);
    g.handOver(language);
    g.tap("continuebtn");
    g.wait(10);
    // A clip that plays by itself on entry (game 2's bird) holds input until it rests.
    for (int i = 0; i < 100 && !g.engine().inputEnabled(); ++i) g.wait(50);
  }
  TestHost host;
  FixtureGame g;
};

// The content of a game's package, read once.
const GameContent& contentOf(int game) {
  static std::map<int, std::pair<std::unique_ptr<TestHost>, std::unique_ptr<FixtureGame>>> loaded;
  auto& entry = loaded[game];
  if (!entry.second) {
    entry.first = std::make_unique<TestHost>(game);
    entry.second = std::make_unique<FixtureGame>(*entry.first, shippedGame(game)->body());
  }
  return entry.second->engine().content();
}

DisplayObject* markOf(FixtureGame& g, int k) {
  return g.at("mcContent.mcContainer.i" + std::to_string(k) + ".examineMark");
}

std::unique_ptr<Canvas> drawn(FixtureGame& g, const std::string& language = "english") {
  auto canvas = std::make_unique<Canvas>(800, 480);
  canvas->setLanguage(language);
  g.stage().invalidateAll();
  g.runtime().render(*canvas);
  return canvas;
}

// How many of the pixels of `r` (stage pixels, inside the stage) differ in a and b.
int differing(const Canvas& a, const Canvas& b, const Rect& r) {
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.bottom()); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.right()); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

bool inside(const Rect& r, const Rect& outer) {
  return r.x >= outer.x - 0.01 && r.y >= outer.y - 0.01 && r.right() <= outer.right() + 0.01 &&
         r.bottom() <= outer.bottom() + 0.01;
}

// Whether two boxes share more than a sliver (a touch within rounding is none).
bool covers(const Rect& a, const Rect& b) {
  Rect both = a.intersected(b);
  return both.w > 0.01 && both.h > 0.01;
}

// The gap between two boxes side by side (negative when they overlap across).
double gapBetween(const Rect& a, const Rect& b) {
  return std::max({b.x - a.right(), a.x - b.right(), b.y - a.bottom(), a.y - b.bottom()});
}

// The box of the bright (text) pixels inside `r`.
Rect textInk(const Canvas& c, const Rect& r) {
  double l = 1e9, t = 1e9, rt = -1, b = -1;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.bottom()); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.right()); ++x) {
      std::uint32_t p = c.pixel(x, y);
      if (((p >> 16) & 0xFF) < 200 || ((p >> 8) & 0xFF) < 200 || (p & 0xFF) < 200) continue;
      l = std::min(l, double(x));
      rt = std::max(rt, double(x + 1));
      t = std::min(t, double(y));
      b = std::max(b, double(y + 1));
    }
  return rt < 0 ? Rect{} : Rect{l, t, rt - l, b - t};
}

TEST(ItemTipPlacement, ByTheItemInsideTheStageAndClearOfTheControls) {
  const Rect cross{636, 52, 56, 44};
  const auto beside = ItemTipPlace::Beside, above = ItemTipPlace::Above;
  struct Case {
    const char* what;
    ItemTipPlace first;
    Rect item;
    std::vector<Rect> keepClear;
    Rect expected;
  } cases[] = {
      {"a slot of the column: left of it, centred", beside, {706, 200, 68, 68}, {}, {598, 218, 100, 32}},
      {"near the left edge: right of it", beside, {30, 200, 68, 68}, {}, {106, 218, 100, 32}},
      {"at the top of the stage: beside it, moved down onto the stage", beside, {300, -20, 68, 40}, {}, {192, 0, 100, 32}},
      {"beside the close cross: just below it, still beside the item", beside, {706, 49, 68, 68}, {cross}, {598, 104, 100, 32}},
      {"no side free: below the item", beside, {0, 200, 800, 68}, {}, {350, 276, 100, 32}},
      {"nowhere free: left of it, pushed onto the stage", beside, {0, 0, 800, 480}, {}, {0, 224, 100, 32}},
      {"a dragged item: above it, centred", above, {300, 200, 68, 68}, {}, {284, 160, 100, 32}},
      {"dragged to a side: above it, moved onto the stage", above, {-20, 200, 68, 68}, {}, {0, 160, 100, 32}},
      {"dragged to the top: below it", above, {300, 10, 68, 68}, {}, {284, 86, 100, 32}},
      {"dragged under the close cross: below it", above, {620, 110, 68, 68}, {cross}, {604, 186, 100, 32}},
      {"dragged up to the top of a full height: beside it", above, {300, 0, 68, 480}, {}, {192, 224, 100, 32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rect r = placeItemTip(c.item, 100, 32, kStage, c.keepClear, c.first);
    EXPECT_DOUBLE_EQ(r.x, c.expected.x);
    EXPECT_DOUBLE_EQ(r.y, c.expected.y);
    EXPECT_DOUBLE_EQ(r.w, 100);
    EXPECT_DOUBLE_EQ(r.h, 32);
  }
}

class ItemMarksTest : public FixtureTest, public ::testing::WithParamInterface<int> {
 protected:
  int game() const { return GetParam(); }
  const GameContent& content() const { return contentOf(game()); }
  const std::string& room() const { return content().profile.startLabel; }
  // Every item of the game, in number order.
  std::vector<int> allItems() const {
    std::vector<int> out;
    for (const ItemEntry& it : content().items) out.push_back(it.n);
    return out;
  }
  // The game's first examined item and its first item that is dragged.
  std::pair<int, int> examinedAndDragged() const {
    int examined = 0, dragged = 0;
    for (const ItemEntry& it : content().items) {
      bool ex = !content().examinedView(it.n).empty();
      if (ex && examined == 0) examined = it.n;
      if (!ex && dragged == 0) dragged = it.n;
    }
    return {examined, dragged};
  }
  std::string closeName(FixtureGame& g) {
    for (const NavRow& row : g.engine().content().profile.navigation)
      if (row.action == NavAction::CloseInner) return row.names.front();
    return "";
  }
};

// The mark tells the truth about the press: a slot shows it exactly when pressing the
// item opens a view instead of a drag, in every slot the item may take.
TEST_P(ItemMarksTest, EveryItemThatOpensItsInnerViewIsMarkedInItsSlotAndNoOtherIs) {
  std::vector<int> items = allItems();
  const std::string room = this->room();
  Continued c(game(), room, {}, items);
  FixtureGame& g = c.g;
  ASSERT_EQ(g.label(), room);
  int marked = 0;
  for (std::size_t k = 1; k <= items.size(); ++k) {
    int item = items[k - 1];
    SCOPED_TRACE("item " + std::to_string(item));
    DisplayObject* mark = markOf(g, static_cast<int>(k));
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(g.pressSlot(static_cast<int>(k)));
    g.releaseAt(g.stage().pointer());
    bool opened = g.label() != room;
    EXPECT_EQ(mark->visible(), opened);
    marked += mark->visible();
    if (opened) {
      ASSERT_TRUE(closeInner(g));
      ASSERT_EQ(g.label(), room);
    }
  }
  EXPECT_EQ(marked, static_cast<int>(g.engine().content().profile.examined.size()));

  // The mark follows its item when the column closes up: the examined item of slot 1
  // goes, the next item moves up and slot 1 shows its mark, or none.
  auto [examined, dragged] = examinedAndDragged();
  Continued two(game(), room, {}, {examined, dragged, examined == items[0] ? items[1] : items[0]});
  EXPECT_TRUE(markOf(two.g, 1)->visible());
  EXPECT_FALSE(markOf(two.g, 2)->visible());
  two.g.engine().visiblefalse(examined);
  EXPECT_EQ(slotOf(two.g, dragged), 1);
  EXPECT_FALSE(markOf(two.g, 1)->visible());
}

// The mark is drawn over the icon, in the slot's corner, and inside the slot.
TEST_P(ItemMarksTest, TheMarkIsDrawnOnTheSlotOverItsIcon) {
  auto [examined, dragged] = examinedAndDragged();
  Continued c(game(), room(), {}, {examined, dragged});
  DisplayObject* slot = c.g.at("mcContent.mcContainer.i1");
  DisplayObject* mark = markOf(c.g, 1);
  Rect slotBox = slot->getBounds(nullptr), markBox = mark->getBounds(nullptr);
  EXPECT_TRUE(inside(markBox, slotBox));
  EXPECT_GT(markBox.x, slotBox.x + slotBox.w / 2) << "in the right half";
  EXPECT_LT(markBox.bottom(), slotBox.y + slotBox.h / 2) << "in the top half";
  auto withMark = drawn(c.g);
  mark->setVisible(false);
  auto without = drawn(c.g);
  EXPECT_GT(differing(*withMark, *without, markBox), markBox.w * markBox.h / 3);
}

// Offered items, in rooms and inside inner views, show a pale outline around the item
// until they are taken: the pixels just outside the icon differ from the view without
// the item, and the outline goes with the item when it is tapped.
TEST_P(ItemMarksTest, AnOfferedItemCarriesItsPaleOutlineUntilItIsTaken) {
  struct Offer {
    int game;
    std::string view;
    std::vector<std::string> flags;
    std::vector<int> held;
    int examine;  // an item whose inner view holds the offer (0: none)
    std::string path;
  };
  const std::vector<Offer> offers = {
      {1, "zoom1", {}, {}, 0, "pick1.oc"},
      {1, "zoom7", {"i9_Hit"}, {}, 0, "WAnim.oc"},
      {1, "zoom1", {"puz_solvd17", "puz_solvd18"}, {1}, 1, "MAnim.oc"},
      {2, "zoom16", {}, {}, 0, "pick2.oc"},
      {2, "zoom41", {"i4_Hit"}, {3}, 3, "B.oc"},
      {3, "zoom2", {}, {}, 0, "pick4.oc"},
      {3, "main1", {"car_Move"}, {12}, 12, "car.oc"},
  };
  int seen = 0;
  for (const Offer& o : offers) {
    if (o.game != game()) continue;
    SCOPED_TRACE(o.view + " " + o.path);
    ++seen;
    Continued c(game(), o.view, o.flags, o.held);
    FixtureGame& g = c.g;
    ASSERT_EQ(g.label(), o.view);
    if (o.examine != 0) {
      ASSERT_TRUE(examine(g, o.examine));
    }
    g.wait(100);
    DisplayObject* oc = g.at("*." + o.path);
    ASSERT_NE(oc, nullptr);
    ASSERT_TRUE(oc->displayed());
    // The bands between the icon's 60 by 60 box (and its line) and the outline's edge,
    // above and below the icon.
    Rect box = oc->getBounds(nullptr);
    Point iconTop = oc->localToGlobal({-30, -30}), iconBottom = oc->localToGlobal({30, 30});
    ASSERT_LT(box.w, iconBottom.x - iconTop.x + 20) << "the outline hugs the icon";
    Rect ring[] = {{box.x, box.y, box.w, iconTop.y - 1.5 - box.y},
                   {box.x, iconBottom.y + 1.5, box.w, box.bottom() - iconBottom.y - 1.5}};
    auto shown = drawn(g);
    oc->setVisible(false);
    auto hidden = drawn(g);
    oc->setVisible(true);
    for (const Rect& r : ring) {
      ASSERT_GE(r.h, 3);
      EXPECT_GT(differing(*shown, *hidden, {r.x + 8, r.y, r.w - 16, r.h}), (r.w - 16) * 2) << "an outline above and below";
    }
    ASSERT_TRUE(g.tap("*." + o.path));
    EXPECT_FALSE(oc->displayed());
    g.wait(1000);
  }
  EXPECT_GE(seen, 2);
}

// Dragged as a hand drags, in every language, slowly across the label itself and to
// the stage's edges and corners, in a room and in an inner view: wherever the label
// shows it lies inside the stage, off the close cross and by the dragged item.
TEST_P(ItemMarksTest, TheItemLabelStaysOnTheStageAndOffTheCloseCrossWhereverAnItemIsDragged) {
  auto [examined, dragged] = examinedAndDragged();
  for (int lang = 1; lang <= kLanguageCount; ++lang) {
    const std::string language(languageAt(lang)->name);
    SCOPED_TRACE(language);
    // The dragged item first: in the inner view its slot stands beside the close cross.
    Continued c(game(), room(), {}, {dragged, examined}, language);
    FixtureGame& g = c.g;
    DisplayObject* tip = g.at("text_mc");
    ASSERT_NE(tip, nullptr);
    for (bool inner : {false, true}) {
      if (inner) {
        ASSERT_TRUE(examine(g, examined));
      }
      DisplayObject* cross = inner ? g.at(closeName(g)) : nullptr;
      ASSERT_TRUE(!inner || (cross != nullptr && cross->displayed()));
      auto check = [&](const std::string& where, DisplayObject& slot) {
        if (!tip->visible()) return;
        Rect t = tip->getBounds(nullptr), s = slot.getBounds(nullptr);
        std::string at = where + ": the label at " + std::to_string(int(t.x)) + "," + std::to_string(int(t.y)) + " " +
                         std::to_string(int(t.w)) + "x" + std::to_string(int(t.h)) + ", the item at " +
                         std::to_string(int(s.x)) + "," + std::to_string(int(s.y));
        EXPECT_TRUE(inside(t, kStage)) << at;
        if (cross != nullptr) {
          EXPECT_FALSE(covers(t, cross->getBounds(nullptr))) << at;
        }
        // Beside it, or moved just clear of the cross while still by it.
        EXPECT_LE(gapBetween(t, s), kItemTipGap + t.h + 0.5) << at;
        EXPECT_FALSE(covers(t, s)) << at;
      };
      // Pointing at each slot of the column.
      for (int k = 1; k <= 2; ++k) {
        DisplayObject* slot = g.at("mcContent.mcContainer.i" + std::to_string(k));
        if (!slot->displayed()) continue;
        g.stage().pointerMove(g.centre("mcContent.mcContainer.i" + std::to_string(k)));
        EXPECT_TRUE(tip->visible());
        check("over slot " + std::to_string(k), *slot);
      }
      // The dragged item along rows across the stage, to the left edge, and to the corners.
      int k = slotOf(g, dragged);
      DisplayObject* slot = g.at("mcContent.mcContainer.i" + std::to_string(k));
      ASSERT_TRUE(g.pressSlot(k));
      int moves = 0, shown = 0;
      const Point way[] = {{2, 83}, {700, 240}, {2, 240}, {400, 470}, {2, 470}, {2, 2},
                           {798, 2}, {798, 478}, {2, 478}, {660, 74}, {600, 120}};
      for (Point to : way) {
        Point from = g.stage().pointer();
        for (int i = 1; i <= 40; ++i) {
          Point p{from.x + (to.x - from.x) * i / 40, from.y + (to.y - from.y) * i / 40};
          g.stage().pointerMove(p);
          check("dragged to " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)), *slot);
          ++moves;
          shown += tip->visible();
        }
      }
      EXPECT_GT(shown, moves / 2) << "the label goes along with the drag";
      g.releaseAt(g.stage().pointer());
      g.wait(10);
    }
  }
}

// The label's text sits by the item, beside its slot and above it while it is dragged,
// in a left-to-right and a right-to-left language: the text's ink is within the gap
// and half the label's height of the item.
TEST_P(ItemMarksTest, TheItemLabelsTextSitsBesideTheItemInArabicAsInEnglishAndRussian) {
  for (const char* language : {"english", "arabic", "russian"}) {
    SCOPED_TRACE(language);
    auto [examined, dragged] = examinedAndDragged();
    Continued c(game(), room(), {}, {dragged, examined}, language);
    FixtureGame& g = c.g;
    DisplayObject* tip = g.at("text_mc");
    DisplayObject* slot = g.at("mcContent.mcContainer.i1");
    auto besideItem = [&](const std::string& where) {
      ASSERT_TRUE(tip->visible()) << where;
      Rect t = tip->getBounds(nullptr), s = slot->getBounds(nullptr);
      auto canvas = drawn(g, language);
      Rect ink = textInk(*canvas, t);
      ASSERT_FALSE(ink.empty()) << where;
      EXPECT_LE(gapBetween(ink, s), kItemTipGap + t.h / 2) << where;
    };
    g.stage().pointerMove(g.centre("mcContent.mcContainer.i1"));
    besideItem("over its slot (the label left of it)");
    ASSERT_TRUE(g.pressSlot(1));
    for (int i = 1; i <= 40; ++i) g.stage().pointerMove({740.0 - 710.0 * i / 40, 300});
    besideItem("dragged to the left edge (the label above it)");
    for (int i = 1; i <= 20; ++i) g.stage().pointerMove({30.0, 300.0 - 285.0 * i / 20});
    besideItem("dragged to the top left corner (the label below it)");
    g.releaseAt(g.stage().pointer());
  }
}

INSTANTIATE_TEST_SUITE_P(Games, ItemMarksTest, ::testing::ValuesIn(shippedGameNumbers()),
                         [](const ::testing::TestParamInfo<int>& p) { return "Game" + std::to_string(p.param); });

}  // namespace
}  // namespace vr::engine::testing
