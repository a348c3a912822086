// Bytes a program writes once and reads back later, kept out of its memory:
// an anonymous temporary file, which the system removes when it is closed
// or the program ends (even when it is killed). Where none can be made, the
// bytes are kept in memory instead, so that the caller still works.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

class ScratchFile {
 public:
  ScratchFile();
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Appends the bytes; where they start.
  std::uint64_t Append(std::string_view bytes);
  // The size bytes from offset, as appended.
  std::string Read(std::uint64_t offset, std::size_t size) const;

 private:
  // Brings what the file holds into memory and closes it.
  void MoveToMemory();

  std::FILE* file_ = nullptr;  // null: the bytes are in memory
  std::string memory_;
  std::uint64_t size_ = 0;
  mutable bool reading_ = false;  // the stream was last read: a write must seek first
};
