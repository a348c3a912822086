/*
 * Answers Qt's translation lookups from the text of one language file. Both ways of loading end in
 * loadText, which replaces the table, the locale and what was remembered about earlier answers
 * together, since the remembered message indexes and plural categories hold for one file only. A
 * lookup turns a number into a plural category by the locale, asks the table, and passes the
 * answer to the notes unless it is remembered as noted. The table is swapped without a lock, so a
 * load must not overlap a lookup.
 */
#include "ml_translator.h"

#include <string_view>

#include "LanguageFileRules.h"
#include "file_content.h"
#include "ini_document.h"
#include "ini_file_encoding.h"
#include "ml_answer_notes.h"
#include "ml_local_path.h"
#include "ml_noted_places.h"
#include "ml_translation_table.h"
#include "plural_rules.h"

namespace LF = LanguageFile;

namespace ml {

// Starts with an empty table, so lookups and isEmpty can use table_ before anything is loaded.
Translator::Translator(QObject* parent)
    : QTranslator(parent),
      table_(std::make_unique<detail::TranslationTable>()),
      capture_(TextCapture::fromEnvironment()),
      answers_(std::make_shared<detail::AnswerNotes>()),
      notedMessages_(std::make_unique<detail::NotedMessages>()),
      notedPlaces_(std::make_unique<detail::NotedPlaces>()) {
  notedPlaces_->reset(0);
  for (auto& category : categories_) category.store(kUnknown, std::memory_order_relaxed);
}

Translator::~Translator() = default;

bool Translator::loadLanguageFile(const QString& path) {
  const std::string local = localPath(path);
  std::optional<std::string> bytes = ReadFileContent(local);
  if (!bytes) {
    // A failed read still drops the earlier translations and keeps the new path.
    loadText(std::string(), {}, path);
    return false;
  }
  // The text indexed as it stands: no document is built for one read.
  std::string text = Encoding::IniTextOf(std::move(*bytes), LF::CodePages());
  // The locale has to be taken before the next line moves the text away.
  std::string locale = LF::LocaleOfText(text);
  loadText(std::move(text), std::move(locale), path);
  return true;
}

void Translator::loadDocument(const IniDocument& document, const QString& path) {
  loadText(document.Bytes(), LF::LocaleOfFile(document), path);
}

void Translator::loadText(std::string text, std::string locale, const QString& path) {
  table_ = std::make_unique<detail::TranslationTable>(std::move(text));
  localeName_ = std::move(locale);
  locale_ = QString::fromStdString(localeName_);
  languageFile_ = path;
  serial_ = detail::AnswerNotes::newSerial();
  notedMessages_->reset(table_->size());
  notedPlaces_->clear();
  for (auto& category : categories_) category.store(kUnknown, std::memory_order_relaxed);
}

// Threads may race to fill an entry: each computes the same value and the byte stands alone, so
// relaxed order is enough. Numbers outside the array are computed each time.
std::uint8_t Translator::categoryOf(int n) const {
  const auto find = [this](int number) {
    return static_cast<std::uint8_t>(LF::PluralCategoryOf(localeName_, number));
  };
  if (n < 0 || static_cast<std::size_t>(n) >= categories_.size()) return find(n);
  std::atomic<std::uint8_t>& known = categories_[static_cast<std::size_t>(n)];
  std::uint8_t category = known.load(std::memory_order_relaxed);
  if (category == kUnknown) {
    category = find(n);
    known.store(category, std::memory_order_relaxed);
  }
  return category;
}

QString Translator::translate(const char* context, const char* sourceText, const char* disambiguation,
                              int n) const {
  if (!sourceText || !*sourceText) return {};
  const std::string_view contextText = context ? context : "";
  const std::string_view source = sourceText;
  const std::string_view distinction = disambiguation ? disambiguation : "";
  if (capture_) capture_->note(contextText, source, distinction, n >= 0);
  std::optional<LF::PluralCategory> category;
  if (n >= 0) category = static_cast<LF::PluralCategory>(categoryOf(n));
  std::size_t message = 0;
  QString text = table_->find(contextText, source, distinction, category, &message);
  if (answers_) {
    const int variant = category ? static_cast<int>(*category) : -1;
    const auto note = [&] { return answers_->note(contextText, source, distinction, n >= 0, text, serial_, variant, n); };
    // A plain answer is remembered by its message index. Plural and unfound ones go by a tag that
    // includes the variant: if 2 and 5 share a category, noting 2 covers 5.
    if (!category && message < notedMessages_->size()) {
      const std::uint64_t place = detail::NotedMessages::placeOf(contextText, source, distinction);
      // Remembered only when note() returns true; otherwise the next lookup tries again.
      if (!notedMessages_->holds(message, place) && note()) notedMessages_->remember(message, place);
    } else {
      const std::uint64_t place = detail::NotedPlaces::tagOf(contextText, source, distinction, n >= 0, variant);
      if (!notedPlaces_->holds(place) && note()) notedPlaces_->remember(place);
    }
  }
  return text;
}

// A null pointer turns noting off.
void Translator::setAnswerNotes(std::shared_ptr<detail::AnswerNotes> notes) {
  answers_ = std::move(notes);
  // They tell what was noted in the notes it had.
  notedMessages_->clear();
  notedPlaces_->clear();
}

std::size_t Translator::notedPlacesBytes() const {
  return notedMessages_->memoryBytes() + notedPlaces_->memoryBytes();
}

// With capture on, a translator without texts still counts as filled, because translate has
// questions to record.
bool Translator::isEmpty() const { return table_->empty() && !capture_; }

}  // namespace ml
