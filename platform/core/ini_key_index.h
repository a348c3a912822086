// The index of one INI section: the first entry of each key (a number the
// caller gives it, such as the entry's place in the section), found without
// regard to the case of A-Z.
//
// Open addressing over 8-byte (hash, entry) pairs in one array, so a lookup
// touches one slot and then the entry it names; node-based maps chase several
// pointers per lookup, which dominates once a file outgrows the processor's
// caches. Keys are not stored: a hash match is confirmed against the entry's
// own key, which the caller reads out of the file for the index.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "sysutils.h"

class IniKeyIndex {
 public:
  static constexpr std::uint32_t kNoLine = UINT32_MAX;

  // The line of key's first entry, or kNoLine. keyOfLine(line) gives the key
  // that a line holds.
  template <class KeyOfLine>
  std::uint32_t Find(std::string_view key, const KeyOfLine& keyOfLine) const {
    if (slots_.empty()) return kNoLine;
    const std::uint32_t hash = HashOf(key);
    for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      const Slot& slot = slots_[at];
      if (slot.line == kNoLine) return kNoLine;
      if (slot.hash == hash && SameText(keyOfLine(slot.line), key)) return slot.line;
    }
  }

  // Makes room for count keys in all, so that adding them grows nothing:
  // one table of its final size instead of a row of ever larger ones.
  void Reserve(std::size_t count) {
    std::size_t size = slots_.empty() ? 8 : slots_.size();
    while (count * 2 > size) size *= 2;
    if (size > slots_.size()) Rehash(size);
  }

  // Records line as key's first entry; false (and nothing changes) when the
  // key has one already.
  template <class KeyOfLine>
  bool AddFirst(std::string_view key, std::uint32_t line, const KeyOfLine& keyOfLine) {
    if ((count_ + 1) * 2 > slots_.size()) Grow();
    const std::uint32_t hash = HashOf(key);
    for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
      Slot& slot = slots_[at];
      if (slot.line == kNoLine) {
        slot = {hash, line};
        ++count_;
        return true;
      }
      if (slot.hash == hash && SameText(keyOfLine(slot.line), key)) return false;
    }
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t line = kNoLine;
  };

  // FNV-1a over the bytes with A-Z folded, so that keys SameText calls equal
  // hash alike; folded to 32 bits, whose low ones pick the slot.
  static std::uint32_t HashOf(std::string_view key) {
    const std::uint64_t hash = FoldedHash(key);
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
  }

  std::size_t Mask() const { return slots_.size() - 1; }

  // Doubles the slots (a power of two), keeping at most half of them in use.
  void Grow() { Rehash(slots_.empty() ? 8 : slots_.size() * 2); }

  void Rehash(std::size_t size) {
    std::vector<Slot> old(size);
    old.swap(slots_);
    for (const Slot& slot : old) {
      if (slot.line == kNoLine) continue;
      std::size_t at = slot.hash & Mask();
      while (slots_[at].line != kNoLine) at = (at + 1) & Mask();
      slots_[at] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};
