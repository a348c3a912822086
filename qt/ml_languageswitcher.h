// ml::LanguageSwitcher: switches every window of a Qt Widgets program to the
// language of a language file, with no per-widget code.
//
//   ml::LanguageSwitcher languages;
//   languages.fillMenu(ui.menuLanguage, "languages");
//   languages.setLanguageFile("languages/English.lg");
//
// A switch applies the file to every open window at once and to each other
// window when it is next shown (dialogs made on demand arrive in the current
// language); installs an ml::Translator of the file in place of the one
// before, so every tr() text follows the file's translation-context
// sections, and Qt's own translation for the file's locale (standard
// buttons, "About Qt"), and makes that locale the default QLocale (dates
// and numbers the program formats follow it); posts every window
// QEvent::LanguageChange, as Qt's own translators do, so a changeEvent that
// sets texts from tr() or text(id) runs as usual; and emits
// languageChanged. It also sets the application's layout direction: right
// to left for a file whose language is written so (its header's Locale: ar,
// he, fa, ur, ...), left to right for any other.
//
// Then every text a window shows that a translator gave in the old
// language gets the new language's answer, though the program never sets
// it again (no changeEvent): titles, labels, buttons, tips, menus and
// actions, tabs, combo and list items, item models and their headers, the
// status bar's message, message boxes, wizard pages (ml_shown_texts.cpp
// lists every kind). A text made with arg() or a number is made again with
// the same values. This runs once Qt's LanguageChange has been delivered,
// so a changeEvent that sets a text itself wins; what stays ambiguous is
// left and named in lastSwitchReport() (ML_SWITCH_REPORT=1 prints it). A
// widget or action whose dynamic property "mlKeepTexts" is true keeps its
// texts; setSwitchShownTexts(false) turns this off.
//
// Where a window has both, its name-keyed entries win over tr() texts: each
// time a window has handled a LanguageChange (from a switch, or a
// translator the program installs), its section is applied again, so a
// changeEvent that sets tr() texts (a Designer form's retranslateUi) never
// reverts an entry of the window's section.
//
// Translators start a program with ML_TRANSLATOR_MODE=1 to translate it
// in place (setTranslatorMode).
#pragma once

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ml_languagefile.h"
#include "ml_switch_report.h"
#include "ml_textcapture.h"

class QEvent;
class QFileSystemWatcher;
class QMenu;
class QTimer;
class QTranslator;
class QWidget;
class IniDocument;
class TIniFile;
struct FileStamp;

namespace LanguageFile {
class RecentLanguageFiles;
}

namespace ml {

namespace detail {
class AnswerNotes;
class KeptTexts;
}
class Translator;

class LanguageSwitcher : public QObject {
  Q_OBJECT
 public:
  explicit LanguageSwitcher(QObject* parent = nullptr);
  ~LanguageSwitcher() override;

  // Switches to the file; false (and nothing changes) when it does not
  // exist. A switch asked for while one runs (from a slot) follows it.
  bool setLanguageFile(const QString& path);
  QString languageFile() const { return languageFile_; }

  // The free string of that identifier in [Strings]; fallback when the file
  // has none, or an empty one.
  QString text(const QString& id, const QString& fallback = {}) const;
  // The free string of that identifier for the number n, as tr() gives a
  // text with %n: the variant of the plural category n takes in the file's
  // language ("files[one]", "files[few]"; the header's Locale), else
  // "files[other]", else the plain "files", else fallback. %n becomes n,
  // %Ln n in the language's digits ("1,234"), in the fallback too.
  QString text(const QString& id, qint64 n, const QString& fallback = {}) const;

  // Makes the menu a language menu: one checkable entry per ".lg" file of
  // the folder, captioned with its Title, the current file checked. The
  // folder is read again each time the menu opens; choosing an entry
  // switches to its file. The menu's own entries are replaced.
  void fillMenu(QMenu* menu, const QString& folder);

  // A language menu ready to add (menuBar()->addMenu(...)): filled as
  // fillMenu does, titled "&Language" in the current file's language at
  // every switch (the file's [Context:ml::LanguageSwitcher] "&Language",
  // else a title of its own for some forty languages).
  QMenu* languageMenu(const QString& folder, QWidget* parent = nullptr);

  // Switches to the folder's file for the system's languages
  // (QLocale::uiLanguages(), the first first): the file whose Locale is the
  // language ("de_DE"), else one of the language alone ("de"), else one of
  // the language in another country ("de_AT"); else the folder's fallback
  // file. False when none of them exists.
  bool setSystemLanguage(const QString& folder, const QString& fallback);
  // The file setSystemLanguage would choose for these languages; empty
  // when neither they nor the fallback have one.
  static QString fileForLanguages(const QString& folder, const QStringList& languages, const QString& fallback);

  // The program's own translators (QTranslator objects under the
  // application or a window, a .qm loaded): each switch supersedes them, as
  // the switcher's translator is asked first, and names them in
  // lastSwitchReport(); with this on, each switch removes them, so a text
  // the file lacks shows its source and not the .qm's language.
  void setRemoveProgramTranslators(bool on) { removeProgramTranslators_ = on; }
  bool removeProgramTranslators() const { return removeProgramTranslators_; }

  // Applies the current file again whenever it changes on disk.
  void setAutoReload(bool on);
  bool autoReload() const { return autoReload_; }

  // Keeps the texts windows showed before their first switch and puts them
  // back for keys a later file lacks or leaves empty. Off by default: a
  // file lacking a key then leaves the previous language's text.
  void setRestoreFormTexts(bool on) { restoreFormTexts_ = on; }
  bool restoreFormTexts() const { return restoreFormTexts_; }

  // The translator mode: point at a text of any window to see its key,
  // type its translation into the current file and see it at once (a tool
  // window lists every key of the window with its state). Off unless asked
  // for here or by the environment: ML_TRANSLATOR_MODE=1 starts any
  // program in it without a rebuild. It writes only into the current file.
  void setTranslatorMode(bool on);
  bool translatorMode() const { return translatorMode_ != nullptr; }

  // Gives windows the font the file's header names (on by default).
  void setChangeFont(bool on) { applyOptions_.changeFont = on; }
  bool changeFont() const { return applyOptions_.changeFont; }

  // Makes the file's locale the default QLocale at each switch (on by
  // default); a file that names none gives the system's.
  void setChangeDefaultLocale(bool on) { changeDefaultLocale_ = on; }
  bool changeDefaultLocale() const { return changeDefaultLocale_; }

  // Sets, after each switch, the new answer wherever an old tr() answer
  // shows (on by default; see above).
  void setSwitchShownTexts(bool on) { switchShownTexts_ = on; }
  bool switchShownTexts() const { return switchShownTexts_; }
  // What the last switch did to the texts shown, once done.
  const SwitchReport& lastSwitchReport() const { return lastReport_; }

  // The translator of the current file, installed; null before the first
  // switch.
  Translator* translator() const { return translator_; }

  // Notes every tr() text the program asks for from now on (the capture
  // ML_CAPTURE_TEXTS turns on is noted into already), across switches; off
  // forgets what was noted.
  void setCaptureTexts(bool on);
  bool captureTexts() const { return capture_ != nullptr; }

  // Told of each [Strings] text the program asks for through text(): its
  // identifier, the number of a plural one (-1: none) and what text()
  // gave; the translator mode finds them so in its windows. Empty: none.
  using StringAsked = std::function<void(const QString& id, qint64 n, const QString& given)>;
  void setStringAsked(StringAsked told) { stringAsked_ = std::move(told); }
  // Adds the noted texts the file lacks to it (see TextCapture); an error
  // when capturing is off.
  CaptureWriteResult writeMissingTexts(const QString& path) const;

 signals:
  void languageChanged();
  // After each window's texts were set: what the apply did (keys that named
  // nothing, duplicate names), for tools and debug logs.
  void windowApplied(QWidget* window, const ml::ApplyReport& report);
  // After a switch set the new answers in the windows' shown texts.
  void textsSwitched(const ml::SwitchReport& report);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void switchTo(const QString& path);
  void installTranslations(const std::shared_ptr<const IniDocument>& document);
  std::shared_ptr<const IniDocument> currentDocument() const;
  // The language file as parsed last; nothing when it is gone.
  std::unique_ptr<TIniFile> openFile() const;
  void applyTo(QWidget* window);
  // After the window handles the LanguageChange it is getting now.
  void applyAfterLanguageChange(QWidget* window);
  void refillMenu(QMenu* menu);
  void replaceShownTexts();
  void retitleLanguageMenus();
  void supersedeProgramTranslators();
  void watchCurrentFile();
  void reloadAfterChange();

  QString languageFile_;
  std::string languageFileLocal_;  // the path as the file system takes it
  quint64 generation_ = 0;          // one more per switch; 0: none yet
  // The switch each window has been given, so a window is applied once
  // when next shown, and whether the file had a section for it (only such
  // a window is applied again after a LanguageChange). Entries go when the
  // window is destroyed.
  struct Applied {
    quint64 generation = 0;
    bool hadSection = false;
  };
  std::map<const QObject*, Applied> applied_;
  std::vector<QPointer<QWidget>> applyAfterLanguageChange_;
  bool applyPosted_ = false;
  std::map<const QObject*, std::unique_ptr<detail::KeptTexts>> keptTexts_;
  std::vector<std::pair<QPointer<QMenu>, QString>> menus_;

  ApplyOptions applyOptions_;
  // The translators of the last two files, by the parsed text they were
  // made of, so switching back and forth makes none again; the first is
  // the one installed.
  struct MadeTranslator {
    std::weak_ptr<const IniDocument> document;  // not kept alive by this
    std::unique_ptr<Translator> translator;
    bool madeOf(const std::shared_ptr<const IniDocument>& text) const {
      return translator && !document.owner_before(text) && !text.owner_before(document);
    }
  };
  std::array<MadeTranslator, 2> translators_;
  Translator* translator_ = nullptr;  // installed
  std::shared_ptr<TextCapture> capture_;
  std::shared_ptr<detail::AnswerNotes> answers_;  // of every translator it made
  bool switchShownTexts_ = true;
  bool removeProgramTranslators_ = false;
  std::vector<QPointer<QMenu>> languageMenus_;
  // The program's own translators found at the switches not walked yet.
  std::vector<QPointer<QTranslator>> programTranslators_;
  QStringList programTranslatorNames_;
  bool shownTextsPosted_ = false;
  QLocale localeBefore_;  // the default locale before the switches not walked yet
  SwitchReport lastReport_;
  StringAsked stringAsked_;
  bool changeDefaultLocale_ = true;
  bool restoreFormTexts_ = false;
  bool autoReload_ = false;
  bool switching_ = false;
  bool switchAgain_ = false;
  std::unique_ptr<FileStamp> appliedStamp_;  // the file as it was at the last switch
  QFileSystemWatcher* watcher_ = nullptr;
  QTimer* reloadTimer_ = nullptr;
  std::unique_ptr<LanguageFile::RecentLanguageFiles> files_;
  QObject* translatorMode_ = nullptr;  // a child while on (translator_mode/mode_attach.h)
};

}  // namespace ml
