// The program's standard output (or another open file) as a stream whose
// every failed write is seen: it keeps the first failure's error, so that a
// run whose output was lost (a full disk, /dev/full, a closed pipe) can say
// why.
#pragma once

#include <streambuf>
#include <system_error>

#include "platform_files.h"

class DescriptorOutput : public std::streambuf {
 public:
  explicit DescriptorOutput(Platform::File file) : file_(std::move(file)) { setp(buffer_, buffer_ + sizeof buffer_); }
  DescriptorOutput(const DescriptorOutput&) = delete;
  DescriptorOutput& operator=(const DescriptorOutput&) = delete;

  // Writes what is buffered and closes the file (a file system may report a
  // lost write only then). False when any write failed.
  bool Close();
  // The first failure; none when all went well.
  std::error_code Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;

 private:
  bool WriteOut(const char* bytes, std::size_t count);
  bool Drain();

  Platform::File file_;
  std::error_code error_;
  char buffer_[65536];
};
