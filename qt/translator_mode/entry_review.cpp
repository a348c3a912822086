/*
 * Judges a translation against its reference text and gives it one state. A LanguageFiles object
 * opens the current and the reference file when it is built, takes both locales from them and
 * gathers the checks that entries silence. reviewEntry then asks it for the reference, runs the
 * checks, drops silenced findings and picks the state, and progressOf counts over the finished
 * reviews. Choosing the reference file comes before all this, in referenceFileFor.
 */
#include "entry_review.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "LanguageFileRules.h"
#include "plural_rules.h"
#include "file_content.h"
#include "files.h"
#include "ini_document.h"
#include "inifiles.h"
#include "ml_local_path.h"
#include "silencing_comments.h"
#include "sysutils.h"

namespace LF = LanguageFile;

namespace ml::translator {

namespace {

constexpr const char* kReferenceVariable = "ML_TRANSLATOR_REFERENCE";
constexpr const char* kSourceLanguage = "en";

// Null stands for "no such file"; entryText and the constructor below both accept it.
std::unique_ptr<TIniFile> openIfThere(const QString& path) {
  if (path.isEmpty() || !FileExists(localPath(path))) return nullptr;
  return std::make_unique<TIniFile>(localPath(path), LF::CodePages());
}

// The line break keeps pairs apart: without it, section "ab" with key "c" and section "a" with key
// "bc" would share a name. Lower case makes the lookup ignore the case of A-Z.
std::string silencedName(std::string_view section, std::string_view key) {
  return LowerCase(std::string(section) + "\n" + std::string(key));
}

// "en_US" and "en-GB" both give "en"; a locale without a separator comes back whole.
std::string languageOf(const std::string& locale) { return locale.substr(0, locale.find_first_of("_-")); }

std::optional<std::string> entryText(const TIniFile* file, const ShownText& text, const std::string& key) {
  if (!file) return std::nullopt;
  // Values hold no line break, so this stands for an absent entry alone.
  static const std::string absent = "\n";
  const std::string stored = file->ReadString(text.section, key, absent);
  if (stored == absent) return std::nullopt;
  // An entry whose value gives no text counts as empty, not absent, so a review calls it
  // Untranslated rather than Missing.
  return LF::TextOfValue(stored, LF::UsesEscapes(*file)).value_or(std::string());
}

}  // namespace

// The environment variable wins over the named file, and both win over the search. Neither is
// tested for existence here; openIfThere later treats a missing one as no reference.
QString referenceFileFor(const QString& currentFile, const QString& named) {
  const QString fromEnvironment = qEnvironmentVariable(kReferenceVariable);
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  if (!named.isEmpty()) return named;
  if (currentFile.isEmpty()) return {};
  // Sorting by name makes the choice repeatable: of several English files in the folder, the first
  // by name is taken.
  const QFileInfoList files = QFileInfo(currentFile).absoluteDir().entryInfoList(
      {QString::fromLatin1(LF::kFileMask)}, QDir::Files | QDir::Readable, QDir::Name);
  for (const QFileInfo& info : files) {
    const TIniFile file = LF::Open(localPath(info.absoluteFilePath()));
    if (languageOf(LF::LocaleOfFile(file)) == kSourceLanguage) return info.absoluteFilePath();
  }
  return {};
}

std::optional<IniDocument> readDocument(const QString& path) {
  std::optional<std::string> bytes = path.isEmpty() ? std::nullopt : ReadFileContent(localPath(path));
  if (!bytes) return std::nullopt;
  std::optional<Encoding::DecodedText> decoded = LF::DecodeBytes(*bytes);
  // Bytes that cannot be decoded are parsed as they are, so only an empty path or a failed read
  // gives nothing.
  return IniDocument(decoded ? std::move(decoded->text) : std::move(*bytes));
}

LanguageFiles::LanguageFiles(const QString& current, const QString& reference)
    : file_(openIfThere(current)), referenceFile_(openIfThere(reference)) {
  if (file_) options_.locale = LF::LocaleOfFile(*file_);
  if (referenceFile_) options_.sourceLocale = LF::LocaleOfFile(*referenceFile_);
  // Each text is measured in its widget: no length is guessed.
  options_.guessLength = false;
  // The silencing comments are gathered from an IniDocument, so the current file is read a second
  // time in that form.
  if (const std::optional<IniDocument> document = file_ ? readDocument(current) : std::nullopt) {
    for (TextChecks::SilencedEntry& entry : TextChecks::SilencedEntries(*document)) {
      silenced_[silencedName(entry.section, entry.key)] = std::move(entry.checks);
    }
  }
}

// The entry's name ignores case, but the check's name must match exactly.
bool LanguageFiles::silences(const ShownText& text, std::string_view check) const {
  const auto found = silenced_.find(silencedName(text.section, text.key));
  return found != silenced_.end() && std::find(found->second.begin(), found->second.end(), check) != found->second.end();
}

LanguageFiles::~LanguageFiles() = default;

std::optional<std::string> LanguageFiles::translation(const ShownText& text) const {
  // A plural text is looked up under the variant its number selects: with 1 in an English file,
  // that is the category "one".
  if (text.number >= 0) return variant(text, categoryOf(text.number));
  return entryText(file_.get(), text, text.key);
}

std::optional<std::string> LanguageFiles::variant(const ShownText& text, std::string_view category) const {
  return entryText(file_.get(), text, variantKey(text, category));
}

std::vector<std::string> LanguageFiles::categories() const {
  std::vector<std::string> names;
  for (const LF::PluralCategory category : LF::PluralCategoriesOf(options_.locale)) {
    names.emplace_back(LF::PluralCategoryName(category));
  }
  return names;
}

std::string LanguageFiles::categoryOf(std::int64_t n) const {
  return std::string(LF::PluralCategoryName(LF::PluralCategoryOf(options_.locale, n)));
}

std::optional<std::string> LanguageFiles::reference(const ShownText& text) const {
  std::string key = text.key;
  if (text.number >= 0) {
    // The same number is sorted by the source language's own rules, since categories differ: 3 is
    // "few" in Polish but "other" in English.
    key = variantKey(text, LF::PluralCategoryName(LF::PluralCategoryOf(options_.sourceLocale, text.number)));
  }
  std::optional<std::string> reference = entryText(referenceFile_.get(), text, key);
  // A tr() text's key is its source text, which a file in the source
  // language leaves empty or lacks (a text by id's key is no text).
  if ((!reference || reference->empty()) && LF::KeysAreSourceTexts(text.section)) {
    // A key that cannot be parsed falls through, and the caller gets the empty or absent
    // reference.
    if (const auto parsed = LF::ParseContextKey(text.key)) return parsed->source;
  }
  return reference;
}

EntryReview reviewEntry(const LanguageFiles& files, const ShownText& text, const std::optional<std::string>& translation,
                        const std::optional<FitMeasure>& cut) {
  EntryReview review;
  review.translation = translation;
  review.reference = files.reference(text);
  review.cut = cut;
  // Without a reference or with an empty translation there is nothing to compare, and the findings
  // stay empty.
  if (translation && review.reference && !translation->empty()) {
    review.findings = TextChecks::CheckTranslation(*review.reference, *translation, files.checkOptions());
    // This must come before the state is chosen: a silenced finding would otherwise still mark the
    // entry.
    std::erase_if(review.findings,
                  [&](const TextChecks::Issue& issue) { return files.silences(text, issue.check); });
  }
  // The first match wins, so the order is the ranking. A translation that is cut and also has a
  // warning becomes Cut, yet its findings remain in the review to be shown.
  if (!translation) {
    review.state = EntryState::Missing;
  } else if (translation->empty()) {
    review.state = EntryState::Untranslated;
  } else if (cut) {
    review.state = EntryState::Cut;
  } else if (std::any_of(review.findings.begin(), review.findings.end(),
                         [](const TextChecks::Issue& issue) { return issue.check == "same-text"; })) {
    // The same-text check's, not plain equality: "OK", "2.40" or a language's
    // own name stay as they are, as lgtool check takes them.
    review.state = EntryState::SameAsSource;
  } else if (std::any_of(review.findings.begin(), review.findings.end(),
                         [](const TextChecks::Issue& issue) { return issue.severity != TextChecks::Severity::Note; })) {
    // A note (an access key on another letter) is worth a look, not a mark.
    review.state = EntryState::HasFindings;
  } else {
    review.state = EntryState::Translated;
  }
  return review;
}

Progress progressOf(const std::vector<EntryReview>& reviews) {
  Progress progress;
  for (const EntryReview& review : reviews) {
    ++progress.total;
    // Counts by text, not by state: of four reviews that are Missing, Untranslated, Cut and
    // Translated, the total is 4 and translated is 2.
    if (review.translation && !review.translation->empty()) ++progress.translated;
  }
  return progress;
}

}  // namespace ml::translator
