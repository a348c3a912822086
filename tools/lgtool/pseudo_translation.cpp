#include "pseudo_translation.h"

#include <filesystem>

#include "LanguageFileRules.h"
#include "entry_table.h"
#include "ini_document.h"
#include "section_kinds.h"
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

// Characters (not bytes) in the text.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += IsUtf8Continuation(c) ? 0 : 1;
  return count;
}
}  // namespace

std::string PseudoText(std::string_view text, int expandPercent) {
  if (text.empty() || text.find_first_not_of('-') == std::string_view::npos) return std::string(text);
  const std::vector<TextSpan> placeholders = PlaceholderSpans(text);
  std::size_t nextPlaceholder = 0;
  std::string out = "[";
  for (std::size_t i = 0; i < text.size();) {
    if (nextPlaceholder < placeholders.size() && placeholders[nextPlaceholder].offset == i) {
      out += text.substr(i, placeholders[nextPlaceholder].length);
      i += placeholders[nextPlaceholder++].length;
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
    if (c >= 'A' && c <= 'Z') out += kUpper[c - 'A'];
    else if (c >= 'a' && c <= 'z') out += kLower[c - 'a'];
    else out += c;
    ++i;
  }
  const std::size_t extra = (CharacterCount(text) * static_cast<std::size_t>(expandPercent) + 99) / 100;
  for (std::size_t k = 0; k < extra; ++k) out += kPadding[k % std::size(kPadding)];
  out += "]";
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
  write(LF::kHeaderSection, LF::kFontSizeKey, size ? size->value : LF::kDefaultFontSize);
  texts = 0;
  for (const SectionEntries& section : source.Sections()) {
    const SectionKind kind = SectionKindOf(section.name);
    if (kind != SectionKind::Form && kind != SectionKind::Strings) continue;
    for (const EntryInfo& entry : section.entries) {
      if (kind == SectionKind::Strings && SameText(entry.key, LF::kPlaceholderKey)) continue;
      write(section.name, entry.key, PseudoText(entry.value, expandPercent));
      ++texts;
    }
  }
  return pseudo;
}
