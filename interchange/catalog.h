// A language file's texts as translators' tools see them: one unit per key
// of each form section and of [Strings], with the reference file's text as
// its source, and the header values that travel in the tool file's metadata.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exceptions.h"
#include "plural_categories.h"
#include "unit_states.h"

// One variant of a plural text: "files[few]".
struct PluralVariant {
  LanguageFile::PluralCategory category = LanguageFile::PluralCategory::Other;
  std::string source;  // the reference's variant of this category, else its "other"
  std::string target;
  bool operator==(const PluralVariant&) const = default;
};

struct TranslationUnit {
  std::string section;  // "Form1", "Strings"
  std::string key;      // "Button1.Caption"; a plural text's identifier ("files")
  std::string source;   // the reference's text; a plural text's singular ("one", else "other")
  std::string target;   // the translation; "" while untranslated (unused by plural texts)
  // Finished, marked for review, or retired (a unit of [Obsolete:...]);
  // and the translator's comment.
  LanguageFile::UnitState state = LanguageFile::UnitState::Untranslated;
  std::string comment;
  int line = 0;         // where a reader found it (0: not read from a file)
  // A plural text of [Strings]: its plural source (the reference's
  // "other") and its variants, in category order.
  std::string sourcePlural;
  std::vector<PluralVariant> variants;

  bool IsPlural() const { return !variants.empty(); }
  bool NeedsReview() const { return state == LanguageFile::UnitState::NeedsReview; }
  // A translation, or a plural text's translation of any variant.
  bool HasTranslation() const;
  bool IsRetired() const { return LanguageFile::IsRetiredState(state); }
  // The translations gone, as in a template.
  void ClearTarget();
  // The same texts, wherever they were read.
  bool SameTexts(const TranslationUnit& other) const;
};

// A plural text as a format carries it: the variants of the categories it
// numbers (forms, in its order; nullptr for a category the text lacks),
// and each other variant as a unit of its own under its variant key
// ("files[many]").
struct PluralParts {
  std::vector<const PluralVariant*> forms;
  std::vector<TranslationUnit> apart;
};
PluralParts SplitPlural(const TranslationUnit& unit, std::span<const LanguageFile::PluralCategory> carried);

struct Catalog {
  // Header keys of the language file that travel with its texts ("Title",
  // ...; language_header.h), in file order, only those the file has.
  std::vector<std::pair<std::string, std::string>> header;
  std::string sourceLocale;  // the reference's Locale, "" when it has none
  std::vector<TranslationUnit> units;

  // The header value of a key, "" when absent.
  std::string HeaderValue(const std::string& key) const;
};

// Receives a file's text in pieces, as it is written.
using TextSink = std::function<void(std::string_view)>;
// Receives a catalog's units one by one, as they are read.
using UnitSink = std::function<void(TranslationUnit&&)>;

// A catalog written as it is made, so that no large one is held whole: the
// header has gone to the sink when it starts, each unit follows, and Finish
// ends the file.
class CatalogWriter {
 public:
  virtual ~CatalogWriter() = default;
  virtual void Unit(const TranslationUnit& unit) = 0;
  virtual void Finish() = 0;
};

// Input a reader cannot take: the message names the file and line.
class InterchangeError : public Exception {
 public:
  InterchangeError(const std::string& file, int line, const std::string& message)
      : Exception(file + ":" + std::to_string(line) + ": " + message), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

// Section and key joined into one context text ("Form1|Button1.Caption"), as
// PO's msgctxt and the ids of XLIFF and TS carry them, and split again at
// the first "|" (section names hold none). False when the text has no "|".
std::string JoinContext(const std::string& section, const std::string& key);
bool SplitContext(const std::string& context, std::string& section, std::string& key);
