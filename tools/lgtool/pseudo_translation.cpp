#include "pseudo_translation.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "LanguageFileRules.h"
#include "entry_table.h"
#include "exceptions.h"
#include "file_content.h"
#include "ini_document.h"
#include "sysutils.h"
#include "text_rules.h"

namespace LF = LanguageFile;

namespace {
// The look-alikes of A..Z and a..z.
constexpr const char* kUpper[26] = {"Å", "Ɓ", "Ç", "Ð", "É", "Ƒ", "Ĝ", "Ĥ", "Î", "Ĵ", "Ķ", "Ļ", "Ṁ",
                                    "Ñ", "Ö", "Þ", "Ǫ", "Ŕ", "Š", "Ţ", "Û", "Ṽ", "Ŵ", "Ẋ", "Ý", "Ž"};
constexpr const char* kLower[26] = {"å", "ƀ", "ç", "ð", "é", "ƒ", "ĝ", "ĥ", "î", "ĵ", "ķ", "ļ", "ṁ",
                                    "ñ", "ö", "þ", "ǫ", "ŕ", "š", "ţ", "û", "ṽ", "ŵ", "ẋ", "ý", "ž"};
// What lengthens a text: words of accented letters, so that it wraps and
// clips as text does.
constexpr std::string_view kPadding[] = {" ", "ļ", "ö", "ŕ", "é", "ṁ", " ", "î", "þ", "š", "û", "ṁ"};

constexpr const char* kPseudoFont = "DejaVu Sans";  // has every look-alike above

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A part of a text that the pseudo-language keeps as it is. Tags show
// nothing; entities and placeholders stand for what is shown.
struct KeptSpan {
  std::size_t offset = 0, length = 0;
  bool shown = true;
};

// The ASCII letters of a tag's name, in lower case ("<Style type=...>" gives
// "style").
std::string TagName(std::string_view tag) {
  std::string name;
  for (std::size_t i = 1; i < tag.size() && IsAsciiLetter(tag[i]); ++i) name += static_cast<char>(tag[i] | 0x20);
  return name;
}

// Where the markup of a rich text lies (Qt's labels, tool tips and text
// browsers show HTML): tags ("<p>", "</span>", "<br/>", "<!DOCTYPE ...>",
// comments), a style sheet or script with its tags, as one span, and
// entities ("&amp;", "&nbsp;", "&#160;", "&#xA0;"). A "<" that starts no tag
// ("a < b", "< &Back") is text.
std::vector<KeptSpan> MarkupSpans(std::string_view text) {
  std::vector<KeptSpan> spans;
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size; ++i) {
    if (text[i] == '<' && i + 1 < size &&
        (IsAsciiLetter(text[i + 1]) || text[i + 1] == '/' || text[i + 1] == '!' || text[i + 1] == '?')) {
      const bool comment = text.substr(i, 4) == "<!--";
      std::size_t end = comment ? text.find("-->", i + 4) : text.find('>', i + 1);
      if (end == std::string_view::npos) continue;
      end += comment ? 3 : 1;
      const std::string name = TagName(text.substr(i, end - i));
      if (name == "style" || name == "script") {
        // What lies up to the closing tag is no text either.
        std::size_t close = end;
        while (close < size && !(text[close] == '<' && close + 1 < size && text[close + 1] == '/' &&
                                 TagName(text.substr(close + 1)) == name)) {
          ++close;
        }
        const std::size_t closeEnd = text.find('>', close);
        end = closeEnd == std::string_view::npos ? size : closeEnd + 1;
      }
      spans.push_back({i, end - i, false});
      i = end - 1;
    } else if (text[i] == '&') {
      std::size_t end = i + 1;
      const bool numeric = end < size && text[end] == '#';
      if (numeric) ++end;
      const bool hex = numeric && end < size && (text[end] | 0x20) == 'x';
      if (hex) ++end;
      const std::size_t from = end;
      const auto fits = [&](char c) {
        if (hex) return std::isxdigit(static_cast<unsigned char>(c)) != 0;
        if (numeric) return IsAsciiDigit(c);
        return IsAsciiLetter(c) || (end > from && IsAsciiDigit(c));
      };
      while (end < size && end - from < 32 && fits(text[end])) ++end;
      if (end > from && end < size && text[end] == ';') {
        spans.push_back({i, end + 1 - i, true});
        i = end;
      }
    }
  }
  return spans;
}

// Placeholder forms that PlaceholderSpans does not know: printf's numbered
// arguments ("%1$s", "%2$.2f"), Qt's localised numbers ("%L1"), a progress
// bar's value and maximum ("%v of %m") and .NET's formats ("{0:N2}",
// "{1,-8}").
std::vector<KeptSpan> MorePlaceholderSpans(std::string_view text) {
  std::vector<KeptSpan> spans;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    std::size_t end = i + 1;
    if (text[i] == '%' && (text[end] == 'v' || text[end] == 'm') &&
        (end + 1 == text.size() || !IsAsciiLetter(text[end + 1]))) {
      ++end;
    } else if (i + 2 >= text.size()) {
      continue;
    } else if (text[i] == '%' && text[end] == 'L' && IsAsciiDigit(text[end + 1])) {
      end += 2;
    } else if (text[i] == '%' && IsAsciiDigit(text[end])) {
      while (end < text.size() && IsAsciiDigit(text[end])) ++end;
      if (end >= text.size() || text[end] != '$') continue;
      end = text.find_first_of("diouxXeEfFgGaAcspn", end + 1);
      if (end == std::string_view::npos || end - i > 12) continue;
      ++end;
    } else if (text[i] == '{' && IsAsciiDigit(text[end])) {
      while (end < text.size() && IsAsciiDigit(text[end])) ++end;
      if (end >= text.size() || (text[end] != ':' && text[end] != ',')) continue;
      end = text.find('}', end);
      if (end == std::string_view::npos || text.substr(i + 1, end - i).find('{') != std::string_view::npos) continue;
      ++end;
    } else {
      continue;
    }
    spans.push_back({i, end - i, true});
    i = end - 1;
  }
  return spans;
}

// Every span the pseudo-language keeps, in text order, overlaps joined.
std::vector<KeptSpan> KeptSpans(std::string_view text) {
  std::vector<KeptSpan> all = MarkupSpans(text);
  for (const TextSpan& span : PlaceholderSpans(text)) all.push_back({span.offset, span.length, true});
  for (const KeptSpan& span : MorePlaceholderSpans(text)) all.push_back(span);
  std::sort(all.begin(), all.end(), [](const KeptSpan& a, const KeptSpan& b) { return a.offset < b.offset; });
  std::vector<KeptSpan> joined;
  for (const KeptSpan& span : all) {
    if (!joined.empty() && span.offset < joined.back().offset + joined.back().length) {
      KeptSpan& last = joined.back();
      last.length = std::max(last.offset + last.length, span.offset + span.length) - last.offset;
      last.shown = last.shown && span.shown;
      continue;
    }
    joined.push_back(span);
  }
  return joined;
}
}  // namespace

std::string PseudoText(std::string_view text, int expandPercent) {
  if (text.empty() || text.find_first_not_of('-') == std::string_view::npos) return std::string(text);
  const std::vector<KeptSpan> kept = KeptSpans(text);
  // The brackets enclose what is shown: leading and trailing tags (a rich
  // text's "<html><body>" and "</body></html>") and spaces stay outside, so
  // the text stays rich and its layout the same.
  std::size_t first = std::string_view::npos, last = 0, shownCharacters = 0;
  std::size_t nextKept = 0;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    bool shown = !IsSpace(text[i]);
    if (nextKept < kept.size() && kept[nextKept].offset == i) {
      length = kept[nextKept].length;
      shown = kept[nextKept].shown;
      if (!shown) {
        i += length;
        ++nextKept;
        continue;
      }
      ++nextKept;
    }
    for (std::size_t k = 0; k < length; ++k) shownCharacters += IsUtf8Continuation(text[i + k]) ? 0 : 1;
    if (shown) {
      if (first == std::string_view::npos) first = i;
      last = i + length;
    }
    i += length;
  }
  if (first == std::string_view::npos) return std::string(text);  // spaces and tags only

  std::string out(text.substr(0, first));
  out += "[";
  nextKept = 0;
  while (nextKept < kept.size() && kept[nextKept].offset < first) ++nextKept;
  for (std::size_t i = first; i < last;) {
    if (nextKept < kept.size() && kept[nextKept].offset == i) {
      out += text.substr(i, kept[nextKept].length);
      i += kept[nextKept++].length;
      continue;
    }
    const char c = text[i];
    if (c == '&' && i + 1 < text.size()) {
      // "&&" is an ampersand; "&x" marks the access key x, which must stay
      // the key the user presses.
      std::size_t length = 2;
      while (i + length < text.size() && IsUtf8Continuation(text[i + length])) ++length;
      out += text.substr(i, length);
      i += length;
      continue;
    }
    if (c >= 'A' && c <= 'Z')
      out += kUpper[c - 'A'];
    else if (c >= 'a' && c <= 'z')
      out += kLower[c - 'a'];
    else
      out += c;
    ++i;
  }
  const std::size_t extra = (shownCharacters * static_cast<std::size_t>(expandPercent) + 99) / 100;
  for (std::size_t k = 0; k < extra; ++k) out += kPadding[k % std::size(kPadding)];
  out += "]";
  out += text.substr(last);
  return out;
}

std::string PseudoFileName(const std::string& referencePath) {
  return (std::filesystem::path(referencePath).parent_path() / "Pseudo.lg").string();
}

int WritePseudoFile(const LoadedFile& reference, const std::string& target, int expandPercent) {
  const EntryTable source(reference.document);
  IniDocument pseudo;
  const auto write = [&pseudo](std::string_view section, std::string_view key, std::string_view value) {
    const std::string stored = IniDocument::StoredValue(value);
    pseudo.Apply({IniEdit::Kind::WriteValue, section, key, stored});
  };
  write(LF::kHeaderSection, LF::kTitleKey, "Pseudo");
  write(LF::kHeaderSection, LF::kFontNameKey, kPseudoFont);
  write(LF::kHeaderSection, LF::kFontCharsetKey, "DEFAULT_CHARSET");
  const EntryInfo* size = source.Find(LF::kHeaderSection, LF::kFontSizeKey);
  write(LF::kHeaderSection, LF::kFontSizeKey, size ? size->value : LF::kDefaultFontSize);
  // The reference's texts are pseudo-translated, not the way it stores
  // them: its escapes are resolved first and made again after.
  const bool escapes = LF::UsesEscapes(reference.document);
  if (escapes) write(LF::kHeaderSection, LF::kEscapesKey, "1");
  int texts = 0;
  for (const SectionEntries& section : source.Sections()) {
    for (const EntryInfo& entry : section.entries) {
      if (!LF::IsTranslationUnit(section.name, entry.key)) continue;
      const std::optional<std::string> text = LF::TextOfValue(entry.value, escapes);
      if (!text) continue;  // a bad escape: lgtool check names it
      // A shortcut ("Ctrl+S") must stay one the keyboard can give.
      const auto key = LF::SectionKindOf(section.name) == LF::SectionKind::Window ? LF::ParseWindowKey(entry.key)
                                                                                 : std::nullopt;
      const bool shortcut = key && SameText(key->path, "shortcut");
      write(section.name, entry.key, shortcut ? entry.value : LF::ValueOfText(PseudoText(*text, expandPercent), escapes));
      ++texts;
    }
  }
  const std::string bytes = pseudo.Bytes();
  const FileWriteResult saved = RewriteFileContent(target, [&bytes](std::string_view) -> const std::string& { return bytes; });
  if (!saved) throw EIniFileException(saved.FailureMessage(target));
  return texts;
}
