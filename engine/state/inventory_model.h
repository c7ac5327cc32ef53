// The inventory's slots as data: which of the 66 slots holds which item, which are
// shown, and their save entries `inven1`..`inven66`. The display column mirrors this
// model; every rule of the inventory (first free slot, compaction, removal by frame,
// writing the entries) lives here, apart from the display.
//
// Held items stand in slots 1..n without gaps. A pick-up reserves its slot when its
// fly-in starts, so that no second pick-up and no compaction can give that slot away
// before the icon lands.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/value/value.h"

namespace vr::engine {

inline constexpr int kSlotCount = 66;

struct Slot {
  bool placed = false;
  bool visible = false;
  int frame = 0;         // the icon frame the slot shows, kept when it is vacated (0: never held)
  std::string strName;   // the item id "i" + frame
  bool reserved = false; // a fly-in is on its way to this slot
  bool held = false;     // a drop holds the item: hidden, still placed, saved as hidden
};

class InventoryModel {
 public:
  // Slot k, 1..66.
  const Slot& slot(int k) const { return slots_.at(static_cast<std::size_t>(k - 1)); }

  // `hideinventary`'s data part. A new game empties every slot and writes 66 empty
  // entries. Otherwise each slot is read from its entry: a list of four (placed,
  // visible, icon frame, id) whose frame names an item of the game (`isItem`) and
  // whose id is "i" + that frame; anything else is an empty slot. Held items that the
  // checks leave with gaps between them are moved up and the entries rewritten.
  void build(const Value& record, bool newGame, const std::function<bool(int)>& isItem);

  // `checkEmpyplace`: the first slot neither placed nor reserved, 0 when none.
  int checkEmpyplace() const;
  // Reserves the first free slot for a fly-in; 0 when all are taken.
  int reserve();
  // The fly-in has landed in its reserved slot k: the slot holds `frame`, is shown,
  // and its entry is written in place.
  void land(int k, int frame, const Value& record);

  // A drop used the item of slot k: hidden and freed (the caller then compacts).
  void release(int k);
  // A drop holds the item of slot k: hidden but still placed. Its entry is written at
  // once and says hidden, so that a game continued before the item comes back finds
  // it held, not back in the inventory. It is not the viewed item of an inner view.
  void hold(int k, const Value& record);
  void setVisible(int k, bool visible);

  // `rearrange`: closes every gap, moving held items up in order (reserved slots stay
  // where they are), then writes all 66 entries (`restore`). The slot named by
  // `lastobj` (the open inner view's item) is followed: when it moves into slot k,
  // `lastobj` becomes "i<k>". Another hidden slot that moves (an item held by a drop)
  // never becomes `lastobj`.
  void rearrange(const Value& record, std::string* lastobj);
  // `restore`: writes every slot's entry: placed, visible (false only while a drop
  // holds the item), icon frame, id; an empty list for a free slot.
  void restore(const Value& record) const;

  // The first slot (1..66) showing `frame`, placed or not; 0 when none.
  int findFrame(int frame) const;
  // `visiblefalse`: the first slot showing `frame` is hidden and freed, then the
  // column is compacted. Returns whether a slot showed it.
  bool visiblefalse(int frame, const Value& record, std::string* lastobj);
  // `visibletrue`: the first slot showing `frame` is shown and placed (a held item
  // comes back), then compacted.
  bool visibletrue(int frame, const Value& record, std::string* lastobj);

  int heldCount() const;

 private:
  Slot& at(int k) { return slots_.at(static_cast<std::size_t>(k - 1)); }
  std::array<Slot, kSlotCount> slots_;
};

}  // namespace vr::engine
