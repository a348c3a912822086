#include "scratch_file.h"

#include <climits>

ScratchFile::ScratchFile() : file_(std::tmpfile()) {}

ScratchFile::~ScratchFile() {
  if (file_) std::fclose(file_);
}

void ScratchFile::MoveToMemory() {
  memory_ = Read(0, static_cast<std::size_t>(size_));
  std::fclose(file_);
  file_ = nullptr;
}

std::uint64_t ScratchFile::Append(std::string_view bytes) {
  const std::uint64_t at = size_;
  // A full disk, or more than a long can seek to: the bytes go on in memory.
  if (file_ && at + bytes.size() > static_cast<std::uint64_t>(LONG_MAX)) MoveToMemory();
  if (file_ && reading_ && std::fseek(file_, 0, SEEK_END) != 0) MoveToMemory();
  reading_ = false;
  if (file_ && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) MoveToMemory();
  if (!file_) memory_.append(bytes);
  size_ += bytes.size();
  return at;
}

std::string ScratchFile::Read(std::uint64_t offset, std::size_t size) const {
  if (!file_) return offset < memory_.size() ? memory_.substr(static_cast<std::size_t>(offset), size) : std::string();
  std::string bytes(size, '\0');
  reading_ = true;
  if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0) return {};
  bytes.resize(std::fread(bytes.data(), 1, size, file_));
  return bytes;
}
