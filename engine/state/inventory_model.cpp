/*
 * Keeps the inventory column and its save entries in step. Loading checks the entries, pick-ups
 * reserve a slot and later land in it, and drops free or hold one. Compaction closes the gaps and
 * rewrites the entries. Freeing a slot or changing its visibility alone leaves the record
 * untouched until a later write.
 */
#include "engine/state/inventory_model.h"

#include <cstdlib>

#include "engine/content/game_content.h"
#include "engine/content/value_reader.h"
#include "engine/state/game_save.h"

namespace vr::engine {
namespace {

void writeEntry(const Value& record, int k, const Slot& s) {
  std::string key = invenKey(k);
  if (!s.placed) {
    record.set(key, Value::newArray());
    return;
  }
  // An existing list is edited in place, and a new one is filled after being stored; both rely on
  // the record sharing the array rather than copying it.
  Value entry = record.get(key);
  if (!entry.isArray()) {
    entry = Value::newArray();
    record.set(key, entry);
  }
  auto& dense = entry.array().dense;
  if (dense.size() < 4) dense.resize(4);
  dense[0] = Value(true);
  // Written from the hold, not from visibility, so an item hidden because its inner view is open
  // is still saved as shown.
  dense[1] = Value(!s.held);
  dense[2] = Value(s.frame);
  dense[3] = Value(s.strName);
}

}  // namespace

void InventoryModel::build(const Value& record, bool newGame, const std::function<bool(int)>& isItem) {
  slots_ = {};
  if (newGame) {
    for (int k = 1; k <= kSlotCount; ++k) record.set(invenKey(k), Value::newArray());
    return;
  }
  // A placed slot after an empty one means a gap: with items in 1 and 3, slot 2 sets emptySeen and
  // slot 3 then sets gaps.
  bool gaps = false, emptySeen = false;
  for (int k = 1; k <= kSlotCount; ++k) {
    Slot& s = at(k);
    Value entry = record.get(invenKey(k));
    long long frame = 0;
    if (entry.isArray() && entry.array().dense.size() >= 4) {
      const auto& e = entry.array().dense;
      // The range is tested before the casts, so the frame fits an int.
      if (wholeNumber(e[2], frame) && frame >= 1 && frame <= 100000 && isItem(static_cast<int>(frame)) &&
          e[3].isString() && e[3].asString() == itemId(static_cast<int>(frame)) && e[0].toBoolean()) {
        s.placed = true;
        s.visible = e[1].toBoolean();
        // Only a held item is saved hidden (an open inner view's item is saved shown).
        s.held = !s.visible;
        s.frame = static_cast<int>(frame);
        s.strName = e[3].asString();
      }
    }
    if (s.placed && emptySeen) gaps = true;
    if (!s.placed) emptySeen = true;
  }
  if (gaps) rearrange(record, nullptr);
}

int InventoryModel::checkEmpyplace() const {
  for (int k = 1; k <= kSlotCount; ++k)
    if (!slot(k).placed && !slot(k).reserved) return k;
  return 0;
}

int InventoryModel::reserve() {
  int k = checkEmpyplace();
  if (k != 0) at(k).reserved = true;
  return k;
}

// Needs a slot number from 1 to 66. The 0 that reserve returns for a full column must not be
// passed on, as the array access would throw.
void InventoryModel::land(int k, int frame, const Value& record) {
  Slot& s = at(k);
  s.reserved = false;
  s.placed = true;
  s.visible = true;
  s.held = false;
  s.frame = frame;
  s.strName = itemId(frame);
  writeEntry(record, k, s);
}

// The frame and id stay behind, so visibletrue can still find the item by its frame until another
// item takes the slot.
void InventoryModel::release(int k) {
  at(k).visible = false;
  at(k).placed = false;
  at(k).held = false;
}

void InventoryModel::hold(int k, const Value& record) {
  if (!at(k).placed) return;
  at(k).visible = false;
  at(k).held = true;
  writeEntry(record, k, at(k));
}

void InventoryModel::setVisible(int k, bool visible) {
  at(k).visible = visible;
  if (visible) at(k).held = false;
}

// One forward pass is enough, because each slot vacated by a move is itself examined later as a
// possible gap. An item may pass over a reserved slot: with 1 free, 2 reserved and 3 placed, the
// item of 3 moves to 1.
void InventoryModel::rearrange(const Value& record, std::string* lastobj) {
  // The open inner view's slot, followed as it moves.
  int viewed = 0;
  // The number here is a slot, whereas the one in strName is an icon frame. Without a usable name
  // viewed stays 0, which matches no slot.
  if (lastobj != nullptr && lastobj->size() > 1 && (*lastobj)[0] == 'i') viewed = std::atoi(lastobj->c_str() + 1);
  for (int k = 1; k <= kSlotCount; ++k) {
    Slot& gap = at(k);
    if (gap.placed || gap.reserved) continue;
    int j = k + 1;
    while (j <= kSlotCount && !slot(j).placed) ++j;
    if (j > kSlotCount) break;
    Slot& from = at(j);
    gap.frame = from.frame;
    gap.strName = from.strName;
    gap.visible = from.visible;
    gap.held = from.held;
    gap.placed = true;
    // If "i3" is open and slot 2 is the gap, the name becomes "i2".
    if (j == viewed) {
      viewed = k;
      *lastobj = "i" + std::to_string(k);
    }
    from.visible = false;
    from.placed = false;
    from.held = false;
  }
  restore(record);
}

void InventoryModel::restore(const Value& record) const {
  for (int k = 1; k <= kSlotCount; ++k) writeEntry(record, k, slot(k));
}

// Vacated slots keep their frame, so one frame can appear twice: after A, B, C loses B, slots 2
// and 3 both carry C, and the search returns the live slot 2. Frame 0 marks a slot never used and
// is not matched.
int InventoryModel::findFrame(int frame) const {
  for (int k = 1; k <= kSlotCount; ++k)
    if (frame > 0 && slot(k).frame == frame) return k;
  return 0;
}

bool InventoryModel::visiblefalse(int frame, const Value& record, std::string* lastobj) {
  int k = findFrame(frame);
  if (k == 0) return false;
  at(k).visible = false;
  at(k).placed = false;
  at(k).held = false;
  rearrange(record, lastobj);
  return true;
}

bool InventoryModel::visibletrue(int frame, const Value& record, std::string* lastobj) {
  int k = findFrame(frame);
  if (k == 0) return false;
  // A reserved slot is waiting for its fly-in, so the old frame it still carries must not be
  // placed there.
  if (!at(k).reserved) {
    at(k).visible = true;
    at(k).placed = true;
    at(k).held = false;
  }
  rearrange(record, lastobj);
  return true;
}

// Counts placed slots, including those hidden by a drop; reserved ones count only after landing.
int InventoryModel::heldCount() const {
  int n = 0;
  for (const Slot& s : slots_) n += s.placed ? 1 : 0;
  return n;
}

}  // namespace vr::engine
