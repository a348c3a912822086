// Plural texts: a free string with one variant per plural category of its
// language ("files[one]=%n file", "files[other]=%n files"), the variant a
// number picks, and tr()'s count put into it.
//
// The variant of the category the number takes in the file's language
// (its header's Locale, else the one its charset names) is used; when it
// is absent or empty, the variant "other"; then the plain entry "files".
// An empty text is "not translated yet" here as everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "plural_categories.h"

class IniDocument;
class TIniFile;

namespace LanguageFile {

// The locale the file's language stands for: its header's Locale, else the
// one its FontCharset names (GB2312_CHARSET's when it names none), as the
// libraries read the header; empty when neither names a language.
std::string LocaleOfFile(const TIniFile& ini);
std::string LocaleOfFile(const IniDocument& document);
// The same of a file's text (decoded), read without building a document.
std::string LocaleOfText(std::string_view text);
// The same from the header's two values (nothing: the key is absent).
std::string LocaleOfHeader(std::optional<std::string_view> locale, std::optional<std::string_view> charset);

// The entries a number of the category reads, in turn, until one has a
// text: its category's variant, the "other" variant, the plain entry
// (nullopt). Every reader of plural texts goes by it.
std::array<std::optional<PluralCategory>, 3> VariantsToTry(PluralCategory category);

// The text of the free string for the number n, with %n and %Ln put in
// (PutCount); empty when neither variant nor plain entry has one.
std::string PluralText(const TIniFile& ini, std::string_view id, std::int64_t n);

// The text with tr()'s count in it, as Qt's tr() puts it: each %n as plain
// digits ("1234"), each %Ln in the language's digits and grouping ("1,234",
// "١٬٢٣٤"). Negative numbers are put in too, with their sign.
std::string PutCount(std::string_view text, std::int64_t n, std::string_view locale);

// True when the category holds one whole number alone in the language
// ("one" in en holds 1; "one" in ru holds 1, 21, 31, ...): a text for it
// may leave the number out ("one file"), as gettext's msgfmt allows.
bool HoldsOneNumberOnly(std::string_view locale, PluralCategory category);

// The plural texts among the keys of a free-string section or of a tr()
// context's section: each identifier that has a variant key, and the
// categories of its variants. A tr() text's identifier is its key without
// the "[category]" (its source text and disambiguation, as written).
class PluralTextKeys {
 public:
  struct Text {
    std::string id;                          // as its first variant writes it
    std::vector<PluralCategory> categories;  // in the order of kPluralCategories, each once
    bool Has(PluralCategory category) const;
  };
  // A key that is no variant ("Message", "files[lots]") is passed over.
  void Add(std::string_view key);
  void Add(std::string_view key, bool contextKey);
  // In the order their first variant came.
  const std::vector<Text>& Texts() const { return texts_; }
  // A-Z case ignored; nullptr when the identifier has no variant.
  const Text* Find(std::string_view id) const;

 private:
  std::vector<Text> texts_;
  std::unordered_map<std::string, std::size_t> index_;  // lower-cased identifier -> place in texts_
};

}  // namespace LanguageFile
