#include "LanguageFileRules.h"

#include <array>

#include "charsets.h"
#include "sysutils.h"

namespace LanguageFile {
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

// What each charset that belongs to one script says of its texts: the
// Windows code page of its 8-bit files (iconv's name) and, when the charset
// stands for one language, that language's locale.
struct CharsetFacts {
  TFontCharset charset;
  const char* codePage;
  const char* locale;  // "" when several languages share the charset
};
constexpr CharsetFacts kCharsetFacts[] = {
    {134, "CP936", "zh_CN"}, {136, "CP950", "zh_TW"}, {128, "CP932", "ja"}, {129, "CP949", "ko"},
    {130, "CP1361", ""},     {0, "CP1252", ""},       {238, "CP1250", ""},  {204, "CP1251", "ru"},
    {161, "CP1253", "el"},   {162, "CP1254", "tr"},   {177, "CP1255", "he"}, {178, "CP1256", "ar"},
    {186, "CP1257", ""},     {222, "CP874", "th"},    {163, "CP1258", "vi"},
};

const CharsetFacts* FactsOf(TFontCharset charset) {
  for (const CharsetFacts& facts : kCharsetFacts) {
    if (facts.charset == charset) return &facts;
  }
  return nullptr;
}

}  // namespace

const char* CodePageOf(TFontCharset charset) {
  const CharsetFacts* facts = FactsOf(charset);
  return facts ? facts->codePage : "CP1252";
}

std::string LanguageLocale(std::string_view localeKey, TFontCharset charset) {
  if (!localeKey.empty()) return std::string(localeKey);
  const CharsetFacts* facts = FactsOf(charset);
  return facts ? facts->locale : "";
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
