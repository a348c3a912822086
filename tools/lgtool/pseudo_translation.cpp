#include "pseudo_translation.h"

#include <filesystem>
#include <vector>

#include "LanguageFileRules.h"
#include "entry_table.h"
#include "exceptions.h"
#include "file_content.h"
#include "ini_document.h"
#include "sysutils.h"
#include "text_spans.h"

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
constexpr const char* kPseudoLocale = "en_XA";

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A part of a text that the pseudo-language keeps as it is. Tags show
// nothing; entities, placeholders and access-key marks stand for what is
// shown.
struct KeptSpan {
  std::size_t offset = 0, length = 0;
  bool shown = true;
};

std::vector<KeptSpan> KeptSpans(std::string_view text) {
  std::vector<KeptSpan> kept;
  for (const UiText::TextSpan& span : UiText::FindTextSpans(text)) {
    const bool tag = span.kind == UiText::TextSpan::Kind::Markup && text[span.offset] == '<';
    kept.push_back({span.offset, span.length, !tag});
  }
  return kept;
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

IniDocument PseudoFile(const LoadedFile& reference, int expandPercent, int& texts) {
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
  write(LF::kHeaderSection, LF::kFontSizeKey, size ? size->value() : LF::kDefaultFontSize);
  // The reference's texts are pseudo-translated, not the way it stores
  // them: its escapes are resolved first and made again after.
  const bool escapes = LF::UsesEscapes(reference.document);
  if (escapes) write(LF::kHeaderSection, LF::kEscapesKey, "1");
  // The big platforms' pseudo-locale: check knows the file for one and
  // leaves the look of its texts alone.
  write(LF::kHeaderSection, LF::kLocaleKey, kPseudoLocale);
  texts = 0;
  for (const SectionEntries& section : source.Sections()) {
    for (const EntryInfo& entry : section.entries) {
      if (!LF::IsTranslationUnit(section.name, entry.key())) continue;
      std::optional<std::string> text = LF::TextOfValue(entry.value(), escapes);
      if (!text) continue;  // a bad escape: lgtool check names it
      // A tr() text's source is its key.
      *text = LF::UnitSourceText(section.name, entry.key(), *text).value_or("");
      // A shortcut ("Ctrl+S") must stay one the keyboard can give.
      const auto key = LF::SectionKindOf(section.name) == LF::SectionKind::Window ? LF::ParseWindowKey(entry.key())
                                                                                 : std::nullopt;
      const bool shortcut = key && SameText(key->path, "shortcut");
      write(section.name, entry.key(), shortcut ? entry.value() : LF::ValueOfText(PseudoText(*text, expandPercent), escapes));
      ++texts;
    }
  }
  return pseudo;
}

int WritePseudoFile(const LoadedFile& reference, const std::string& target, int expandPercent) {
  int texts = 0;
  const std::string bytes = PseudoFile(reference, expandPercent, texts).Bytes();
  const FileWriteResult saved = RewriteFileContent(target, [&bytes](std::string_view) -> const std::string& { return bytes; });
  if (!saved) throw EIniFileException(saved.FailureMessage(target));
  return texts;
}
