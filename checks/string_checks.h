// The translators' checks of one text: a translation against its source
// text, each check a row of the registry (check_registry.h). Pure
// functions of the two texts, the languages and the options: lgtool runs
// them over files, a translator's editor as the text is typed.
//
// The checks take the texts as the program shows them (escapes decoded).
// An empty translation is not checked: it is untranslated.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check_registry.h"

namespace TextChecks {

struct Issue {
  CheckId id;
  std::string_view check;  // its name
  Severity severity = Severity::Error;
  std::string message;
};

struct Options {
  // The languages, as locale names ("de", "zh_CN", "pt-BR"): empty when
  // unknown. The source language is taken as English when unknown.
  std::string locale;
  std::string sourceLocale;
  // Words that stay the same in every language besides the built-in ones
  // (product names, say): a text of only such words is no unchanged text.
  std::vector<std::string> keptWords;
  // Guess from the lengths whether the text fits (a weak warning); off for
  // texts measured in their widget.
  bool guessLength = true;
  // The translation is the variant of a plural text for a category that
  // holds one number alone ("one file", "ملفان"): it may leave out the
  // count %n its source has, as msgfmt allows such forms.
  bool countMayBeLeftOut = false;
  // The format flags the text carries ("c-format", "qt-format",
  // "qt-plural-format", "csharp-format", "object-pascal-format"; a "no-"
  // flag says it is none): they choose the placeholder grammar. Without
  // one, the source's own placeholders choose it.
  std::vector<std::string> formatFlags;
};

// The findings of every text check, in the registry's order.
std::vector<Issue> CheckTranslation(std::string_view source, std::string_view translation, const Options& options);

// True for the pseudo-locales of the big platforms (en_XA, ar_XB, qps-ploc):
// a pseudo-translation lengthens and brackets every text, so the checks
// that compare the look of the texts skip it.
bool IsPseudoLocale(std::string_view locale);

}  // namespace TextChecks
