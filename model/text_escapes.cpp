#include "text_escapes.h"

#include <cstdint>

#include "text_encoding.h"

namespace LanguageFile {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The character at text[at] (its UTF-8 bytes, or the one byte when they
// are no UTF-8), for messages and for the writer.
struct Character {
  std::uint32_t code;  // 0xFFFFFFFF for a byte that starts no character
  std::size_t length;
};
Character CharacterAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || at + length > text.size()) return {0xFFFFFFFF, 1};
  std::uint32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {0xFFFFFFFF, 1};
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // An overlong form, a surrogate or more than U+10FFFF is no character.
  constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return {0xFFFFFFFF, 1};
  return {code, length};
}

// Characters a reader of the file would not see, or that change how the
// text around them reads, besides the control characters.
bool IsHardToSee(std::uint32_t code) {
  return code == 0x00AD ||                      // soft hyphen
         code == 0x034F ||                      // combining grapheme joiner
         code == 0x061C ||                      // Arabic letter mark
         code == 0x180E ||                      // Mongolian vowel separator
         code == 0x200B ||                      // zero width space
         (code >= 0x200E && code <= 0x200F) ||  // left-to-right and right-to-left marks
         (code >= 0x2028 && code <= 0x202E) ||  // line and paragraph separators, embeddings, overrides
         (code >= 0x2060 && code <= 0x2064) ||  // word joiner, invisible operators
         (code >= 0x2066 && code <= 0x206F) ||  // isolates, deprecated format characters
         code == 0xFEFF ||                      // zero width no-break space (byte-order mark)
         (code >= 0xFFF9 && code <= 0xFFFB) ||  // interlinear annotation
         (code >= 0xE0000 && code <= 0xE007F);  // tags
}

std::size_t CharactersBefore(std::string_view text, std::size_t at) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < at; ++i) count += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
  return count;
}

bool IsControl(std::uint32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

void AppendCodeEscape(std::uint32_t code, std::string& out) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  const int digits = code > 0xFFFF ? 8 : 4;
  out += code > 0xFFFF ? "\\U" : "\\u";
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kDigits[(code >> shift) & 0xF];
}

// Decodes into out when it is given; returns why the text is no escaped
// text, or "".
std::string Decode(std::string_view text, std::string* out) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\\') {
      if (out) *out += c;
      continue;
    }
    const std::string where = " at character " + std::to_string(CharactersBefore(text, i) + 1);
    if (i + 1 == text.size()) return "a \"\\\" at the end, escaping nothing (write \\\\ for a backslash)";
    const char e = text[++i];
    switch (e) {
      case 'n': if (out) *out += '\n'; continue;
      case 'r': if (out) *out += '\r'; continue;
      case 't': if (out) *out += '\t'; continue;
      case '\\': if (out) *out += '\\'; continue;
      case 'u':
      case 'U': {
        const std::size_t digits = e == 'u' ? 4 : 8;
        std::uint32_t code = 0;
        std::size_t taken = 0;
        while (taken < digits && i + 1 + taken < text.size() && HexDigit(text[i + 1 + taken]) >= 0) {
          code = code * 16 + static_cast<std::uint32_t>(HexDigit(text[i + 1 + taken]));
          ++taken;
        }
        const std::string escape = std::string("\\") + e + std::string(text.substr(i + 1, taken));
        if (taken < digits) {
          return "\"" + escape + "\"" + where + " needs " + (e == 'u' ? "four" : "eight") + " hexadecimal digits";
        }
        if (code >= 0xD800 && code <= 0xDFFF) return "\"" + escape + "\"" + where + " is a surrogate, no character";
        if (code > 0x10FFFF) return "\"" + escape + "\"" + where + " is beyond U+10FFFF, no character";
        if (out) Encoding::AppendUtf8(code, *out);
        i += digits;
        continue;
      }
      default: {
        const Character shown = CharacterAt(text, i);
        return "unknown escape \"\\" + std::string(text.substr(i, shown.length)) + "\"" + where +
               " (known: \\n \\r \\t \\\\ \\uXXXX \\UXXXXXXXX)";
      }
    }
  }
  return {};
}

}  // namespace

std::optional<std::string> Unescape(std::string_view escaped) {
  if (escaped.find('\\') == std::string_view::npos) return std::string(escaped);
  std::string out;
  out.reserve(escaped.size());
  if (!Decode(escaped, &out).empty()) return std::nullopt;
  return out;
}

std::string EscapeProblem(std::string_view escaped) {
  if (escaped.find('\\') == std::string_view::npos) return {};
  return Decode(escaped, nullptr);
}

std::string Escape(std::string_view text, std::string_view alsoEscaped) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Character c = CharacterAt(text, i);
    switch (c.code) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c.code < 0x80 && alsoEscaped.find(static_cast<char>(c.code)) != std::string_view::npos) {
          AppendCodeEscape(c.code, out);
        } else if (c.code != 0xFFFFFFFF && (IsControl(c.code) || IsHardToSee(c.code))) {
          AppendCodeEscape(c.code, out);
        } else {
          out += text.substr(i, c.length);  // a byte that is no UTF-8 passes as it is
        }
    }
    i += c.length;
  }
  return out;
}

bool NeedsEscapes(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace LanguageFile
