// The program's standard output as a stream whose every failed write is
// seen: it keeps the system's reason of the first one, so that a run whose
// output was lost (a full disk, /dev/full, a closed pipe) can say why.
#pragma once

#include <streambuf>
#include <string>

class DescriptorOutput : public std::streambuf {
 public:
  explicit DescriptorOutput(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
  DescriptorOutput(const DescriptorOutput&) = delete;
  DescriptorOutput& operator=(const DescriptorOutput&) = delete;

  // Writes what is buffered and closes the descriptor (a file system may
  // report a lost write only then). False when any write failed.
  bool Close();
  // The error number of the first failure; 0 when none.
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;

 private:
  bool WriteOut(const char* bytes, std::size_t count);
  bool Drain();

  int fd_;
  int error_ = 0;
  char buffer_[65536];
};
