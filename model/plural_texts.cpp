/*
 * Finds the text a number takes in a language file and puts the number into it. The file's header
 * gives the locale, locale and number give a category, and the category gives the keys to read in
 * turn; the first text that is not empty then has its count placeholders replaced. The ways of
 * reading a header all end in LocaleOfHeader and so share its defaults. PluralTextKeys stands
 * apart from this path: it groups variant keys under their identifiers.
 */
#include "plural_texts.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <unordered_map>

#include "language_file.h"
#include "language_header.h"
#include "language_keys.h"
#include "section_kinds.h"
#include "ini_document.h"
#include "placeholders.h"
#include "plural_rules.h"
#include "sysutils.h"

namespace LanguageFile {

std::string LocaleOfFile(const TIniFile& ini) {
  // No value holds a line break: it tells an absent key.
  const std::string absent(1, '\n');
  const auto value = [&](const char* key) -> std::optional<std::string> {
    std::string text = ReadText(ini, kHeaderSection, key, absent);
    return text == absent ? std::nullopt : std::optional<std::string>(std::move(text));
  };
  return LocaleOfHeader(value(kLocaleKey), value(kFontCharsetKey));
}

std::string LocaleOfFile(const IniDocument& document) {
  // The values as ReadText gives them, escapes and all.
  const bool escapes = UsesEscapes(document);
  const auto value = [&](const char* key) -> std::optional<std::string> {
    const auto entry = document.FindEntry(kHeaderSection, key);
    if (!entry) return std::nullopt;
    // A value that yields no text counts as present but empty, so an unreadable charset does not
    // fall back to kDefaultFontCharset as an absent one does.
    return TextOfValue(entry->value, escapes).value_or(std::string());
  };
  return LocaleOfHeader(value(kLocaleKey), value(kFontCharsetKey));
}

std::string LocaleOfText(std::string_view text) {
  const auto value = [text](const char* key) { return IniDocument::FirstValueIn(text, kHeaderSection, key); };
  const std::optional<std::string> locale = value(kLocaleKey), charset = value(kFontCharsetKey);
  return LocaleOfHeader(locale, charset);
}

std::string LocaleOfHeader(std::optional<std::string_view> locale, std::optional<std::string_view> charset) {
  return LanguageLocale(locale.value_or(""), CharsetFromName(charset.value_or(kDefaultFontCharset)));
}

std::array<std::optional<PluralCategory>, 3> VariantsToTry(PluralCategory category) {
  // For Other the first two are the same; the second read then finds nothing new and the plain
  // entry follows.
  return {category, PluralCategory::Other, std::nullopt};
}

std::string PluralText(const TIniFile& ini, std::string_view id, std::int64_t n) {
  const std::string locale = LocaleOfFile(ini);
  std::string text;
  for (const std::optional<PluralCategory> variant : VariantsToTry(PluralCategoryOf(locale, n))) {
    // For 1 in English and the id "files" this reads "files[one]", then "files[other]", then
    // "files".
    text = ReadText(ini, kStringsSection, FormatFreeStringKey(id, variant), "");
    if (!text.empty()) break;
  }
  return PutCount(text, n, locale);
}

std::string PutCount(std::string_view text, std::int64_t n, std::string_view locale) {
  std::string out;
  std::size_t copied = 0;
  for (const UiText::Placeholder& p : UiText::FindPlaceholders(text)) {
    // A placeholder passed over here is not lost: copied stays where it was, so the next append
    // takes it along as ordinary text.
    if (p.style != UiText::PlaceholderStyle::Qt || (p.conversion != "n" && p.conversion != "Ln")) continue;
    out.append(text.substr(copied, p.offset - copied));
    out += p.conversion == "n" ? std::to_string(n) : FormatWholeNumber(locale, n);
    // With n = 5, "%n of %1" puts out "5" and sets copied to 2; the tail " of %1" is added after
    // the loop. This needs the placeholders in text order.
    copied = p.offset + p.length;
  }
  return out.append(text.substr(copied));
}

bool HoldsOneNumberOnly(std::string_view locale, PluralCategory category) {
  // CLDR's rules for whole numbers look at the last one or two digits (and
  // at millions, which no category holds alone): 0..1099 shows whether a
  // category takes a number again in the next hundred or thousand.
  constexpr std::int64_t kSampled = 1100;
  static std::mutex mutex;
  static std::unordered_map<std::string, std::array<int, kPluralCategories.size()>> counts;
  const std::string name(locale);
  {
    const std::lock_guard<std::mutex> lock(mutex);
    // A category the language never uses has a count of 0, which gives false just as a count above
    // 1 does.
    if (const auto found = counts.find(name); found != counts.end()) return found->second[static_cast<int>(category)] == 1;
  }
  std::array<int, kPluralCategories.size()> made{};
  // Counted outside the lock, so two threads may both do the work for a new locale; emplace keeps
  // the first result, and the second is equal to it.
  for (std::int64_t n = 0; n < kSampled; ++n) ++made[static_cast<int>(PluralCategoryOf(locale, n))];
  const std::lock_guard<std::mutex> lock(mutex);
  return counts.emplace(name, made).first->second[static_cast<int>(category)] == 1;
}

bool PluralTextKeys::Text::Has(PluralCategory category) const {
  return std::find(categories.begin(), categories.end(), category) != categories.end();
}

void PluralTextKeys::Add(std::string_view key) { Add(key, false); }

void PluralTextKeys::Add(std::string_view key, bool contextKey) {
  std::optional<PluralCategory> category;
  std::string_view id;
  if (contextKey) {
    const std::optional<ContextKey> parsed = ParseContextKey(key);
    if (!parsed || !parsed->category) return;
    category = parsed->category;
    // Cut from the key itself so that the disambiguation stays in the id; the last "[" is the one
    // sought because the source text may hold others.
    id = key.substr(0, key.rfind('['));
  } else {
    const std::optional<FreeStringKey> parsed = ParseFreeStringKey(key);
    if (!parsed || !parsed->category) return;
    category = parsed->category;
    id = parsed->id;
  }
  // The size before the push_back is the place the new text will get, so index_ and texts_ must
  // grow together here.
  const auto [at, isNew] = index_.try_emplace(LowerCase(id), texts_.size());
  if (isNew) texts_.push_back({std::string(id), {}});
  std::vector<PluralCategory>& categories = texts_[at->second].categories;
  if (std::find(categories.begin(), categories.end(), *category) != categories.end()) return;
  // Inserting by enumerator value keeps the list sorted: Few added to One and Other lands between
  // them.
  categories.insert(std::upper_bound(categories.begin(), categories.end(), *category), *category);
}

const PluralTextKeys::Text* PluralTextKeys::Find(std::string_view id) const {
  const auto found = index_.find(LowerCase(id));
  // Points into texts_, so it holds only until an Add brings in a new identifier and the vector
  // may reallocate.
  return found == index_.end() ? nullptr : &texts_[found->second];
}

}  // namespace LanguageFile
