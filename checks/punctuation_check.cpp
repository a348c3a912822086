// The mark a text ends with, by class, with each script's forms of it
// ("。" is a full stop, "؟" a question mark, "…" and "..." one ellipsis),
// and the languages whose rules differ: Greek asks with ";", Armenian puts
// its question and exclamation marks inside the word, Japanese may end a
// colon's line with a full stop, Thai writes no full stop.
#include <algorithm>

#include "check_parts.h"
#include "markup_spans.h"
#include "utf8_characters.h"

namespace TextChecks::detail {

namespace {

enum class Ending { None, FullStop, Colon, Question, Exclamation, Ellipsis, Semicolon };

const char* NameOf(Ending ending) {
  switch (ending) {
    case Ending::FullStop: return "a full stop";
    case Ending::Colon: return "a colon";
    case Ending::Question: return "a question mark";
    case Ending::Exclamation: return "an exclamation mark";
    case Ending::Ellipsis: return "an ellipsis";
    case Ending::Semicolon: return "a semicolon";
    case Ending::None: break;
  }
  return "no punctuation";
}

struct Mark {
  char32_t c;
  Ending ending;
};

// Each script's marks, as the translation platforms list them.
constexpr Mark kMarks[] = {
    {U'.', Ending::FullStop},       {U'\u3002', Ending::FullStop},    {U'\uFF0E', Ending::FullStop},
    {U'\uFF61', Ending::FullStop},  {U'\u0964', Ending::FullStop},    {U'\u06D4', Ending::FullStop},
    {U'\u0589', Ending::FullStop},  {U'\u1362', Ending::FullStop},    {U'\u17D4', Ending::FullStop},
    {U'\u0DF4', Ending::FullStop},  {U'\u104B', Ending::FullStop},    {U':', Ending::Colon},
    {U'\uFF1A', Ending::Colon},     {U'\u17D6', Ending::Colon},       {U'\u1365', Ending::Colon},
    {U'?', Ending::Question},       {U'\uFF1F', Ending::Question},    {U'\u061F', Ending::Question},
    {U'\u055E', Ending::Question},  {U'\u2E2E', Ending::Question},    {U'\u1367', Ending::Question},
    {U'\uA60F', Ending::Question},  {U'!', Ending::Exclamation},      {U'\uFF01', Ending::Exclamation},
    {U'\u055C', Ending::Exclamation}, {U'\u1944', Ending::Exclamation}, {U'\u109F', Ending::Exclamation},
    {U'\u07F9', Ending::Exclamation}, {U'\u2026', Ending::Ellipsis},  {U'\u22EF', Ending::Ellipsis},
    {U';', Ending::Semicolon},      {U'\uFF1B', Ending::Semicolon},   {U'\u061B', Ending::Semicolon},
};

// The text without what may follow its last word: blanks and tags.
std::string_view WithoutTail(std::string_view text) {
  for (;;) {
    text = TrimBlanks(text);
    if (text.empty() || text.back() != '>') return text;
    const std::size_t open = text.rfind('<');
    if (open == std::string_view::npos) return text;
    const std::vector<UiText::MarkupSpan> markup = UiText::FindMarkup(text.substr(open));
    if (markup.empty() || markup.front().length != text.size() - open) return text;
    text = text.substr(0, open);
  }
}

// The start of the last character of a non-empty text.
std::size_t LastCharacter(std::string_view text) {
  std::size_t last = text.size() - 1;
  while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;
  return last;
}

Ending EndingOf(std::string_view text, std::string_view language) {
  text = WithoutTail(text);
  if (text.empty()) return Ending::None;
  if (text.ends_with("...")) return Ending::Ellipsis;
  const char32_t last = UiText::CharacterAt(text, LastCharacter(text)).code;
  // Greek asks with ";" (and its own U+037E, which looks the same).
  if (language == "el" && (last == U';' || last == U'\u037E')) return Ending::Question;
  const auto found = std::find_if(std::begin(kMarks), std::end(kMarks), [&](const Mark& m) { return m.c == last; });
  return found == std::end(kMarks) ? Ending::None : found->ending;
}

// Whether the language may end the translation with `translation` where
// the source ends with `source`.
bool LanguageAllows(std::string_view language, Ending source, Ending translation) {
  // Thai and Lao end sentences with a space, not a full stop.
  if ((language == "th" || language == "lo") && source == Ending::FullStop && translation == Ending::None) return true;
  // Japanese may end a line that introduces a list with a full stop.
  if (language == "ja" && (source == Ending::Colon || source == Ending::Semicolon) &&
      (translation == Ending::FullStop || translation == Ending::Colon || translation == Ending::Semicolon)) {
    return true;
  }
  // Armenian marks questions and exclamations on the stressed vowel and
  // ends the sentence with its full stop, which is often typed as ":".
  if (language == "hy") {
    const bool fullStop = translation == Ending::FullStop || translation == Ending::Colon;
    if (source == Ending::FullStop && fullStop) return true;
    if ((source == Ending::Question || source == Ending::Exclamation) && (fullStop || translation == Ending::None)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void CheckEndingPunctuation(const Pair& pair, Report& report) {
  // Short texts are often abbreviations or keys; pseudo-texts end with "]".
  if (pair.pseudo || UiText::CharacterCount(TrimBlanks(pair.source)) <= 4) return;
  const Ending source = EndingOf(pair.source, pair.sourceLanguage);
  const Ending translation = EndingOf(pair.translation, pair.language);
  if (source == translation || LanguageAllows(pair.language, source, translation)) return;
  std::string message;
  if (translation == Ending::None) {
    message = std::string("ends without ") + NameOf(source) + ", the reference with one";
  } else if (source == Ending::None) {
    message = std::string("ends with ") + NameOf(translation) + ", the reference without";
  } else {
    message = std::string("ends with ") + NameOf(translation) + ", the reference with " + NameOf(source);
  }
  report.Add(CheckId::EndingPunctuation, message);
}

}  // namespace TextChecks::detail
