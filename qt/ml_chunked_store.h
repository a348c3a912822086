// Storage that grows in chunks, for AnswerNotes: growing never copies what
// it holds and leaves at most one chunk unused (a vector that doubles
// leaves up to half of its room unused, and copies everything each time).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace ml::detail {

// Elements by index, in chunks of 2^Shift.
template <class T, unsigned Shift = 10>
class ChunkedVector {
 public:
  std::size_t size() const { return size_; }
  T& operator[](std::size_t i) { return chunks_[i >> Shift][i & kMask]; }
  const T& operator[](std::size_t i) const { return chunks_[i >> Shift][i & kMask]; }
  T& push_back(const T& value) {
    if ((size_ >> Shift) == chunks_.size()) chunks_.push_back(std::make_unique<T[]>(kChunk));
    T& added = (*this)[size_++];
    added = value;
    return added;
  }
  std::size_t memoryBytes() const {
    return chunks_.size() * kChunk * sizeof(T) + chunks_.capacity() * sizeof(chunks_[0]);
  }

 private:
  static constexpr std::size_t kChunk = std::size_t{1} << Shift;
  static constexpr std::size_t kMask = kChunk - 1;
  std::vector<std::unique_ptr<T[]>> chunks_;
  std::size_t size_ = 0;
};

// Texts one after another in blocks; a text never straddles two blocks (a
// text longer than a block has one of its own). A text is found by where
// append() put it: its block and its place in the block.
template <class Char>
class ChunkedText {
 public:
  static constexpr std::uint32_t kFull = UINT32_MAX;  // no block left to put it in

  // The parts one after another, as one text.
  std::uint32_t append(std::basic_string_view<Char> first, std::basic_string_view<Char> second = {},
                       std::basic_string_view<Char> third = {}) {
    const std::size_t length = first.size() + second.size() + third.size();
    if (blocks_.empty() || (length > 0 && blocks_.back().used + length > blocks_.back().capacity)) {
      if (blocks_.size() >= kMaxBlocks) return kFull;
      const std::size_t capacity = length > kBlock ? length : kBlock;
      blocks_.push_back({std::make_unique<Char[]>(capacity), 0, capacity});
    }
    if (length == 0) return static_cast<std::uint32_t>((blocks_.size() - 1) << 16);
    Block& block = blocks_.back();
    const auto where = static_cast<std::uint32_t>(((blocks_.size() - 1) << 16) | block.used);
    Char* at = block.data.get() + block.used;
    for (const auto part : {first, second, third}) {
      if (part.empty()) continue;
      std::memcpy(at, part.data(), part.size() * sizeof(Char));
      at += part.size();
    }
    // A text of its own block: nothing comes after it there.
    block.used = block.capacity > kBlock ? block.capacity : block.used + length;
    return where;
  }
  const Char* at(std::uint32_t where) const { return blocks_[where >> 16].data.get() + (where & 0xFFFF); }
  std::size_t memoryBytes() const {
    std::size_t bytes = blocks_.capacity() * sizeof(Block);
    for (const Block& block : blocks_) bytes += block.capacity * sizeof(Char);
    return bytes;
  }

 private:
  static constexpr std::size_t kBlock = 1u << 14;  // elements; a place in a block fits in 16 bits
  static constexpr std::size_t kMaxBlocks = 1u << 16;
  struct Block {
    std::unique_ptr<Char[]> data;
    std::size_t used, capacity;
  };
  std::vector<Block> blocks_;
};

}  // namespace ml::detail
