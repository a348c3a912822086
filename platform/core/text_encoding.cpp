#include "text_encoding.h"

#include <bit>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform_files.h"

namespace Encoding {

namespace {

constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

// For a code page the pointer is into the encoding passed in, so it must not outlive that object
// or a change to its codePage.
const char* IconvName(const TextEncoding& encoding) {
  switch (encoding.form) {
    case TextEncoding::Form::Utf8: return "UTF-8";
    case TextEncoding::Form::Utf16LE: return "UTF-16LE";
    case TextEncoding::Form::Utf16BE: return "UTF-16BE";
    case TextEncoding::Form::CodePage: break;
  }
  return encoding.codePage.c_str();
}

using Converter = Platform::TextConverter;

}  // namespace

std::string TextEncoding::Name() const { return IconvName(*this); }

namespace {
// The word as loaded from little-endian bytes.
std::uint32_t LittleEndian(std::uint32_t word) {
  if constexpr (std::endian::native == std::endian::big) return __builtin_bswap32(word);
  return word;
}
std::uint64_t LittleEndian(std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::big) return __builtin_bswap64(word);
  return word;
}
}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const unsigned char* const end = p + bytes.size();
  while (p < end) {
    // ASCII, eight bytes at a time, up to the first byte that is not: a
    // word holding one tells where it is, so that the ASCII between other
    // characters costs a step, not a step a byte.
    while (end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      const std::uint64_t high = LittleEndian(word) & 0x8080808080808080ULL;
      if (high) {
        p += std::countr_zero(high) / 8;
        break;
      }
      p += 8;
    }
    if (p == end) break;
    const unsigned char lead = *p;
    if (lead < 0x80) {  // the last few bytes
      ++p;
      continue;
    }
    // Runs of three-byte characters (most of CJK), each checked in one
    // word: a language file's texts may be mostly these.
    const unsigned char* const run = p;
    while (end - p >= 4) {
      std::uint32_t word;
      std::memcpy(&word, p, 4);
      word = LittleEndian(word);
      if ((word & 0x00C0C0F0u) != 0x008080E0u) break;  // 1110xxxx 10xxxxxx 10xxxxxx
      // The lead's low four bits and the second byte's 0x20: E0 before
      // 80-9F is overlong, ED before A0-BF a surrogate.
      const std::uint32_t bits = word & 0x200Fu;
      if (bits == 0 || bits == 0x200Du) return false;
      p += 3;
    }
    if (p != run) continue;
    int length;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;        // overlong
      else if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;        // overlong
      else if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
      return false;
    }
    if (end - p < length || p[1] < low || p[1] > high) return false;
    for (int k = 2; k < length; ++k) {
      if ((p[k] & 0xC0) != 0x80) return false;
    }
    p += length;
  }
  return true;
}

std::optional<TextEncoding::Form> Utf16ByteOrderMark(std::string_view bytes) {
  if (bytes.starts_with(kUtf16LEMark)) return TextEncoding::Form::Utf16LE;
  if (bytes.starts_with(kUtf16BEMark)) return TextEncoding::Form::Utf16BE;
  return std::nullopt;
}

DecodedText DecodeText(std::string_view bytes, const TextEncoding& encoding) {
  DecodedText decoded{{}, encoding, true};
  Converter converter("UTF-8", IconvName(encoding));
  if (!converter.Valid()) {
    // With no converter for the encoding, the text comes back empty and exact is false.
    decoded.exact = false;
    return decoded;
  }
  decoded.text.reserve(bytes.size() + bytes.size() / 2);
  // A UTF-16 code unit is two bytes; a bad byte of UTF-8 or a code page is one.
  const bool utf16 = encoding.form == TextEncoding::Form::Utf16LE || encoding.form == TextEncoding::Form::Utf16BE;
  const std::size_t unit = utf16 ? 2 : 1;
  converter.Convert(bytes, decoded.text, [&](std::string_view rest) {
    decoded.exact = false;
    decoded.text.append(kReplacementCharacter);
    // The count returned is how much input to pass over. It is capped because UTF-16 data of odd
    // length leaves a single byte at the end.
    return std::min(unit, rest.size());
  });
  return decoded;
}

std::optional<std::string> EncodeText(std::string_view text, const TextEncoding& encoding) {
  std::string bytes;
  if (encoding.form == TextEncoding::Form::Utf16LE) bytes = kUtf16LEMark;
  if (encoding.form == TextEncoding::Form::Utf16BE) bytes = kUtf16BEMark;
  // UTF-8 text is returned as it is, neither validated nor given a byte-order mark.
  if (encoding.form == TextEncoding::Form::Utf8) return std::string(text);
  Converter converter(IconvName(encoding), "UTF-8");
  if (!converter.Valid()) return std::nullopt;
  bytes.reserve(bytes.size() + text.size() * 2);
  // Returning 0 skips nothing, so the conversion fails and the bytes made so far are dropped.
  if (!converter.Convert(text, bytes, [](std::string_view) { return std::size_t{0}; })) return std::nullopt;
  return bytes;
}

// Does not check the code itself; Unescape's decoder refuses surrogates and values beyond U+10FFFF
// before calling. U+20AC takes the three-byte branch: E2, 82, AC.
void AppendUtf8(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace Encoding
