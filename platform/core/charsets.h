// Font character-set numbers and their names, as fonts and language files
// name them (GB2312_CHARSET for 134, ...).
#pragma once

#include <span>

// Character-set numbers a language file names (0..255).
inline constexpr int ANSI_CHARSET = 0;
inline constexpr int DEFAULT_CHARSET = 1;
inline constexpr int GB2312_CHARSET = 134;

// Every character-set name a font definition may use (DEFAULT_CHARSET...).
struct TNamedCharset {
  const char* Name;
  int Value;
};
std::span<const TNamedCharset> CharsetNames();
