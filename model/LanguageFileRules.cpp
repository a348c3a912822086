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
  return facts && facts->CodePage ? facts->CodePage : "CP1252";
}

std::string LanguageLocale(std::string_view localeKey, TFontCharset charset) {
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
