// The lookup's fast path before AnswerNotes::note: which places (a tr()
// literal's addresses) a translator has noted its answer from already, so
// that asking again costs one hash and one atomic load, with no lock.
//
// Each slot holds a 64-bit tag of what was asked: the addresses and lengths
// of context, source and disambiguation, the source's first, middle and
// last bytes, with a number or not, and the plural variant answered. The
// same tag is the same literal asked the same way, as good as certain (a
// buffer used again for another text of the same length that differs
// elsewhere would be taken for it, and that answer not noted; the file's
// own texts still find its message). A bucket of four slots holds the
// places remembered in it first, and the last. Safe from any thread:
// a tag is remembered only after its answer was noted, and a lost or
// overwritten tag only sends the next ask the slow way.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace ml::detail {

class NotedPlaces {
 public:
  // Room for about `places` places (at least 512), fixed: it never grows,
  // so readers need no lock. Forgets every place.
  void reset(std::size_t places) {
    std::size_t size = 1024;
    while (size < places * 2) size *= 2;
    slots_ = std::make_unique<std::atomic<std::uint64_t>[]>(size);
    for (std::size_t i = 0; i < size; ++i) slots_[i].store(0, std::memory_order_relaxed);
    mask_ = size - 1;
  }
  // Forgets every place, in place (safe while asked).
  void clear() {
    if (!slots_) return;
    for (std::size_t i = 0; i <= mask_; ++i) slots_[i].store(0, std::memory_order_relaxed);
  }

  static std::uint64_t tagOf(std::string_view context, std::string_view source, std::string_view disambiguation,
                             bool plural, int variant) {
    std::uint64_t edges = 0;
    if (!source.empty()) {
      edges = static_cast<unsigned char>(source.front()) |
              (static_cast<std::uint64_t>(static_cast<unsigned char>(source.back())) << 8);
      if (source.size() >= 16) {
        std::uint64_t middle;
        std::memcpy(&middle, source.data() + source.size() / 2, 8);
        edges ^= middle << 16;
      }
    }
    const std::uint64_t shape = (static_cast<std::uint64_t>(source.size()) << 32) ^
                                (static_cast<std::uint64_t>(context.size()) << 16) ^
                                (static_cast<std::uint64_t>(disambiguation.size()) << 9) ^
                                (static_cast<std::uint64_t>(static_cast<std::uint8_t>(variant)) << 1) ^
                                (plural ? 1 : 0);
    // Each part by its own odd multiplier, then mixed: few instructions,
    // every bit of each part reaches the high bits.
    std::uint64_t tag = reinterpret_cast<std::uintptr_t>(source.data()) * 0x9E3779B97F4A7C15ull ^
                        reinterpret_cast<std::uintptr_t>(context.data()) * 0xC2B2AE3D27D4EB4Full ^
                        reinterpret_cast<std::uintptr_t>(disambiguation.data()) * 0x165667B19E3779F9ull ^
                        shape * 0xD6E8FEB86659FD93ull ^ edges * 0xFF51AFD7ED558CCDull;
    tag ^= tag >> 32;
    tag *= 0x9E3779B97F4A7C15ull;
    return tag | 1;  // 0 marks an empty slot
  }

  bool holds(std::uint64_t tag) const {
    if (!slots_) return false;
    const std::atomic<std::uint64_t>* bucket = &slots_[bucketOf(tag)];
    for (std::size_t i = 0; i < kWays; ++i) {
      if (bucket[i].load(std::memory_order_relaxed) == tag) return true;
    }
    return false;
  }
  // After the answer asked so was noted: in the bucket's first empty slot,
  // else in its last (the places remembered first stay, so a loop over
  // more places than a bucket holds still finds most of them).
  void remember(std::uint64_t tag) {
    if (!slots_) return;
    std::atomic<std::uint64_t>* bucket = &slots_[bucketOf(tag)];
    for (std::size_t i = 0; i + 1 < kWays; ++i) {
      if (bucket[i].load(std::memory_order_relaxed) == 0) {
        bucket[i].store(tag, std::memory_order_relaxed);
        return;
      }
    }
    bucket[kWays - 1].store(tag, std::memory_order_relaxed);
  }

  std::size_t memoryBytes() const { return slots_ ? (mask_ + 1) * sizeof(std::uint64_t) : 0; }

 private:
  static constexpr std::size_t kWays = 4;  // slots a bucket has: 32 bytes, in one cache line
  // The first of its bucket's slots.
  std::size_t bucketOf(std::uint64_t tag) const {
    return static_cast<std::size_t>(tag >> 24) & mask_ & ~(kWays - 1);
  }

  std::unique_ptr<std::atomic<std::uint64_t>[]> slots_;
  std::size_t mask_ = 0;
};

// The same for a message its translator's table holds, asked with no
// number, by the message's index: one slot each, holding where it was
// last noted from (the addresses of its context, source and
// disambiguation). The table found the message, so the texts asked equal
// its key but for the case of A-Z: the same addresses are the same texts
// unless a buffer was used again for the same text in other case (that
// ask would not be noted; the file's own texts still find its message).
class NotedMessages {
 public:
  // One slot for each of the table's messages, fixed. Forgets them all.
  void reset(std::size_t messages) {
    slots_ = std::make_unique<std::atomic<std::uint64_t>[]>(messages);
    size_ = messages;
    clear();
  }
  // In place (safe while asked).
  void clear() {
    for (std::size_t i = 0; i < size_; ++i) slots_[i].store(0, std::memory_order_relaxed);
  }
  std::size_t size() const { return size_; }

  static std::uint64_t placeOf(std::string_view context, std::string_view source, std::string_view disambiguation) {
    const std::uint64_t place = reinterpret_cast<std::uintptr_t>(source.data()) * 0x9E3779B97F4A7C15ull ^
                                reinterpret_cast<std::uintptr_t>(context.data()) * 0xC2B2AE3D27D4EB4Full ^
                                reinterpret_cast<std::uintptr_t>(disambiguation.data());
    return place | 1;  // 0 marks an empty slot
  }
  bool holds(std::size_t message, std::uint64_t place) const {
    return slots_[message].load(std::memory_order_relaxed) == place;
  }
  // After the message, asked from there, was noted.
  void remember(std::size_t message, std::uint64_t place) {
    slots_[message].store(place, std::memory_order_relaxed);
  }

  std::size_t memoryBytes() const { return size_ * sizeof(std::uint64_t); }

 private:
  std::unique_ptr<std::atomic<std::uint64_t>[]> slots_;
  std::size_t size_ = 0;
};

}  // namespace ml::detail
