#include "engine/state/inventory_model.h"

#include <gtest/gtest.h>

#include "engine/state/game_save.h"

namespace vr::engine {
namespace {

bool anyItem(int n) { return n >= 1 && n <= 46; }

Value entry(bool placed, bool visible, Value frame, Value id) {
  Value a = Value::newArray();
  a.array().dense = {Value(placed), Value(visible), frame, id};
  return a;
}

int entrySize(const Value& record, int k) { return static_cast<int>(record.get(invenKey(k)).array().dense.size()); }
int entryFrame(const Value& record, int k) { return static_cast<int>(record.get(invenKey(k)).array().dense[2].asInteger()); }

class InventoryModelTest : public ::testing::Test {
 protected:
  void pick(int frame) {
    int k = inv.reserve();
    ASSERT_NE(k, 0);
    inv.land(k, frame, record);
  }
  Value record = Value::newObject();
  InventoryModel inv;
};

TEST_F(InventoryModelTest, NewGameWritesSixtySixEmptyEntries) {
  record.set("inven3", entry(true, true, Value(4), Value("i4")));
  inv.build(record, /*newGame=*/true, anyItem);
  for (int k = 1; k <= kSlotCount; ++k) {
    ASSERT_TRUE(record.get(invenKey(k)).isArray()) << k;
    EXPECT_EQ(entrySize(record, k), 0) << k;
    EXPECT_FALSE(inv.slot(k).placed);
  }
}

TEST_F(InventoryModelTest, PickUpsFillInOrderAndAUseClosesTheGap) {
  inv.build(record, true, anyItem);
  pick(7);
  pick(9);
  pick(11);
  EXPECT_EQ(inv.slot(1).strName, "i7");
  EXPECT_EQ(inv.slot(3).strName, "i11");
  EXPECT_EQ(entryFrame(record, 2), 9);

  inv.release(1);
  inv.rearrange(record, nullptr);
  EXPECT_EQ(inv.slot(1).strName, "i9");
  EXPECT_EQ(inv.slot(2).strName, "i11");
  EXPECT_TRUE(inv.slot(2).visible);
  EXPECT_FALSE(inv.slot(3).placed);
  EXPECT_EQ(entrySize(record, 3), 0);
  EXPECT_EQ(entryFrame(record, 1), 9);
  // The vacated slot keeps its last frame, so a search by frame finds held items first.
  EXPECT_EQ(inv.slot(3).frame, 11);
  EXPECT_EQ(inv.findFrame(11), 2);
}

TEST_F(InventoryModelTest, AHiddenItemMovedUpCarriesLastobj) {
  inv.build(record, true, anyItem);
  pick(1);
  pick(2);
  pick(3);
  inv.setVisible(3, false);  // its inner view is open
  std::string lastobj = "i3";
  EXPECT_TRUE(inv.visiblefalse(1, record, &lastobj));
  EXPECT_EQ(lastobj, "i2");
  EXPECT_FALSE(inv.slot(2).visible);
  EXPECT_TRUE(inv.slot(2).placed);
  // The entry says visible even for the hidden slot.
  EXPECT_TRUE(record.get("inven2").array().dense[1].asBool());
}

// Slots 1..4 hold items 1..4; `viewed` is the open inner view's slot (0: none) and
// `held` a slot whose item a drop holds; slot 1's item is used up, which closes the
// column up past both.
TEST_F(InventoryModelTest, AHeldSlotIsNeitherTheViewedItemNorAShownOneAcrossAReload) {
  struct Case {
    int viewed, held;
    const char* lastobjAfter;
  } cases[] = {{2, 3, "i1"}, {3, 2, "i2"}, {0, 3, ""}, {4, 2, "i3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("viewed " + std::to_string(c.viewed) + ", held " + std::to_string(c.held));
    record = Value::newObject();
    inv = InventoryModel();
    inv.build(record, true, anyItem);
    for (int n = 1; n <= 4; ++n) pick(n);
    std::string lastobj = c.viewed ? "i" + std::to_string(c.viewed) : "";
    if (c.viewed) inv.setVisible(c.viewed, false);
    inv.hold(c.held, record);
    EXPECT_FALSE(record.get(invenKey(c.held)).array().dense[1].asBool());  // written at once
    ASSERT_TRUE(inv.visiblefalse(1, record, &lastobj));
    EXPECT_EQ(lastobj, c.lastobjAfter);
    int heldNow = inv.findFrame(c.held);
    EXPECT_FALSE(inv.slot(heldNow).visible);
    EXPECT_TRUE(inv.slot(heldNow).held);
    // The record: the held item hidden, the viewed one shown, as a reload reads it.
    InventoryModel reloaded;
    reloaded.build(record, false, anyItem);
    for (int k = 1; k <= 3; ++k) {
      bool isHeld = reloaded.slot(k).frame == c.held;
      EXPECT_TRUE(reloaded.slot(k).placed) << k;
      EXPECT_EQ(reloaded.slot(k).visible, !isHeld) << k;
      EXPECT_EQ(reloaded.slot(k).held, isHeld) << k;
    }
    // Shown again, it is an item like any other.
    EXPECT_TRUE(reloaded.visibletrue(c.held, record, nullptr));
    EXPECT_TRUE(record.get(invenKey(reloaded.findFrame(c.held))).array().dense[1].asBool());
  }
}

TEST_F(InventoryModelTest, VisiblefalseOfAFrameNoSlotShowsChangesNothing) {
  inv.build(record, true, anyItem);
  pick(5);
  EXPECT_FALSE(inv.visiblefalse(6, record, nullptr));
  EXPECT_FALSE(inv.visibletrue(6, record, nullptr));
  EXPECT_EQ(inv.heldCount(), 1);
  // An item that has left is found only on its vacated slot, which changes nothing held.
  EXPECT_TRUE(inv.visiblefalse(5, record, nullptr));
  EXPECT_EQ(inv.heldCount(), 0);
  EXPECT_TRUE(inv.visiblefalse(5, record, nullptr));
  EXPECT_EQ(inv.heldCount(), 0);
}

TEST_F(InventoryModelTest, ReservedSlotsAreNeitherReusedNorFilledByCompaction) {
  inv.build(record, true, anyItem);
  pick(1);
  pick(2);
  int a = inv.reserve();
  int b = inv.reserve();
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 4);
  // The second fly-in lands first; a use meanwhile compacts around the first's slot.
  inv.land(b, 21, record);
  inv.release(1);
  inv.rearrange(record, nullptr);
  EXPECT_FALSE(inv.slot(3).placed);
  EXPECT_TRUE(inv.slot(3).reserved);
  inv.land(a, 20, record);
  inv.rearrange(record, nullptr);
  EXPECT_EQ(inv.heldCount(), 3);
  EXPECT_EQ(inv.slot(1).strName, "i2");
  EXPECT_EQ(inv.slot(2).strName, "i21");
  EXPECT_EQ(inv.slot(3).strName, "i20");
}

TEST_F(InventoryModelTest, AFullInventoryReservesNothing) {
  inv.build(record, true, anyItem);
  for (int k = 1; k <= kSlotCount; ++k) pick(1 + k % 46);
  EXPECT_EQ(inv.checkEmpyplace(), 0);
  EXPECT_EQ(inv.reserve(), 0);
}

TEST_F(InventoryModelTest, RestoredEntriesAreCheckedAndGapsClosed) {
  record.set("saved", "saved");
  record.set("inven1", entry(true, true, Value(99), Value("i99")));  // not an item of the game
  record.set("inven2", entry(true, true, Value(4), Value("i4")));
  record.set("inven3", Value("garbage"));
  record.set("inven4", entry(true, false, Value(6.0), Value("i6")));
  record.set("inven5", entry(true, true, Value(7), Value("i8")));  // id and frame disagree
  Value shortEntry = Value::newArray();
  shortEntry.array().dense = {Value(true), Value(true), Value(9)};
  record.set("inven6", shortEntry);
  inv.build(record, false, anyItem);
  EXPECT_EQ(inv.heldCount(), 2);
  EXPECT_EQ(inv.slot(1).strName, "i4");
  EXPECT_EQ(inv.slot(2).strName, "i6");
  EXPECT_FALSE(inv.slot(2).visible);
  EXPECT_EQ(entryFrame(record, 1), 4);
  EXPECT_EQ(entrySize(record, 5), 0);
}

TEST_F(InventoryModelTest, ARecordWithoutEntriesRestoresAndThePickUpCreatesItsEntry) {
  record.set("saved", "saved");
  inv.build(record, false, anyItem);
  EXPECT_EQ(inv.heldCount(), 0);
  EXPECT_FALSE(record.has("inven1"));
  pick(3);
  ASSERT_EQ(entrySize(record, 1), 4);
  EXPECT_EQ(record.get("inven1").array().dense[3].asString(), "i3");
}

}  // namespace
}  // namespace vr::engine
