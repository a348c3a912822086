/*
 * Writes a form's texts into an INI-style language file. The constructor takes the header's font
 * values from the owner form and fills the rule list; SaveFormLanguage then makes sure the file
 * has a header and sends the form and its components through FormTextWalk, whose visitor writes
 * each text as an entry. The methods that take a TIniFile only add entries to it and leave
 * UpdateFile to their caller.
 */
#include "MLDesignUtil.h"

#include <memory>

#include "FormTextWalk.h"
#include "LanguageFileRules.h"
#include "files.h"
#include "font.h"
#include "forms.h"
#include "inifiles.h"
#include "menus.h"
#include "published.h"
#include "sysutils.h"

namespace LF = LanguageFile;

namespace {

// The rules a new generator starts with. TMemo and TRichEdit say "String",
// not "Strings": the word after the list only shapes the key, and files
// written so far carry it.
constexpr const char* kDefaultRules[] = {
    "TTabbedNotebook=Pages.Strings[#Index]",
    "TListBox=Items.Strings[#Index]",
    "TRadioGroup=Items.Strings[#Index]",
    "TCheckListBox=Items.Strings[#Index]",
    "TValueListEditor=TitleCaptions.Strings[#Index]|Strings.Strings[#Index]",
    "TLabeledEdit=EditLabel.Caption",
    "TListView=Columns.Columns[#Index].Caption",
    "TComboBox=Items.Strings[#Index]",
    "TStatusBar=SimpleText|Panels.Panels[#Index].Text",
    "TTabSet=Tabs.Strings[#Index]",
    "THeader=Sections.Strings[#Index]",
    "TTabControl=Tabs.Strings[#Index]",
    "THeaderControl=Sections.Sections[#Index].Text",
    "TMemo=Lines.String[#Index]",
    "TRichEdit=Lines.String[#Index]",
    "TOpenDialog=Title",
    "TSaveDialog=Title",
    "TOpenPictureDialog=Title",
    "TSavePictureDialog=Title",
};

}  // namespace

const TClassInfo& TGenLangFile::StaticClass() {
  using C = TGenLangFile;
  // Properties are found by these strings, so a renamed one is no longer reached under its old
  // name.
  static const TClassInfo info = ClassDef<C>("TGenLangFile").WithProps({
      Published::Integer<C>("Charset", &C::Charset, &C::SetCharset),
      Published::Object<C, TStrings>("ControlProps", &C::ControlProps, &C::SetControlProps),
      Published::String<C>("FontName", &C::FontName, &C::SetFontName),
      Published::Integer<C>("FontSize", &C::FontSize, &C::SetFontSize),
      Published::String<C>("Title", &C::Title, &C::SetTitle),
  });
  return info;
}

TGenLangFile::TGenLangFile(TComponent* owner)
    : TOrvoBaseComponent(owner), controlProps_(std::make_unique<TStringList>()) {
  if (!owner) throw EComponentError("TGenLangFile needs an owner form to take the font from");
  // The font is read once, here: a later change to the form's font does not reach the header
  // values.
  const TFont* font = As<TForm>(owner)->Font();
  charset_ = static_cast<TFontCharset>(font->Charset());
  fontName_ = font->Name();
  fontSize_ = font->Size();
  GetSpecControllist(controlProps_.get());
}

TGenLangFile::~TGenLangFile() = default;

// The lines are copied into the existing list, so a pointer obtained from ControlProps() earlier
// stays valid and the caller keeps its own list.
void TGenLangFile::SetControlProps(TStrings* value) { controlProps_->Assign(value); }

// ---- Writing --------------------------------------------------------------------

void TGenLangFile::GenLanguageFile(const std::string& fileName) {
  TIniFile ini = LF::Open(fileName);
  LF::WriteHeader(ini, {title_, fontName_, charset_, fontSize_});
  ini.UpdateFile();
}

std::string TGenLangFile::GetCharsetName(TFontCharset charset) const { return LF::CharsetName(charset); }

void TGenLangFile::SaveFormLanguage(TForm* form, const std::string& fileName) {
  // Checked before the disk is touched, so a null form leaves no header-only file behind.
  if (!form) throw EComponentError("SaveFormLanguage needs a form to save");
  // GenLanguageFile updates the file through its own TIniFile, so this must come before the one
  // below is opened.
  if (!FileExists(fileName)) GenLanguageFile(fileName);

  // One writer for the whole walk, so the file is rewritten once.
  TIniFile ini = LF::Open(fileName);
  const std::string section = form->Name();
  SaveCompLanguageData(section, form, ini);
  for (int i = 0; i < form->ComponentCount(); ++i) SaveCompLanguageData(section, form->Components(i), ini);
  ini.UpdateFile();
}

namespace {
// Each text the walk reaches becomes an entry of the section; a text with
// a line break makes the file one with escapes (language_file.h).
LanguageFile::FormTextWalk::Visitor WriterInto(const std::string& section, TIniFile& iniFile) {
  // The section is captured by reference, so the visitor must not outlive the caller's string; the
  // callers here use it within a single expression. std::function needs a copyable callable, and
  // the shared_ptr lets its copies share one writer.
  return [&section, writer = std::make_shared<LF::TextWriter>(iniFile)](const std::string& key, const std::string& text) {
    writer->Write(section, key, text);
  };
}
}  // namespace

// The walk is built anew over the current rules, so an edit to ControlProps counts from the next
// call.
void TGenLangFile::SaveCompLanguageData(const std::string& section, TObject* component, TIniFile& iniFile) {
  LanguageFile::FormTextWalk(*controlProps_).Component(component, WriterInto(section, iniFile));
}

// ---- Property rules ---------------------------------------------------------------

void TGenLangFile::GetSpecControllist(TStrings* list) {
  // Nothing is cleared first, so a second call on the same list adds the rules twice.
  // TMultiLanguages fills a list of its own from here to restore missing texts, so a changed
  // default rule affects that too.
  list->BeginUpdate();
  for (const char* rule : kDefaultRules) list->Add(rule);
  list->EndUpdate();
}

// props is overwritten even when no rule is found: it then comes back empty, with false.
bool TGenLangFile::GetPropName(const std::string& className, std::string& props) const {
  return LanguageFile::FormTextWalk(*controlProps_).RuleFor(className, props);
}

// Takes the paths as given, without looking up the class's rule, and writes no Caption, Hint or
// Text unless a path names it. The checks for unnamed components and menu separators belong to
// SaveCompLanguageData's walk and are not made here.
void TGenLangFile::SaveProps(TObject* component, const std::string& section, const std::string& props,
                             TIniFile& iniFile) {
  LanguageFile::FormTextWalk(*controlProps_).Props(component, props, WriterInto(section, iniFile));
}

// key and path advance separately. With path "Columns.Columns[#Index].Caption" and two columns,
// the walk reads "Caption" from each item, while the placeholder in key becomes "[0]" and then
// "[1]".
void TGenLangFile::SaveProp(TObject* instance, const std::string& section, const std::string& key,
                            const std::string& path, TIniFile& iniFile) {
  LanguageFile::FormTextWalk(*controlProps_).Prop(instance, key, path, WriterInto(section, iniFile));
}
