// A small open-addressing hash map from a key to a reference-table index, for the
// encoder: one probe sequence over a flat array, no allocation per entry. clear() is
// O(1) (slots carry the generation that filled them), so one map serves many encodes
// without being grown again each time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vr::amf3 {

template <class Key>
class IndexMap {
 public:
  static constexpr std::uint32_t kAdded = UINT32_MAX;

  IndexMap() : slots_(kInitialSlots) {}

  // Forgets every entry; a table grown past kKeptSlots is given back.
  void clear() {
    count_ = 0;
    if (slots_.size() > kKeptSlots) {
      std::vector<Slot>(kInitialSlots).swap(slots_);
      generation_ = 1;
    } else if (++generation_ == 0) {
      for (Slot& s : slots_) s.generation = 0;
      generation_ = 1;
    }
  }

  // The index stored under `key` (whose hash is `hash`); or, when there is none,
  // stores `index` under it and returns kAdded.
  std::uint32_t findOrAdd(const Key& key, std::size_t hash, std::uint32_t index) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      Slot& s = slots_[i];
      if (s.generation != generation_) {
        s = Slot{key, hash, index, generation_};
        if (++count_ * 2 > slots_.size()) grow();  // at most half full: short probes
        return kAdded;
      }
      if (s.hash == hash && s.key == key) return s.index;
    }
  }

 private:
  static constexpr std::size_t kInitialSlots = 1024;
  static constexpr std::size_t kKeptSlots = std::size_t{1} << 16;

  struct Slot {
    Key key{};
    std::size_t hash = 0;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
  };

  void grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old) {
      if (s.generation != generation_) continue;
      std::size_t i = s.hash & mask;
      while (slots_[i].generation == generation_) i = (i + 1) & mask;
      slots_[i] = s;
    }
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
  std::uint32_t generation_ = 1;
};

}  // namespace vr::amf3
