/*
 * Collects output in a fixed buffer and passes it to the file when the room runs out, on a flush
 * or at Close. Once error_ is set, nothing more is written. The class declares no destructor that
 * drains the buffer, so Close must come before the object goes.
 */
#include "descriptor_output.h"

#include <cstring>

bool DescriptorOutput::WriteOut(const char* bytes, std::size_t count) {
  if (error_) return false;  // the output is lost already
  if (count > 0) error_ = file_.Write(std::string_view(bytes, count));
  return !error_;
}

bool DescriptorOutput::Drain() {
  const bool written = WriteOut(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // Emptied after a failure too, so the stream has room again.
  setp(buffer_, buffer_ + sizeof buffer_);
  return written;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int DescriptorOutput::sync() { return Drain() ? 0 : -1; }

std::streamsize DescriptorOutput::xsputn(const char* bytes, std::streamsize count) {
  const auto size = static_cast<std::size_t>(count);
  if (size <= static_cast<std::size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), bytes, size);
    // size is at most the buffer's 65536 here, which fits pbump's int.
    pbump(static_cast<int>(size));
    return count;
  }
  // Larger than the room left: what is buffered, then the bytes themselves.
  if (!Drain() || !WriteOut(bytes, size)) return 0;
  return count;
}

bool DescriptorOutput::Close() {
  const bool drained = Drain();
  // Closed even after a failed drain; the earlier error is kept.
  if (const std::error_code closed = file_.Close(); closed && !error_) error_ = closed;
  return drained && !error_;
}
