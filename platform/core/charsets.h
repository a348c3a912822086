// Font character-set numbers and their names, as fonts and language files
// name them (GB2312_CHARSET for 134, ...).
#pragma once

#include <span>

// Character-set numbers a language file names (0..255).
inline constexpr int ANSI_CHARSET = 0;
inline constexpr int DEFAULT_CHARSET = 1;
inline constexpr int GB2312_CHARSET = 134;

// The one table of character sets: every name a font definition may use
// (DEFAULT_CHARSET...), its number, and what it says of 8-bit texts: the
// Windows code page of its files (iconv's name; null when it has none of
// its own) and the locale of the one language it stands for ("" when
// several languages share it or it names none).
struct TNamedCharset {
  const char* Name;
  int Value;
  const char* CodePage = nullptr;
  const char* Locale = "";
};
std::span<const TNamedCharset> CharsetNames();
