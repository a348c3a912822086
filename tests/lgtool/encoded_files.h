// Language files in the encodings older tools wrote, made by the system's
// iconv, so that what lgtool writes is judged by another converter.
#pragma once

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <string>

struct FileEncoding {
  const char* label;    // a test name's part
  const char* iconv;    // iconv's name of the encoding
  const char* mark;     // the byte-order mark that starts the file
};

inline constexpr FileEncoding kUtf8{"Utf8", "UTF-8", ""};
inline constexpr FileEncoding kUtf16LE{"Utf16LE", "UTF-16LE", "\xFF\xFE"};
inline constexpr FileEncoding kUtf16BE{"Utf16BE", "UTF-16BE", "\xFE\xFF"};
inline constexpr FileEncoding kGbk{"Gbk", "GBK", ""};

// The UTF-8 text in the encoding (with its byte-order mark); fails the test
// when iconv cannot convert it.
inline std::string Encoded(const std::string& utf8, const FileEncoding& encoding) {
  std::string out = encoding.mark;
  const iconv_t converter = ::iconv_open(encoding.iconv, "UTF-8");
  EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1));
  std::string input = utf8;
  char* in = input.data();
  std::size_t inLeft = input.size();
  char buffer[4096];
  while (inLeft > 0) {
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    const std::size_t result = ::iconv(converter, &in, &inLeft, &to, &toLeft);
    out.append(buffer, sizeof buffer - toLeft);
    if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
      ADD_FAILURE() << "iconv cannot write this text in " << encoding.iconv;
      break;
    }
  }
  ::iconv_close(converter);
  return out;
}
