// How translators' tools number the forms of a plural text, by language,
// and which plural category of a language file each form is.
//
// gettext numbers the msgstr[i] of a plural entry by the formula of its
// header's Plural-Forms; Qt's TS numbers the numerusforms of a message by
// Qt's own rules for its language. Both order the forms as the table
// below does for the languages they know alike (Qt takes Hungarian and
// Turkish to have one form). A category a form does not carry (Hebrew's
// "two", the "many" of Spanish and French for millions, Polish and
// Russian "other" for fractions) travels as an entry of its own, keyed as
// in the language file ("files[two]"); so do all the variants of a
// language the table does not hold.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plural_categories.h"

struct PluralForms {
  const char* language;   // "pl", "pt_BR": a locale of language files
  const char* gettext;    // the Plural-Forms header: "nplurals=3; plural=...;"
  std::vector<LanguageFile::PluralCategory> forms;    // the category of msgstr[i]
  std::vector<LanguageFile::PluralCategory> qtForms;  // of numerusform i, when Qt's differ
  std::span<const LanguageFile::PluralCategory> QtForms() const { return qtForms.empty() ? forms : qtForms; }
};

// The forms of a language: its locale's row ("pt_BR"), else its
// language's ("pt" for "pt_PT", "de" for "de_AT"); nothing for a language
// the table does not hold, or an empty locale.
const PluralForms* PluralFormsOf(std::string_view locale);

// The same Plural-Forms, whatever blanks and final ";" each writes.
bool SamePluralFormula(std::string_view a, std::string_view b);
