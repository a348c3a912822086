// A translation equal to its source is often one not yet made. Texts that
// stay the same in most languages are skipped, as the translation platforms
// skip them: one character, all capitals (OK, PDF), digits and punctuation,
// web and e-mail addresses, file names and paths, shortcut names
// ("Ctrl+N"), words that stay (product
// and technical words, and the caller's own) and language names. A
// translation into the source's own language is not checked at all.
#include <algorithm>
#include <set>

#include "access_keys.h"
#include "check_parts.h"
#include "sysutils.h"
#include "word_lists.h"
#include "markup_spans.h"
#include "placeholders.h"
#include "utf8_characters.h"

namespace TextChecks::detail {

namespace {

// The text with its placeholders, markup and access-key marks taken out,
// A-Z lower case.
std::string WordsPart(std::string_view text) {
  std::string out;
  const std::vector<UiText::Placeholder> placeholders = UiText::FindPlaceholders(text);
  const std::vector<UiText::MarkupSpan> markup = UiText::FindMarkup(text);
  std::vector<bool> skip(text.size(), false);
  for (const UiText::Placeholder& p : placeholders) std::fill_n(skip.begin() + static_cast<std::ptrdiff_t>(p.offset), p.length, true);
  for (const UiText::MarkupSpan& m : markup) std::fill_n(skip.begin() + static_cast<std::ptrdiff_t>(m.offset), m.length, true);
  std::string kept;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!skip[i]) kept += text[i];
  }
  for (const char c : UiText::WithoutAccessKeys(kept)) out += FoldAscii(c);
  return out;
}

bool IsWordCharacter(char32_t c) {
  return !UiText::IsBlankOrPunctuation(c) && !(c >= '0' && c <= '9');
}

// Web and e-mail addresses and file names or paths, as whole words.
bool IsAddressOrFileName(std::string_view word) {
  if (word.starts_with("http://") || word.starts_with("https://") || word.starts_with("ftp://") ||
      word.starts_with("www.") || word.starts_with("file://")) {
    return true;
  }
  const std::size_t at = word.find('@');
  if (at != std::string_view::npos && at > 0 && word.find('.', at) != std::string_view::npos) return true;
  if (word.find('/') != std::string_view::npos || word.find('\\') != std::string_view::npos) return true;
  // name.ext: a dot with a short extension of letters and digits after it.
  const std::size_t dot = word.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || word.size() - dot - 1 < 1 || word.size() - dot - 1 > 4) return false;
  return std::all_of(word.begin() + static_cast<std::ptrdiff_t>(dot) + 1, word.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
  });
}

// A key combination as Qt and the platforms name it ("ctrl+n",
// "ctrl+shift+f5", "alt+enter"; the text is lower case here): QKeySequence
// shows it in the user's language itself.
bool IsShortcutName(std::string_view token) {
  static const std::set<std::string_view> kModifiers = {"ctrl", "shift", "alt", "meta", "cmd", "option", "super", "win"};
  const std::size_t lastPlus = token.rfind('+', token.size() >= 2 ? token.size() - 2 : 0);
  if (lastPlus == std::string_view::npos || lastPlus == 0 || lastPlus + 1 >= token.size()) return false;
  for (std::size_t start = 0; start < lastPlus;) {
    const std::size_t end = token.find('+', start);
    if (!kModifiers.count(token.substr(start, end - start))) return false;
    start = end + 1;
  }
  const std::string_view key = token.substr(lastPlus + 1);
  return key.size() <= 10 && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '-';
         });
}

// True when no word of the text asks for a translation.
bool NothingToTranslate(std::string_view source, const Options& options) {
  const std::string text = WordsPart(source);
  // Blank-separated tokens first: addresses and file names hold punctuation.
  std::string letters;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    std::string_view token = std::string_view(text).substr(start, end - start);
    while (!token.empty() && std::string_view(",;:()\"'").find(token.back()) != std::string_view::npos) token.remove_suffix(1);
    if (!IsAddressOrFileName(token) && !IsShortcutName(token)) letters.append(token).append(" ");
    start = end + 1;
  }
  std::set<std::string, std::less<>> kept;
  for (const std::string& word : options.keptWords) {
    std::string lowered;
    for (const char c : word) lowered += FoldAscii(c);
    kept.insert(lowered);
  }
  // Then words: runs of letters; a hyphen inside a word keeps it whole.
  for (std::size_t i = 0; i < letters.size();) {
    const UiText::Character c = UiText::CharacterAt(letters, i);
    if (!IsWordCharacter(c.code)) {
      i += c.length;
      continue;
    }
    std::size_t end = i;
    while (end < letters.size()) {
      const UiText::Character next = UiText::CharacterAt(letters, end);
      const bool innerHyphen = next.code == '-' && end + 1 < letters.size() &&
                               IsWordCharacter(UiText::CharacterAt(letters, end + 1).code);
      if (!IsWordCharacter(next.code) && !innerHyphen) break;
      end += next.length;
    }
    const std::string_view word = std::string_view(letters).substr(i, end - i);
    i = end;
    if (UiText::CharacterCount(word) <= 2 || WordsThatStay().count(word) || LanguageNames().count(word) ||
        kept.count(word)) {
      continue;
    }
    return false;
  }
  return true;
}

bool IsAllCapitals(std::string_view text) {
  bool anyLetter = false;
  for (const char c : text) {
    if (c >= 'a' && c <= 'z') return false;
    anyLetter = anyLetter || (c >= 'A' && c <= 'Z');
  }
  return anyLetter;
}

}  // namespace

void CheckUnchanged(const Pair& pair, Report& report) {
  if (pair.source != pair.translation || pair.pseudo) return;
  // Into the source's own language (or English into English): texts stay.
  if (!pair.language.empty() && pair.language == pair.sourceLanguage) return;
  const std::string shown = UiText::WithoutAccessKeys(TrimBlanks(pair.source));
  if (UiText::CharacterCount(shown) <= 1 || IsAllCapitals(shown)) return;
  if (NothingToTranslate(pair.source, pair.options)) return;
  report.Add(CheckId::SameText, "same text as the reference: " + Quoted(pair.translation));
}

}  // namespace TextChecks::detail
