// How one text of a window stands in the current language file: its
// translation, the reference (source-language) text, the translators'
// per-string checks' findings and whether it fits its widget; and from
// these its state in the list.
#pragma once

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ini_document.h"
#include "shown_text.h"
#include "fit_measure.h"
#include "string_checks.h"

class TIniFile;

namespace ml::translator {

// The file a translation is checked against. Named by the environment
// (ML_TRANSLATOR_REFERENCE) or the program; else the file beside the
// current one whose language is English, the language Qt's tools take
// source texts to be in. Empty when there is none.
QString referenceFileFor(const QString& currentFile, const QString& named = {});

// The file's lines as its readers take them (decoded from its code page);
// nothing when it cannot be read.
std::optional<IniDocument> readDocument(const QString& path);

// The current language file and its reference, read once for many texts.
class LanguageFiles {
 public:
  LanguageFiles(const QString& current, const QString& reference);
  ~LanguageFiles();

  // The text of the entry; nothing when the file has no such entry. For a
  // plural text, its variant for the number it is shown for.
  std::optional<std::string> translation(const ShownText& text) const;
  // A plural text's variant of the category in the file.
  std::optional<std::string> variant(const ShownText& text, std::string_view category) const;
  // The plural categories of the file's language ("one", "other").
  std::vector<std::string> categories() const;
  // The category the number takes in the file's language.
  std::string categoryOf(std::int64_t n) const;
  // The reference's text; for a tr() text the reference lacks or leaves
  // empty, its source text.
  std::optional<std::string> reference(const ShownText& text) const;
  const TextChecks::Options& checkOptions() const { return options_; }
  // True when an ignore comment above the text's entry silences the check
  // ("; lgtool: ignore same-text").
  bool silences(const ShownText& text, std::string_view check) const;
  bool hasReference() const { return referenceFile_ != nullptr; }

 private:
  std::unique_ptr<TIniFile> file_, referenceFile_;
  TextChecks::Options options_;
  std::map<std::string, std::vector<std::string>> silenced_;  // "section\nkey", lower-cased -> checks
};

enum class EntryState { Translated, Missing, Untranslated, SameAsSource, HasFindings, Cut };


struct EntryReview {
  EntryState state = EntryState::Missing;
  std::optional<std::string> translation;  // the file's entry; nothing: no entry
  std::optional<std::string> reference;    // the reference's entry
  std::vector<TextChecks::Issue> findings;
  std::optional<FitMeasure> cut;           // when the text does not fit
};

// The review of a translation (the file's, or one being typed) of the text.
EntryReview reviewEntry(const LanguageFiles& files, const ShownText& text, const std::optional<std::string>& translation,
                        const std::optional<FitMeasure>& cut);

// "84 of 91 translated": the texts whose entry holds a translation.
struct Progress {
  int translated = 0;
  int total = 0;
};
Progress progressOf(const std::vector<EntryReview>& reviews);

}  // namespace ml::translator
