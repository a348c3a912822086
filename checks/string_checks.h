// The translators' checks of one text: a translation against its source
// text, each check with a stable name, a severity and a short reason. Pure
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

namespace TextChecks {

enum class Severity : std::uint8_t { Error, Warning };

struct CheckInfo {
  std::string_view name;    // "placeholders", "ending-punctuation", ...
  Severity severity = Severity::Error;
  std::string_view reason;  // what it finds, in a line
};

// Every check of one text, in the order they run.
const std::vector<CheckInfo>& PerStringChecks();

// The checks over many texts (consistency.h) and the measure of a text in
// its widget, which lgtool runs with a window definition.
const std::vector<CheckInfo>& CrossStringChecks();

// The check of that name among both lists; nullptr when there is none.
const CheckInfo* FindCheck(std::string_view name);

struct Issue {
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
};

// The findings of every per-string check, in check order.
std::vector<Issue> CheckTranslation(std::string_view source, std::string_view translation, const Options& options);

// True for the pseudo-locales of the big platforms (en_XA, ar_XB, qps-ploc):
// a pseudo-translation lengthens and brackets every text, so the checks
// that compare the look of the texts skip it.
bool IsPseudoLocale(std::string_view locale);

}  // namespace TextChecks
