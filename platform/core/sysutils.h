// String helpers with the semantics the language components rely on.
// Strings are bytes (UTF-8 in practice); letter case is folded for A-Z only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The one case rule of names: A-Z folded to a-z, every other character (a
// byte, a UTF-16 unit, a code point) as it is, whatever the locale.
template <class Char>
constexpr Char FoldAscii(Char c) {
  return c >= Char('A') && c <= Char('Z') ? static_cast<Char>(c + ('a' - 'A')) : c;
}

// FNV-1a over a name's characters with A-Z folded: names SameText calls
// equal hash alike. A step takes a character as its code (a byte as
// unsigned), so an ASCII name hashes alike as UTF-8 bytes and as UTF-16.
constexpr std::uint64_t kFoldedHashStart = 14695981039346656037ull;
constexpr std::uint64_t FoldedHashStep(std::uint64_t hash, std::uint32_t code) {
  return (hash ^ FoldAscii(code)) * 1099511628211ull;
}
constexpr std::uint64_t FoldedHash(std::string_view text) {
  std::uint64_t hash = kFoldedHashStart;
  for (const char c : text) hash = FoldedHashStep(hash, static_cast<unsigned char>(c));
  return hash;
}

// Folds A-Z to a-z and leaves every other byte as it is.
std::string LowerCase(std::string_view s);
std::string UpperCase(std::string_view s);

// Compares without regard to the case of A-Z: <0, 0 or >0.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

// Characters of ASCII alone, whatever the locale.
inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// The characters of identifiers (component, property and class names, the
// words of form definitions): a letter or '_' first, then also digits.
inline bool IsIdentStart(char c) { return IsAsciiLetter(c) || c == '_'; }
inline bool IsIdentChar(char c) { return IsIdentStart(c) || IsAsciiDigit(c); }
// The text in double quotes, for messages.
inline std::string DoubleQuoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// 1-based position of the first occurrence of sub in s, 0 when absent.
std::size_t Pos(std::string_view sub, std::string_view s);

// Substring from a 1-based start: a start below 1 counts as 1, a start past
// the end or a negative count gives an empty text, a count past the end stops
// at the end.
std::string Copy(std::string_view s, std::int64_t start, std::int64_t count);

std::string IntToStr(std::int64_t value);

// Converts a whole decimal number in the 32-bit signed range; any other text
// (empty, blanks, signs other than a leading '-', hexadecimal, out of range)
// gives the default. One rule for every integer this system reads from text.
int StrToIntDef(std::string_view s, int defaultValue);
// As StrToIntDef, but raises EConvertError for a text that is no integer.
int StrToInt(std::string_view s);

// Replaces the first occurrence of pattern, found without regard to the case
// of A-Z; a text without it comes back unchanged.
std::string ReplaceFirstText(std::string_view s, std::string_view pattern,
                             std::string_view replacement);

// True when s is an identifier: a letter or '_' followed by letters, digits
// or '_' (ASCII only).
bool IsValidIdent(std::string_view s);

// Hashing and equality of names without regard to the case of A-Z, for
// unordered containers looked up by std::string_view without building a
// lower-cased copy of the name.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return static_cast<std::size_t>(FoldedHash(text)); }
};
struct TextEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept { return SameText(a, b); }
};
