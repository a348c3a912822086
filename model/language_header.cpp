#include "language_header.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "charsets.h"
#include "inifiles.h"
#include "language_file.h"
#include "sysutils.h"

namespace LanguageFile {

namespace {



// Plain decimal digits, at most three, with an optional leading "-".
std::optional<int> SmallNumber(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  // The limit of three digits keeps the number within -999..999, so the conversion cannot
  // overflow; a lone "-" leaves no digits and gives nothing.
  if (digits.empty() || digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), IsAsciiDigit)) return std::nullopt;
  const int value = StrToIntDef(digits, -1);
  return negative ? -value : value;
}

std::optional<HeaderFinding> Error(std::string message) { return HeaderFinding{false, std::move(message)}; }
std::optional<HeaderFinding> Warning(std::string message) { return HeaderFinding{true, std::move(message)}; }

}  // namespace

const HeaderKeyRules* HeaderKeyNamed(std::string_view key) {
  for (const HeaderKeyRules& rules : kHeaderKeys) {
    if (SameText(key, rules.name)) return &rules;
  }
  return nullptr;
}

bool IsUsableFontSize(int size) {
  // Widened before the sign is turned, because the lowest int has no positive counterpart in int.
  // A size of -12 is checked as 12, and 0 fails.
  const std::int64_t magnitude = size < 0 ? -static_cast<std::int64_t>(size) : size;
  return magnitude >= kMinFontSize && magnitude <= kMaxFontSize;
}

std::string LocaleNameProblem(std::string_view text) {
    const std::string problem = DoubleQuoted(text) + " is no locale name such as de or zh_CN";
  std::size_t i = 0;
  while (i < text.size() && IsAsciiLetter(text[i])) ++i;
  // The language part is two or three letters: "de" passes, "d" and "germ" do not.
  if (i < 2 || i > 3) return problem;
  while (i < text.size()) {
    if (text[i] != '_' && text[i] != '-') return problem;
    const std::size_t start = ++i;
    while (i < text.size() && (IsAsciiLetter(text[i]) || IsAsciiDigit(text[i]))) ++i;
    // Each separator needs a letter or digit after it: in "de_" both i and start are 3, so the
    // name is refused, while "sr_Latn_RS" goes through the loop twice.
    if (i == start) return problem;
  }
  return {};
}

std::optional<HeaderFinding> HeaderEntryProblem(std::string_view key, std::string_view value) {
  if (SameText(key, kTitleKey)) {
    if (value.empty()) return Error("the title is empty: the language menu shows no name");
  } else if (SameText(key, kFontSizeKey)) {
    const std::optional<int> size = SmallNumber(value);
    if (!size || !IsUsableFontSize(*size)) {
      return Error("FontSize " + DoubleQuoted(value) + " is no whole number from " + std::to_string(kMinFontSize) + " to " +
                   std::to_string(kMaxFontSize));
    }
  } else if (SameText(key, kFontCharsetKey)) {
    // Compares with the same slots as CharsetFromName, so "100" passes here and "134" does not, as
    // slot 134 holds GB2312_CHARSET.
    for (int slot = 0; slot < 256; ++slot) {
      if (SameText(CharsetName(static_cast<TFontCharset>(slot)), value)) return std::nullopt;
    }
    const std::optional<int> number = value.starts_with('-') ? std::nullopt : SmallNumber(value);
    // Leading zeros end here too: "007" matches no slot, and the advice is to write 7.
    if (number && *number <= 255) {
      // Slots that hold a name do not hold their number: the reader then
      // falls back to DEFAULT_CHARSET.
      return Warning("FontCharset " + std::string(value) + " reads as DEFAULT_CHARSET: write " +
                     CharsetName(static_cast<TFontCharset>(*number)));
    }
    return Error("FontCharset " + DoubleQuoted(value) + " is neither a charset name (such as ANSI_CHARSET) nor 0..255");
  } else if (SameText(key, kLocaleKey)) {
    if (std::string problem = LocaleNameProblem(value); !problem.empty()) return Error("Locale " + problem);
  } else if (SameText(key, kEscapesKey)) {
    if (value != "0" && value != "1") {
      return Error("Escapes " + DoubleQuoted(value) + " is neither 1 (values use escapes such as \\n) nor 0");
    }
  } else if (!SameText(key, kFontNameKey)) {
    return Warning("unknown header key " + DoubleQuoted(key) + ": it is not read");
  }
  return std::nullopt;
}

HeaderFont ReadHeaderFont(const TIniFile& ini) {
  HeaderFont font;
  font.name = ReadText(ini, kHeaderSection, kFontNameKey, kDefaultFontName);
  // Text that is no number gives 10, but a number out of range comes through as it is: the range
  // test is IsUsableFontSize.
  font.size = StrToIntDef(ReadText(ini, kHeaderSection, kFontSizeKey, kDefaultFontSize), kFallbackFontSize);
  font.charset = CharsetFromName(ReadText(ini, kHeaderSection, kFontCharsetKey, kDefaultFontCharset));
  return font;
}

void WriteHeader(TIniFile& ini, const Header& header) {
  TextWriter writer(ini);
  writer.Write(kHeaderSection, kTitleKey, header.title);
  writer.Write(kHeaderSection, kFontNameKey, header.fontName);
  // The slot's own text is written, because CharsetFromName finds exactly that again: 134 goes out
  // as GB2312_CHARSET, and as "134" it would read back as 1.
  writer.Write(kHeaderSection, kFontCharsetKey, CharsetName(header.charset));
  writer.Write(kHeaderSection, kFontSizeKey, IntToStr(header.fontSize));
  writer.Write(kStringsSection, kPlaceholderKey, kPlaceholderText);
}

// ---- FontCharset values ------------------------------------------------------
namespace {

// The table never changes, so it is built once rather than on every call.
const std::array<std::string, 256>& Table() {
  static const std::array<std::string, 256> table = [] {
    std::array<std::string, 256> t;
    for (int k = 0; k < 256; ++k) t[static_cast<std::size_t>(k)] = IntToStr(k);
    // The named slots carry the names of the font charset constants.
    for (const TNamedCharset& named : CharsetNames()) t[static_cast<std::size_t>(named.Value)] = named.Name;
    return t;
  }();
  return table;
}

// What the charset says of its texts, from the charset table (charsets.h).
const TNamedCharset* FactsOf(TFontCharset charset) {
  for (const TNamedCharset& named : CharsetNames()) {
    if (named.Value == charset) return &named;
  }
  return nullptr;
}

}  // namespace

const char* CodePageOf(TFontCharset charset) {
  const TNamedCharset* facts = FactsOf(charset);
  // Two cases end in CP1252: a charset the table does not know, and one whose entry names no code
  // page.
  return facts && facts->CodePage ? facts->CodePage : "CP1252";
}

std::string LanguageLocale(std::string_view localeKey, TFontCharset charset) {
  // A locale given in the header wins over the charset's and is not checked here;
  // LocaleNameProblem does that.
  if (!localeKey.empty()) return std::string(localeKey);
  const TNamedCharset* facts = FactsOf(charset);
  return facts ? facts->Locale : "";
}

std::string CharsetName(TFontCharset charset) { return Table()[charset]; }

TFontCharset CharsetFromName(std::string_view name) {
  const auto& table = Table();
  for (std::size_t k = 0; k < table.size(); ++k) {
    if (SameText(table[k], name)) return static_cast<TFontCharset>(k);
  }
  return kDefaultCharset;
}

}  // namespace LanguageFile
