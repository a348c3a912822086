#include "charsets.h"

std::span<const TNamedCharset> CharsetNames() {
  static const TNamedCharset names[] = {
      {"ANSI_CHARSET", ANSI_CHARSET, "CP1252", ""},
      {"DEFAULT_CHARSET", DEFAULT_CHARSET},
      {"SYMBOL_CHARSET", 2},
      {"MAC_CHARSET", 77},
      {"SHIFTJIS_CHARSET", 128, "CP932", "ja"},
      {"HANGEUL_CHARSET", 129, "CP949", "ko"},
      {"JOHAB_CHARSET", 130, "CP1361", ""},
      {"GB2312_CHARSET", GB2312_CHARSET, "CP936", "zh_CN"},
      {"CHINESEBIG5_CHARSET", 136, "CP950", "zh_TW"},
      {"GREEK_CHARSET", 161, "CP1253", "el"},
      {"TURKISH_CHARSET", 162, "CP1254", "tr"},
      {"VIETNAMESE_CHARSET", 163, "CP1258", "vi"},
      {"HEBREW_CHARSET", 177, "CP1255", "he"},
      {"ARABIC_CHARSET", 178, "CP1256", "ar"},
      {"BALTIC_CHARSET", 186, "CP1257", ""},
      {"RUSSIAN_CHARSET", 204, "CP1251", "ru"},
      {"THAI_CHARSET", 222, "CP874", "th"},
      {"EASTEUROPE_CHARSET", 238, "CP1250", ""},
      {"OEM_CHARSET", 255},
  };
  return names;
}
