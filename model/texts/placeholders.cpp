#include "placeholders.h"

#include "sysutils.h"
#include "utf8_characters.h"

namespace UiText {

namespace {

constexpr std::string_view kPrintfConversions = "diouxXeEfFgGaAcCsSpnm";
// Object Pascal's Format takes its letters in either case.
constexpr std::string_view kPascalConversions = "dDuUeEfFgGnNmMpPsSxX";
// No blank among the flags: "% d" reads as text, as in "50 % done".
constexpr std::string_view kFlags = "-+#0'";
constexpr std::string_view kLengthModifiers = "hlLqjzt";


std::size_t DigitsEnd(std::string_view text, std::size_t from) {
  while (from < text.size() && IsAsciiDigit(text[from])) ++from;
  return from;
}

// The number the digits make, held below a bound no argument list reaches.
int NumberOf(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value < 100000 ? value * 10 + (c - '0') : value;
  return value;
}

// The character at offset, for a message.
std::string QuotedCharacter(std::string_view text, std::size_t offset) {
  return "\"" + std::string(text.substr(offset, CharacterAt(text, offset).length)) + "\"";
}

// A width or precision from the arguments: "*" or "*N$". Returns the
// argument it names (-1: the next one) and moves past it, or 0 when none.
int ReadStar(std::string_view text, std::size_t& at) {
  if (at >= text.size() || text[at] != '*') return 0;
  ++at;
  const std::size_t digitsEnd = DigitsEnd(text, at);
  if (digitsEnd > at && digitsEnd < text.size() && text[digitsEnd] == '$') {
    const int number = NumberOf(text.substr(at, digitsEnd - at));
    at = digitsEnd + 1;
    return number;
  }
  return -1;
}

// The directive that starts with the "%" at start; length 0 when the "%"
// is text.
Placeholder ReadPercent(std::string_view text, std::size_t start) {
  Placeholder found;
  found.offset = start;
  std::size_t at = start + 1;
  if (at >= text.size()) return found;
  // Qt's own: %L1 .. %L99.
  if (text[at] == 'L' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9') {
    const std::size_t end = std::min(DigitsEnd(text, at + 1), at + 3);
    found.style = PlaceholderStyle::Qt;
    found.number = NumberOf(text.substr(at + 1, end - at - 1));
    found.conversion = "L";
    found.length = end - start;
    return found;
  }
  // tr()'s count: %n in plain digits, %Ln in the locale's.
  if (text[at] == 'n' || (text[at] == 'L' && at + 1 < text.size() && text[at + 1] == 'n')) {
    found.style = PlaceholderStyle::Qt;
    found.conversion = text[at] == 'n' ? "n" : "Ln";
    found.length = found.conversion.size() + 1;
    return found;
  }
  // A progress bar's value in its format ("%v of %m"; %p and %m read as
  // printf's); "%very" is text.
  if (text[at] == 'v' && !(at + 1 < text.size() && IsAsciiLetter(text[at + 1]))) {
    found.style = PlaceholderStyle::Qt;
    found.conversion = "v";
    found.length = 2;
    return found;
  }
  // An explicit argument: printf's "N$", Object Pascal's "N:".
  const std::size_t leadingDigitsEnd = DigitsEnd(text, at);
  if (leadingDigitsEnd > at && leadingDigitsEnd < text.size() &&
      (text[leadingDigitsEnd] == '$' || text[leadingDigitsEnd] == ':')) {
    found.number = NumberOf(text.substr(at, leadingDigitsEnd - at));
    if (text[leadingDigitsEnd] == ':') found.style = PlaceholderStyle::Pascal;
    at = leadingDigitsEnd + 1;
  }
  while (at < text.size() && kFlags.find(text[at]) != std::string_view::npos) ++at;
  found.widthArgument = ReadStar(text, at);
  if (found.widthArgument == 0) at = DigitsEnd(text, at);
  if (at < text.size() && text[at] == '.') {
    ++at;
    found.precisionArgument = ReadStar(text, at);
    if (found.precisionArgument == 0) at = DigitsEnd(text, at);
  }
  const std::size_t lengthStart = at;
  if (at + 1 < text.size() && (text.substr(at, 2) == "hh" || text.substr(at, 2) == "ll")) {
    at += 2;
  } else if (at < text.size() && kLengthModifiers.find(text[at]) != std::string_view::npos) {
    ++at;
  }
  const std::string_view conversions =
      found.style == PlaceholderStyle::Pascal ? kPascalConversions : kPrintfConversions;
  if (at < text.size() && conversions.find(text[at]) != std::string_view::npos) {
    found.conversion = std::string(text.substr(lengthStart, at + 1 - lengthStart));
    found.length = at + 1 - start;
    return found;
  }
  // Not printf's. Qt's %1 .. %99: one or two digits after the "%" and
  // nothing else read ("%123" is %12 and a "3").
  if (found.number < 0 && at == leadingDigitsEnd && leadingDigitsEnd > start + 1 && text[start + 1] != '0') {
    found.style = PlaceholderStyle::Qt;
    found.number = NumberOf(text.substr(start + 1, std::min<std::size_t>(2, leadingDigitsEnd - start - 1)));
    found.length = std::min<std::size_t>(3, leadingDigitsEnd - start);
    found.widthArgument = found.precisionArgument = 0;
    return found;
  }
  if (at == start + 1) return found;  // "%" before something no directive starts with
  found.length = at - start;
  found.problem = at < text.size() ? "\"" + std::string(found.In(text)) + "\" goes on with " + QuotedCharacter(text, at) +
                                         ", which is no conversion"
                                   : "\"" + std::string(found.In(text)) + "\" ends before its conversion";
  return found;
}

// The brace placeholder that starts with the "{" at start; length 0 when
// the "{" is text.
Placeholder ReadBrace(std::string_view text, std::size_t start) {
  Placeholder found;
  found.offset = start;
  found.style = PlaceholderStyle::Brace;
  const std::size_t digitsEnd = DigitsEnd(text, start + 1);
  if (digitsEnd == start + 1 || digitsEnd >= text.size()) return found;
  found.number = NumberOf(text.substr(start + 1, digitsEnd - start - 1));
  std::size_t at = digitsEnd;
  const auto malformed = [&](const std::string& why) {
    found.length = at - start;
    found.problem = "\"" + std::string(found.In(text)) + "\" " + why;
    return found;
  };
  if (text[at] == ',') {
    ++at;
    if (at < text.size() && text[at] == '-') ++at;
    const std::size_t widthEnd = DigitsEnd(text, at);
    if (widthEnd == at) return malformed("has no width after \",\"");
    at = widthEnd;
  }
  if (at < text.size() && text[at] == ':') {
    const std::size_t close = text.find_first_of("{}", at);
    if (close == std::string_view::npos || text[close] == '{') {
      at = close == std::string_view::npos ? text.size() : close;
      return malformed("has no closing \"}\"");
    }
    found.conversion = std::string(text.substr(at + 1, close - at - 1));
    at = close;
  }
  if (at < text.size() && text[at] == '}') {
    found.length = at + 1 - start;
    return found;
  }
  if (at == digitsEnd) {
    found.number = -1;
    return found;  // "{0 " or "{12a": text
  }
  return malformed("has no closing \"}\"");
}

}  // namespace

std::vector<Placeholder> FindPlaceholders(std::string_view text) {
  std::vector<Placeholder> found;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if ((c == '%' && next == '%') || (c == '{' && next == '{')) {
      i += 2;  // an escaped "%" or "{"
      continue;
    }
    Placeholder placeholder;
    if (c == '%') placeholder = ReadPercent(text, i);
    else if (c == '{') placeholder = ReadBrace(text, i);
    if (placeholder.length == 0) {
      ++i;
      continue;
    }
    i += placeholder.length;
    found.push_back(std::move(placeholder));
  }
  return found;
}

}  // namespace UiText
