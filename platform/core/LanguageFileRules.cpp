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

// Charsets that belong to one language, and that language's locale.
struct CharsetLocale {
  const char* charsetName;
  const char* locale;
};
constexpr CharsetLocale kCharsetLocales[] = {
    {"GB2312_CHARSET", "zh_CN"}, {"CHINESEBIG5_CHARSET", "zh_TW"}, {"SHIFTJIS_CHARSET", "ja"},
    {"HANGEUL_CHARSET", "ko"},   {"RUSSIAN_CHARSET", "ru"},        {"GREEK_CHARSET", "el"},
    {"TURKISH_CHARSET", "tr"},   {"HEBREW_CHARSET", "he"},         {"ARABIC_CHARSET", "ar"},
    {"THAI_CHARSET", "th"},      {"VIETNAMESE_CHARSET", "vi"},
};

}  // namespace

std::string LanguageLocale(std::string_view localeKey, TFontCharset charset) {
  if (!localeKey.empty()) return std::string(localeKey);
  const std::string& name = Table()[charset];
  for (const CharsetLocale& entry : kCharsetLocales) {
    if (SameText(name, entry.charsetName)) return entry.locale;
  }
  return {};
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
