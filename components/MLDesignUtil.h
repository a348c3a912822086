// TGenLangFile: writes the texts a form shows into a language file, so a
// translator can copy the file and translate it. Besides each component's
// Caption, Hint and Text it follows property rules ("TListBox=Items.
// Strings[#Index]") to the lines, columns, panels and titles a class shows.
#pragma once

#include <memory>
#include <string>

#include "FormTextWalk.h"
#include "LanguageFileRules.h"
#include "OrvoBaseComponent.h"
#include "stringlist.h"

class TForm;
class TIniFile;

class TGenLangFile : public TOrvoBaseComponent {
  ORVO_CLASS(TGenLangFile, TOrvoBaseComponent)
 public:
  // The owner must be a form (EInvalidCast otherwise, EComponentError when
  // there is none): the header's font values start as the form's font. The
  // rule list starts with the default rules.
  explicit TGenLangFile(TComponent* owner);
  ~TGenLangFile() override;

  // ---- Writing ----
  // Writes the header ([General] Title, FontName, FontCharset, FontSize) and
  // the placeholder free string, replacing these keys if the file has them.
  void GenLanguageFile(const std::string& fileName);
  // The header's name for a charset: its constant's name, or the decimal
  // number for charsets without one.
  std::string GetCharsetName(TFontCharset charset) const;
  // Writes the header when the file is new, then the texts of the form and
  // of every component it owns into the section named after the form. An
  // existing file keeps its header and everything the walk does not write.
  void SaveFormLanguage(TForm* form, const std::string& fileName);
  // One component's Caption, Hint and Text, then what its class's rule names.
  void SaveCompLanguageData(const std::string& section, TObject* component, TIniFile& iniFile);

  // ---- Property rules ----
  // Appends the default rules after the lines the list already holds.
  static void GetSpecControllist(TStrings* list);
  // The paths of the rule for exactly this class (letter case aside);
  // true when there are any.
  bool GetPropName(const std::string& className, std::string& props) const;
  // Follows each "|"-separated path of props from the component.
  void SaveProps(TObject* component, const std::string& section, const std::string& props, TIniFile& iniFile);
  // Writes what one path reaches from instance; key still holds the
  // "[#Index]" placeholders of the levels not yet reached.
  void SaveProp(TObject* instance, const std::string& section, const std::string& key, const std::string& path,
                TIniFile& iniFile);

  // ---- Properties ----
  TFontCharset Charset() const { return charset_; }
  void SetCharset(TFontCharset charset) { charset_ = charset; }
  // The component's own rule list: edit it in place, or assign to copy lines
  // into it (nullptr raises EConvertError and keeps the rules).
  TStrings* ControlProps() const { return controlProps_.get(); }
  void SetControlProps(TStrings* value);
  const std::string& FontName() const { return fontName_; }
  void SetFontName(const std::string& name) { fontName_ = name; }
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

  // How many object steps one path may take (see LanguageFile::FormTextWalk).
  static constexpr int kMaxObjectSteps = LanguageFile::FormTextWalk::kMaxObjectSteps;

 private:
  TFontCharset charset_ = LanguageFile::kDefaultCharset;
  std::unique_ptr<TStringList> controlProps_;
  std::string fontName_;
  int fontSize_ = 0;
  std::string title_;
};
