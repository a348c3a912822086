/*
 * Answers questions about plurals, number formatting and writing direction by handing a locale
 * name to ICU. Names are first rewritten with underscores, and in that form they also serve as
 * cache keys. Rules and number formatters are made on first use and kept for the rest of the run
 * in function statics, each cache behind its own mutex. When ICU reports a failure, callers get a
 * plain answer instead of an error: the category Other, or bare digits.
 */
#include "plural_rules.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/uloc.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace LanguageFile {

namespace {

std::string IcuLocaleName(std::string_view locale) {
  std::string name(locale);
  for (char& c : name) {
    if (c == '-') c = '_';
  }
  return name;
}

// ICU's rules of each locale asked for, made once: a program asks for the
// same one or two languages thousands of times.
const icu::PluralRules* RulesFor(std::string_view locale) {
  static std::mutex mutex;
  static std::unordered_map<std::string, std::unique_ptr<icu::PluralRules>> rules;
  const std::string name = IcuLocaleName(locale);
  const std::lock_guard<std::mutex> lock(mutex);
  auto found = rules.find(name);
  if (found == rules.end()) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::PluralRules> made(icu::PluralRules::forLocale(icu::Locale(name.c_str()), status));
    // A failure is stored as null too, so the same locale is not tried again; callers must check
    // for null.
    if (U_FAILURE(status)) made.reset();
    found = rules.emplace(name, std::move(made)).first;
  }
  // The pointer stays good after the lock is released: no entry is ever erased, and a rehash moves
  // the unique_ptr's node links, not the rules it owns.
  return found->second.get();
}

std::optional<PluralCategory> CategoryOfKeyword(const icu::UnicodeString& keyword) {
  std::string name;
  keyword.toUTF8String(name);
  return PluralCategoryNamed(name);
}

}  // namespace

std::vector<PluralCategory> PluralCategoriesOf(std::string_view locale) {
  std::vector<PluralCategory> categories;
  if (const icu::PluralRules* rules = RulesFor(locale)) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::StringEnumeration> keywords(rules->getKeywords(status));
    // Marking first and collecting afterwards gives the order of kPluralCategories, whatever order
    // ICU lists its keywords in.
    bool present[kPluralCategories.size()] = {};
    while (U_SUCCESS(status) && keywords) {
      const icu::UnicodeString* keyword = keywords->snext(status);
      if (!keyword) break;
      if (const auto category = CategoryOfKeyword(*keyword)) present[static_cast<int>(*category)] = true;
    }
    for (const PluralCategory category : kPluralCategories) {
      if (present[static_cast<int>(category)]) categories.push_back(category);
    }
  }
  // Covers missing rules as well as an empty keyword list, so the result has at least one
  // category.
  if (categories.empty()) categories.push_back(PluralCategory::Other);
  return categories;
}

PluralCategory PluralCategoryOf(std::string_view locale, std::int64_t n) {
  const icu::PluralRules* rules = RulesFor(locale);
  if (!rules) return PluralCategory::Other;
  // Exact as a double up to 2^53, beyond any count a program shows.
  return CategoryOfKeyword(rules->select(static_cast<double>(n))).value_or(PluralCategory::Other);
}

std::string FormatWholeNumber(std::string_view locale, std::int64_t n) {
  if (locale.empty()) return std::to_string(n);
  // Formatters are immutable once made and safe to share between threads.
  static std::mutex mutex;
  static std::unordered_map<std::string, icu::number::LocalizedNumberFormatter> formatters;
  const std::string name = IcuLocaleName(locale);
  std::optional<icu::number::LocalizedNumberFormatter> formatter;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    auto found = formatters.find(name);
    if (found == formatters.end()) {
      found = formatters.emplace(name, icu::number::NumberFormatter::withLocale(icu::Locale(name.c_str()))).first;
    }
    // Copied under the lock, so that the formatting below runs without holding it.
    formatter = found->second;
  }
  UErrorCode status = U_ZERO_ERROR;
  // ICU calls do nothing once status holds a failure, so the one check below covers both steps.
  const icu::UnicodeString written = formatter->formatInt(n, status).toString(status);
  if (U_FAILURE(status)) return std::to_string(n);
  std::string text;
  written.toUTF8String(text);
  return text;
}

bool IsRightToLeft(std::string_view locale) {
  return !locale.empty() && uloc_isRightToLeft(IcuLocaleName(locale).c_str());
}

}  // namespace LanguageFile
