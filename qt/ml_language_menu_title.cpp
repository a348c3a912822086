#include "ml_language_menu_title.h"

#include <string_view>

namespace ml::detail {

namespace {

struct MenuTitle {
  std::string_view language;  // ISO 639-1
  const char* title;          // UTF-8, "&" before the access key
};

// Where the script has no access keys of its own, the key is a Latin
// letter in brackets, as those languages' programs write it.
constexpr MenuTitle kTitles[] = {
    {"ar", "ال&لغة"},       {"bg", "&Език"},      {"ca", "&Idioma"},     {"cs", "&Jazyk"},
    {"da", "&Sprog"},       {"de", "&Sprache"},   {"el", "&Γλώσσα"},     {"en", "&Language"},
    {"es", "&Idioma"},      {"et", "&Keel"},      {"fa", "&زبان"},       {"fi", "&Kieli"},
    {"fr", "&Langue"},      {"he", "&שפה"},       {"hi", "&भाषा"},       {"hr", "&Jezik"},
    {"hu", "&Nyelv"},       {"id", "&Bahasa"},    {"it", "&Lingua"},     {"ja", "言語(&L)"},
    {"ko", "언어(&L)"},     {"lt", "&Kalba"},     {"lv", "&Valoda"},     {"nb", "&Språk"},
    {"nl", "&Taal"},        {"pl", "&Język"},     {"pt", "&Idioma"},     {"ro", "&Limbă"},
    {"ru", "&Язык"},        {"sk", "&Jazyk"},     {"sl", "&Jezik"},      {"sr", "&Језик"},
    {"sv", "&Språk"},       {"th", "ภาษา(&L)"},   {"tr", "&Dil"},        {"uk", "&Мова"},
    {"vi", "&Ngôn ngữ"},    {"zh", "语言(&L)"},
};

}  // namespace

QString languageMenuTitle(const std::string& locale) {
  const std::string_view language = std::string_view(locale).substr(0, locale.find_first_of("_-"));
  for (const MenuTitle& entry : kTitles) {
    if (entry.language == language) return QString::fromUtf8(entry.title);
  }
  return QStringLiteral("&Language");
}

}  // namespace ml::detail
