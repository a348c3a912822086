#include "LanguageFileRules.h"

#include <array>

#include "sysutils.h"

namespace LanguageFile {
namespace {

struct NamedCharset {
  int number;
  const char* name;
};

// The charsets that have a name, in the order the names are put in.
constexpr NamedCharset kNamedCharsets[] = {
    {0, "ANSI_CHARSET"},         {1, "DEFAULT_CHARSET"},     {2, "SYMBOL_CHARSET"},
    {128, "SHIFTJIS_CHARSET"},   {129, "HANGEUL_CHARSET"},   {134, "GB2312_CHARSET"},
    {136, "CHINESEBIG5_CHARSET"}, {255, "OEM_CHARSET"},      {130, "JOHAB_CHARSET"},
    {177, "HEBREW_CHARSET"},     {178, "ARABIC_CHARSET"},    {161, "GREEK_CHARSET"},
    {162, "TURKISH_CHARSET"},    {163, "VIETNAMESE_CHARSET"}, {222, "THAI_CHARSET"},
    {238, "EASTEUROPE_CHARSET"}, {204, "RUSSIAN_CHARSET"},   {77, "MAC_CHARSET"},
    {186, "BALTIC_CHARSET"},
};

// The table never changes, so it is built once rather than on every call.
const std::array<std::string, 256>& Table() {
  static const std::array<std::string, 256> table = [] {
    std::array<std::string, 256> t;
    for (int k = 0; k < 256; ++k) t[static_cast<std::size_t>(k)] = IntToStr(k);
    for (const auto& named : kNamedCharsets) t[static_cast<std::size_t>(named.number)] = named.name;
    return t;
  }();
  return table;
}

}  // namespace

std::string CharsetName(TFontCharset charset) { return Table()[charset]; }

TFontCharset CharsetFromName(std::string_view name) {
  const auto& table = Table();
  for (std::size_t k = 0; k < table.size(); ++k) {
    if (SameText(table[k], name)) return static_cast<TFontCharset>(k);
  }
  return kDefaultCharset;
}

}  // namespace LanguageFile
