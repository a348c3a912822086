// ml::Translator: a QTranslator that answers tr() from a language file's
// translation-context sections, so a program's tr() texts (texts set in
// code, message boxes, a Designer form's retranslateUi) come from the same
// plain files as its windows' name-keyed texts, with no lrelease.
//
//   [General]
//   Locale=de
//   [Context:MainWindow]
//   &Open...=Ö&ffnen...
//   Open|verb=Öffnen
//   %n file(s)[one]=%n Datei
//   %n file(s)[other]=%n Dateien
//
// A section [Context:<context>] holds the texts of one tr() context (a
// class's name); each key is a source text, then "|" and the
// disambiguation where tr() is given one, then "[category]" for one plural
// variant (the key grammar of language_keys.h: any text can be a key).
// Contexts and keys compare without regard to the case of A-Z, as every
// name and key of a language file does. A text asked for with a number
// (tr(source, disambiguation, n)) takes the variant of n's plural category
// in the file's Locale (CLDR's rules), else the "other" variant, else the
// plain text; Qt replaces "%n". An empty value gives no text: the next
// translator, or the source text, shows.
//
// ml::LanguageSwitcher installs one at each switch; a program that has no
// switcher installs one itself:
//
//   ml::Translator translator;
//   translator.loadLanguageFile("languages/Deutsch.lg");
//   QCoreApplication::installTranslator(&translator);
#pragma once

#include <QString>
#include <QTranslator>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "ml_textcapture.h"

class IniDocument;

namespace ml {

namespace detail {
class AnswerNotes;
class NotedMessages;
class NotedPlaces;
class TranslationTable;
}

class Translator : public QTranslator {
  Q_OBJECT
 public:
  // Notes the texts asked for in the capture ML_CAPTURE_TEXTS turns on,
  // when it is set (see TextCapture::fromEnvironment).
  explicit Translator(QObject* parent = nullptr);
  ~Translator() override;

  // Reads the file's translation-context sections and its locale. False,
  // and no texts, when the file cannot be read. Load before installing: a
  // translator being asked from other threads must not change.
  bool loadLanguageFile(const QString& path);
  // The same from the file's text, read already (decoded, as IniFileCache
  // gives it); path is what languageFile() tells.
  void loadDocument(const IniDocument& document, const QString& path);

  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override;
  bool isEmpty() const override;

  // The file's locale ("de", "zh_CN"): its Locale, else what its charset
  // names; empty when neither says.
  QString locale() const { return locale_; }
  QString languageFile() const { return languageFile_; }

  // Notes every text asked for into the capture (shared, so that it
  // outlives the switch that replaces this translator); null stops noting.
  void setCapture(std::shared_ptr<TextCapture> capture) { capture_ = std::move(capture); }
  const std::shared_ptr<TextCapture>& capture() const { return capture_; }

  // What it answered (context, source, disambiguation, with a number or
  // not -> text), noted at every lookup so that a switch can put the next
  // language's answer wherever this one shows. Each translator has notes
  // of its own until given shared ones (LanguageSwitcher shares one across
  // its translators); null stops noting. Bounded: see AnswerNotes.
  void setAnswerNotes(std::shared_ptr<detail::AnswerNotes> notes);
  const std::shared_ptr<detail::AnswerNotes>& answerNotes() const { return answers_; }
  // The memory it takes to tell, with no lock, the places it noted its
  // answers from already (beside the notes' own).
  std::size_t notedPlacesBytes() const;

 private:
  // A language file's text (decoded) and its locale, as loaded.
  void loadText(std::string text, std::string locale, const QString& path);
  // The plural category (its index among LanguageFile::kPluralCategories) of n.
  std::uint8_t categoryOf(int n) const;

  std::unique_ptr<detail::TranslationTable> table_;
  QString locale_;
  std::string localeName_;
  QString languageFile_;
  std::shared_ptr<TextCapture> capture_;
  std::shared_ptr<detail::AnswerNotes> answers_;
  // Where it noted its answers from already, told with no lock: a table's
  // message asked with no number by its index, any other ask by its place.
  std::unique_ptr<detail::NotedMessages> notedMessages_;  // one slot a message of the table
  std::unique_ptr<detail::NotedPlaces> notedPlaces_;
  std::uint32_t serial_ = 0;  // new with each file loaded: its answers are noted under it
  // The plural category of each small number, found when first asked
  // (kUnknown until then): ICU is asked once per number, from any thread.
  static constexpr std::uint8_t kUnknown = 0xFF;
  mutable std::array<std::atomic<std::uint8_t>, 1000> categories_;
};

}  // namespace ml
