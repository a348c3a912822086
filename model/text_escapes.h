// Escapes: how a language file that declares them ([General] Escapes=1)
// writes texts an INI line cannot hold or a reader cannot see, and how the
// keys of translation-context sections write any text.
//
//   \n  line feed        \r  carriage return     \t  tab
//   \\  a backslash      \uXXXX  the character U+XXXX (four hexadecimal
//   digits)              \UXXXXXXXX  any character (eight digits)
//
// Every other "\" sequence, a "\" at the end and a \u or \U that names no
// character (too few digits, a surrogate, beyond U+10FFFF) is an error.
// The writer escapes "\", line breaks, tabs, control characters and the
// invisible characters that change how a text reads (bidirectional marks
// and embeddings such as U+200F, U+2028/U+2029, U+FEFF, soft hyphen, ...);
// every other character is written as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace LanguageFile {

// The text an escaped text stands for; nothing when one of its escapes is
// bad (EscapeProblem tells which).
std::optional<std::string> Unescape(std::string_view escaped);

// Why the text is no escaped text, naming the first bad escape and where
// it stands ("unknown escape \q at character 7"); empty when it is one.
std::string EscapeProblem(std::string_view escaped);

// The escaped form of a UTF-8 text. Each character of alsoEscaped (ASCII
// only) is written as \u00XX too.
std::string Escape(std::string_view text, std::string_view alsoEscaped = {});

// True when the text cannot be stored in a file without escapes: it holds a
// line break (CR or LF), which would end its line.
bool NeedsEscapes(std::string_view text);

}  // namespace LanguageFile
