#include "MLDesignUtil.h"

#include "collection.h"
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

// The texts every component may show without a rule, in the order written.
constexpr const char* kCommonTextProps[] = {"Caption", "Hint", "Text"};

constexpr std::string_view kIndexPlaceholder = "[#Index]";

// The text before the first occurrence of separator (all of text without
// one), and what follows it.
struct Split {
  std::string_view head;
  std::string_view rest;
  bool found;
};
Split SplitAtFirst(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, {}, false};
  return {text.substr(0, at), text.substr(at + 1), true};
}

// The key of position n: the first placeholder left in the key, in any
// letter case, becomes "[n]".
std::string KeyAtIndex(const std::string& key, int n) {
  return ReplaceFirstText(key, kIndexPlaceholder, "[" + IntToStr(n) + "]");
}

}  // namespace

const TClassInfo& TGenLangFile::StaticClass() {
  using C = TGenLangFile;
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
  const TFont* font = As<TForm>(owner)->Font();
  charset_ = static_cast<TFontCharset>(font->Charset());
  fontName_ = font->Name();
  fontSize_ = font->Size();
  GetSpecControllist(controlProps_.get());
}

TGenLangFile::~TGenLangFile() = default;

void TGenLangFile::SetControlProps(TStrings* value) { controlProps_->Assign(value); }

// ---- Writing --------------------------------------------------------------------

void TGenLangFile::GenLanguageFile(const std::string& fileName) {
  TIniFile ini(fileName);
  LF::WriteHeader(ini, {title_, fontName_, charset_, fontSize_});
  ini.UpdateFile();
}

std::string TGenLangFile::GetCharsetName(TFontCharset charset) const { return LF::CharsetName(charset); }

void TGenLangFile::SaveFormLanguage(TForm* form, const std::string& fileName) {
  if (!form) throw EComponentError("SaveFormLanguage needs a form to save");
  if (!FileExists(fileName)) GenLanguageFile(fileName);

  // One writer for the whole walk, so the file is rewritten once.
  TIniFile ini(fileName);
  const std::string section = form->Name();
  SaveCompLanguageData(section, form, ini);
  for (int i = 0; i < form->ComponentCount(); ++i) SaveCompLanguageData(section, form->Components(i), ini);
  ini.UpdateFile();
}

void TGenLangFile::SaveCompLanguageData(const std::string& section, TObject* component, TIniFile& iniFile) {
  const TPropInfo* nameProp = GetPropInfo(component, "Name", tkStrings);
  if (!nameProp) return;
  const std::string name = GetStrProp(component, nameProp);
  if (name.empty()) return;
  if (const auto* item = dynamic_cast<const TMenuItem*>(component); item && item->Caption() == "-") return;

  for (const char* propName : kCommonTextProps) {
    // Keyed with the declared name, whatever letter case we asked with.
    if (const TPropInfo* prop = GetPropInfo(component, propName, tkStrings)) {
      iniFile.WriteString(section, name + "." + prop->Name, GetStrProp(component, prop));
    }
  }

  std::string props;
  if (GetPropName(component->ClassName(), props)) SaveProps(component, section, props, iniFile);
}

// ---- Property rules ---------------------------------------------------------------

void TGenLangFile::GetSpecControllist(TStrings* list) {
  list->BeginUpdate();
  for (const char* rule : kDefaultRules) list->Add(rule);
  list->EndUpdate();
}

bool TGenLangFile::GetPropName(const std::string& className, std::string& props) const {
  props = controlProps_->Values(className);
  return !props.empty();
}

void TGenLangFile::SaveProps(TObject* component, const std::string& section, const std::string& props,
                             TIniFile& iniFile) {
  const std::string name = GetStrProp(component, "Name");
  std::string_view remaining = props;
  for (;;) {
    // Empty paths (doubled or outer "|") are followed too; they name nothing.
    const Split split = SplitAtFirst(remaining, '|');
    const std::string path(split.head);
    SaveProp(component, section, name + "." + path, path, iniFile);
    if (!split.found) break;
    remaining = split.rest;
  }
}

void TGenLangFile::SaveProp(TObject* instance, const std::string& section, const std::string& key,
                            const std::string& path, TIniFile& iniFile) {
  SavePropAt(instance, section, key, path, iniFile, 0);
}

void TGenLangFile::SavePropAt(TObject* instance, const std::string& section, const std::string& key,
                              const std::string& path, TIniFile& iniFile, int objectSteps) {
  const Split split = SplitAtFirst(path, '.');
  const TPropInfo* prop = GetPropInfo(instance, split.head, tkAny);
  if (!prop) return;

  if (IsStringKind(prop->Kind)) {
    iniFile.WriteString(section, key, GetStrProp(instance, prop));
    return;
  }
  if (prop->Kind != TTypeKind::tkClass) return;

  TObject* object = GetObjectProp(instance, prop);
  if (!object) return;
  if (const auto* lines = dynamic_cast<const TStrings*>(object)) {
    SaveListLines(*lines, section, key, iniFile);
  } else if (objectSteps >= kMaxObjectSteps) {
    // A path that has gone this deep is going round a ring of objects that
    // refer to each other: no rule of a real form nests this far.
    return;
  } else if (const auto* items = dynamic_cast<const TCollection*>(object)) {
    SaveCollectionItems(*items, section, key, path, iniFile, objectSteps + 1);
  } else {
    // A path whose last segment names an object is handed on unchanged; the
    // step bound above ends it if the objects form a ring.
    const std::string rest(split.found ? split.rest : std::string_view(path));
    SavePropAt(object, section, key, rest, iniFile, objectSteps + 1);
  }
}

void TGenLangFile::SaveListLines(const TStrings& lines, const std::string& section, const std::string& key,
                                 TIniFile& iniFile) {
  // The rest of the path only shapes the key: every line is captured.
  for (int n = 0; n < lines.Count(); ++n) iniFile.WriteString(section, KeyAtIndex(key, n), lines.Strings(n));
}

void TGenLangFile::SaveCollectionItems(const TCollection& items, const std::string& section,
                                       const std::string& key, const std::string& path, TIniFile& iniFile,
                                       int objectSteps) {
  // The item's own path follows the placeholder and the one character after
  // it (the "."). Without the placeholder in exactly this spelling there is
  // no telling where that path starts, so nothing is captured.
  const std::size_t at = path.find(kIndexPlaceholder);
  if (at == std::string::npos) return;
  const std::size_t itemPathStart = at + kIndexPlaceholder.size() + 1;
  const std::string itemPath = itemPathStart < path.size() ? path.substr(itemPathStart) : std::string();
  for (int n = 0; n < items.Count(); ++n) {
    SavePropAt(items.Items(n), section, KeyAtIndex(key, n), itemPath, iniFile, objectSteps);
  }
}
