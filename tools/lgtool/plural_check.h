// The plural texts of a language file against its language: a free string
// or a tr() text with plural variants ("files[one]", "files[other]";
// "%n file(s)[one]") needs a variant for each category its language uses
// and has none the language never uses.
// The language is the file's Locale, as the libraries pick variants by it.
#pragma once

#include <string>

#include "entry_table.h"
#include "findings.h"

struct PluralLanguage {
  std::string locale;  // the libraries' choice: the Locale, else the charset's
  bool named = false;  // the header names a Locale
};
PluralLanguage PluralLanguageOf(const EntryTable& table);

// The findings of check "plural": a missing category (an error), one the
// language never uses (a warning); once per file, a file with plural texts
// that names no Locale (a warning, in place of both).
void CheckPluralTexts(const std::string& file, const EntryTable& table, const PluralLanguage& language,
                      Findings& findings);
