// Text encodings of files: telling UTF-8 from other bytes, and converting
// UTF-16 and the code pages of other systems to and from UTF-8 through the
// platform layer (iconv on POSIX). Inside, every text is UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Encoding {

// How a file's bytes encode its text.
struct TextEncoding {
  enum class Form : std::uint8_t { Utf8, Utf16LE, Utf16BE, CodePage };
  Form form = Form::Utf8;
  std::string codePage;  // iconv's name of the code page ("CP936") for CodePage

  static TextEncoding Utf8() { return {}; }
  static TextEncoding InCodePage(std::string name) { return {Form::CodePage, std::move(name)}; }
  // "UTF-8", "UTF-16LE", "UTF-16BE" or the code page's name.
  std::string Name() const;
  bool operator==(const TextEncoding&) const = default;
};

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF). One pass; ASCII runs go eight bytes
// at a time, so a language file costs little more than reading it.
bool IsValidUtf8(std::string_view bytes);

// The UTF-8 byte-order mark: no text, but files may start with it.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// U+FFFD in UTF-8: what bytes that are no text of their encoding read as.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The UTF-16 form a byte-order mark at the start announces, if any.
std::optional<TextEncoding::Form> Utf16ByteOrderMark(std::string_view bytes);

struct DecodedText {
  std::string text;  // UTF-8
  TextEncoding encoding;
  // False when some bytes were no character of the encoding; each such byte
  // reads as U+FFFD, so writing the text back would not give them again.
  bool exact = true;
};

// Appends the UTF-8 bytes of one character (a code point up to U+10FFFF
// that is no surrogate).
void AppendUtf8(char32_t code, std::string& out);

// Decodes bytes of a UTF-16 form (without its byte-order mark), of a code
// page or of damaged UTF-8 to UTF-8.
DecodedText DecodeText(std::string_view bytes, const TextEncoding& encoding);

// The bytes of a UTF-8 text in the encoding (a UTF-16 form gets its
// byte-order mark); nothing when the encoding cannot hold one of its
// characters.
std::optional<std::string> EncodeText(std::string_view text, const TextEncoding& encoding);

}  // namespace Encoding
