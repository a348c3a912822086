// TMultiLanguages: switches the texts and the font of its owner form to the
// language of a language file, lists the language files of a folder in a
// menu, and hands out the file's free strings.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "EntryTargets.h"
#include "LanguageFileRules.h"
#include "OrvoBaseComponent.h"
#include "RecentLanguageFiles.h"
#include "inifiles.h"

class TForm;
class TMenuItem;
class QObject;

using TFilePath = std::string;

class TMultiLanguages : public TOrvoBaseComponent {
  ORVO_CLASS(TMultiLanguages, TOrvoBaseComponent)
 public:
  // The owner must be a form (EInvalidCast otherwise, EComponentError when
  // there is none): the font values start as the form's font.
  explicit TMultiLanguages(TComponent* owner);
  ~TMultiLanguages() override;

  // ---- Switching ----
  // Stores the name; when it is new and the file exists, reads the header's
  // font values and refreshes the owner form.
  void SetLanguageFile(const std::string& name);
  // Applies the form section named after the form, and the font when
  // ChangeFontSetting is on. Fires BeforeChangeLanguage first, and
  // OnChangeLanguage when a section was applied.
  void Refresh(TForm* form);
  // The free string of that identifier, "" when absent. Reads the file anew.
  std::string GetString(const std::string& identifier) const;
  // The free string of that identifier for the number n: the variant of
  // the plural category n takes in the file's language ("files[one]",
  // "files[few]"), else "files[other]", else the plain "files"; %n becomes
  // n, %Ln n in the language's digits. "" when none of these is there.
  // Reads the file anew.
  std::string GetPluralString(const std::string& identifier, std::int64_t n) const;
  // Told of each free string the program asks for through GetString (n:
  // -1) or GetPluralString, and what it got; the translator mode finds them
  // so in the form and its message boxes. Empty: none.
  using StringAsked = std::function<void(const std::string& identifier, std::int64_t n, const std::string& given)>;
  void SetStringAsked(StringAsked told) { stringAsked_ = std::move(told); }
  // Applies one text unless it is empty.
  void SetComponentLanguage(TComponent* component, const std::string& propertyPath, const std::string& value);
  // Assigns a text to what a property path names under an object: a string
  // property, a line of a string list, or a property of a collection item or
  // of a sub-object. A path that leads nowhere changes nothing.
  void SetObjectProp(TObject* object, const std::string& propertyPath, const std::string& value);
  static TFontCharset StringToCharset(const std::string& name);

  // ---- File list menu ----
  virtual void Change();
  void ClearFileListMenuItem();
  void SetFilePath(const TFilePath& value);
  void SetMenuItem(TMenuItem* value);
  void SetShowSelMenu(bool value);
  void OnmiSelFileClick(TObject* sender);
  void OnSelFileClick(TObject* sender);

  // ---- Properties ----
  const TNotifyEvent& BeforeChangeLanguage() const { return beforeChangeLanguage_; }
  void SetBeforeChangeLanguage(TNotifyEvent e) { beforeChangeLanguage_ = std::move(e); }
  bool ChangeFontSetting() const { return changeFontSetting_; }
  void SetChangeFontSetting(bool on) { changeFontSetting_ = on; }
  TFontCharset Charset() const { return charset_; }
  void SetCharset(TFontCharset charset) { charset_ = charset; }
  const TFilePath& FilePath() const { return filePath_; }
  const std::string& FontName() const { return fontName_; }
  void SetFontName(const std::string& name) { fontName_ = name; }
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  const std::string& LanguageFile() const { return languageFile_; }
  TMenuItem* MenuItem() const { return menuItem_; }
  const TNotifyEvent& OnChangeLanguage() const { return onChangeLanguage_; }
  void SetOnChangeLanguage(TNotifyEvent e) { onChangeLanguage_ = std::move(e); }
  bool ShowSelMenu() const { return showSelMenu_; }
  // The locale of the current file's language (its header's Locale, else
  // the one its charset names; empty for none), read with the font values.
  // Applying the file installs Qt's own translation for it and sets the
  // application's layout direction: right to left for a language written
  // so (ar, he, fa, ur, ...), left to right for any other.
  const std::string& Locale() const { return locale_; }
  // Off unless asked for. When on, the texts the form shows when a refresh
  // first applies a file are kept (the generator's walk, once; switch it
  // on before the first switch to keep the stored texts), and every refresh
  // puts them back for each key the file lacks or leaves empty before it
  // applies the file: a file missing keys then shows the form's own texts
  // there, not those of the language shown before.
  bool RestoreFormTexts() const { return restoreFormTexts_; }
  void SetRestoreFormTexts(bool on) { restoreFormTexts_ = on; }
  // The translator mode over the owner form: point at a text to see its
  // key, type its translation into the current file and see it at once.
  // Off unless asked for here or by the environment (ML_TRANSLATOR_MODE=1
  // starts any program in it). It writes only into the current file.
  void SetTranslatorMode(bool on);
  // The mode while on (an ml::translator::TranslatorMode), else null.
  QObject* TranslatorMode() const { return translatorMode_.get(); }

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void ReadHeader();
  TIniFile OpenLanguageFile() const;
  void AppendSelectorEntries();
  // The selector entry's caption: the file's free string
  // SelectLanguageFile, else the built-in one.
  std::string SelectorCaption() const;
  // Whether the file list entry of that file name is the current file.
  bool IsCurrentFile(const std::string& entryName) const;
  // Checks the current file's entry, and only that one.
  void MarkCurrentFileEntry();
  // Clears and fills the file list menu again: run as it is about to open.
  void RebuildFileListMenu();
  // Puts back the form's first texts for the keys the file does not give.
  void RestoreMissingTexts(TForm* form, const TIniFile& ini);
  // Applies one entry of the form section: the form's caption, or a text of
  // a component the form owns.
  void ApplyEntry(TForm* form, std::string_view key, const std::string& text);
  TForm* OwnerForm() const;

  TNotifyEvent beforeChangeLanguage_;
  bool changeFontSetting_ = true;
  TFontCharset charset_ = LanguageFile::kDefaultCharset;
  TFilePath filePath_;
  std::string fontName_;
  int fontSize_ = 0;
  std::string languageFile_;
  TMenuItem* menuItem_ = nullptr;
  // The selector entries made so far that still exist, to relabel them.
  std::vector<TMenuItem*> selectorEntries_;
  TNotifyEvent onChangeLanguage_;
  bool showSelMenu_ = false;
  std::string locale_;
  bool restoreFormTexts_ = false;
  // The form's texts before its first refresh, key and text in walk order;
  // taken once, from the form named formTextsOf_.
  std::vector<std::pair<std::string, std::string>> formTexts_;
  std::string formTextsOf_;
  bool formTextsTaken_ = false;

  // A language file may name this component's own LanguageFile; while a
  // refresh runs, such a change only stores the name, so files that name
  // each other cannot recurse without end.
  int refreshDepth_ = 0;
  // Menu entries outlive this component (the form owns them); their click
  // handlers hold only a weak reference, so a click after this component is
  // gone does nothing.
  std::shared_ptr<TMultiLanguages*> self_;
  mutable LanguageFile::RecentLanguageFiles languageFiles_;
  // Where the last refresh found the form section's entries to lead.
  LanguageFile::EntryTargets entryTargets_;
  std::unique_ptr<QObject> translatorMode_;
  StringAsked stringAsked_;
};
