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

struct CharsetCodePage {
  TFontCharset charset;
  const char* codePage;
};
constexpr CharsetCodePage kCodePages[] = {
    {134, "CP936"},  {136, "CP950"},  {128, "CP932"},  {129, "CP949"},  {130, "CP1361"},
    {0, "CP1252"},   {238, "CP1250"}, {204, "CP1251"}, {161, "CP1253"}, {162, "CP1254"},
    {177, "CP1255"}, {178, "CP1256"}, {186, "CP1257"}, {222, "CP874"},  {163, "CP1258"},
};

}  // namespace

const char* CodePageOf(TFontCharset charset) {
  for (const CharsetCodePage& entry : kCodePages) {
    if (entry.charset == charset) return entry.codePage;
  }
  return "CP1252";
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
