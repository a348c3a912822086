#include "MultiLanguages.h"

#include <algorithm>

#include "FormTextWalk.h"
#include "MLDesignUtil.h"
#include "application.h"
#include "collection.h"
#include "dialogs.h"
#include "files.h"
#include "font.h"
#include "forms.h"
#include "inifiles.h"
#include "menus.h"
#include "plural_rules.h"
#include "published.h"
#include "qttranslation.h"
#include "stringlist.h"
#include "sysutils.h"
#include "textfitbatch.h"
#include "translator_mode/form_texts.h"
#include "translator_mode/mode_attach.h"
#include "typinfo.h"

namespace LF = LanguageFile;

const TClassInfo& TMultiLanguages::StaticClass() {
  using C = TMultiLanguages;
  static const TClassInfo info = ClassDef<C>("TMultiLanguages").WithProps({
      Published::Event<C>("BeforeChangeLanguage", &C::BeforeChangeLanguage, &C::SetBeforeChangeLanguage),
      [] {
        auto p = Published::Boolean<C>("ChangeFontSetting", &C::ChangeFontSetting, &C::SetChangeFontSetting);
        p.HasDefault = true;
        p.Default = 1;
        return p;
      }(),
      Published::Integer<C>("Charset", &C::Charset, &C::SetCharset),
      Published::String<C>("FilePath", &C::FilePath, &C::SetFilePath),
      Published::String<C>("FontName", &C::FontName, &C::SetFontName),
      Published::Integer<C>("FontSize", &C::FontSize, &C::SetFontSize),
      Published::String<C>("LanguageFile", &C::LanguageFile, &C::SetLanguageFile),
      Published::Object<C, TMenuItem>("MenuItem", &C::MenuItem, &C::SetMenuItem),
      Published::Event<C>("OnChangeLanguage", &C::OnChangeLanguage, &C::SetOnChangeLanguage),
      Published::Boolean<C>("ShowSelMenu", &C::ShowSelMenu, &C::SetShowSelMenu),
  });
  return info;
}

TMultiLanguages::TMultiLanguages(TComponent* owner)
    : TOrvoBaseComponent(owner), self_(std::make_shared<TMultiLanguages*>(this)) {
  if (!owner) throw EComponentError("TMultiLanguages needs an owner form");
  const TFont* font = As<TForm>(owner)->Font();
  charset_ = static_cast<TFontCharset>(font->Charset());
  fontName_ = font->Name();
  fontSize_ = font->Size();
  if (ml::translator::modeAskedForByEnvironment()) SetTranslatorMode(true);
}

void TMultiLanguages::SetTranslatorMode(bool on) {
  if (on == (translatorMode_ != nullptr) || (on && !ml::translator::modeCanRun())) return;
  translatorMode_.reset(on ? ml::translator::startMode(ml::translator::formTexts(*this)) : nullptr);
}

TMultiLanguages::~TMultiLanguages() {
  self_.reset();
  if (menuItem_) {
    RemoveFreeNotification(menuItem_);
    menuItem_->SetOnOpen(nullptr);
  }
  for (TMenuItem* selector : selectorEntries_) RemoveFreeNotification(selector);
}

TForm* TMultiLanguages::OwnerForm() const { return As<TForm>(Owner()); }

// ---- Switching ----------------------------------------------------------------

void TMultiLanguages::SetLanguageFile(const std::string& name) {
  if (name == languageFile_) return;
  languageFile_ = name;
  MarkCurrentFileEntry();
  if (refreshDepth_ > 0) return;
  if (!FileExists(name)) return;
  ReadHeader();
  Refresh(OwnerForm());
}

TIniFile TMultiLanguages::OpenLanguageFile() const {
  // A switch reads one file up to three times (header, texts, the menus'
  // second refresh), and free strings come from it too: it is parsed once
  // and read again only when it has changed on disk.
  return LF::Open(languageFile_, languageFiles_.Document(languageFile_));
}

void TMultiLanguages::ReadHeader() {
  const TIniFile ini = OpenLanguageFile();
  LF::HeaderFont font = LF::ReadHeaderFont(ini);
  fontName_ = std::move(font.name);
  fontSize_ = font.size;
  charset_ = font.charset;
  locale_ = LF::LocaleOfFile(ini);
}

void TMultiLanguages::Refresh(TForm* form) {
  if (beforeChangeLanguage_) beforeChangeLanguage_(this);
  if (!form || !FileExists(languageFile_)) return;

  // Read-only: the file stays open while its texts are applied, so they
  // are never copied out of it.
  const TIniFile ini = OpenLanguageFile();
  if (!ini.SectionExists(form->Name())) return;

  struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
  } guard(refreshDepth_);
  // Every text may change: the form repaints once, when all are in.
  struct DrawingLock {
    TForm* form;
    explicit DrawingLock(TForm* f) : form(f) { form->LockDrawing(); }
    ~DrawingLock() { form->UnlockDrawing(); }
  } drawingLock(form);
  // Labels that follow their text are measured once, with their new font
  // and text, when all entries are in.
  TextFit::Batch fits;

  if (restoreFormTexts_) RestoreMissingTexts(form, ini);

  if (changeFontSetting_) {
    // Each font change passes the font on to every control that follows
    // the form's, which measures its texts again: size, name and charset
    // change in one go, and a font already set is not set again.
    TFont* font = form->Font();
    TFont wanted;
    wanted.Assign(font);
    if (wanted.Size() != fontSize_ && LF::IsUsableFontSize(fontSize_)) wanted.SetSize(fontSize_);
    if (wanted.Name() != fontName_) wanted.SetName(fontName_);
    if (wanted.Charset() != charset_) wanted.SetCharset(charset_);
    if (!wanted.SameAs(*font)) font->Assign(&wanted);
  }
  // Qt's own texts (dialog buttons, context menus) follow the language too,
  // and so does the direction every window is laid out in.
  QtTranslation::Use(locale_);
  Application->SetBiDiMode(LF::IsRightToLeft(locale_) ? TBiDiMode::bdRightToLeft : TBiDiMode::bdLeftToRight);

  // Every entry applies the value of its key's first entry (A-Z case
  // ignored), as the INI file reads it; the form's caption goes first.
  SetComponentLanguage(form, "Caption", LF::ReadText(ini, form->Name(), form->Name() + ".Caption", ""));
  const bool escapes = LF::UsesEscapes(ini);
  std::string text;  // reused by every entry: no allocation each
  std::size_t position = 0;
  ini.VisitSectionValues(form->Name(), [&](std::string_view key, std::string_view value) {
    // The fields are read one by one rather than the target copied whole.
    // A whole copy compiles to a 16-byte SSE move; on an AVX-512 Xeon that
    // move, between glibc's AVX string copies, stalled every entry (10k
    // entries: 1.4 ms against 0.3 ms), a cost instruction counts miss.
    const LF::EntryTargets::Target& target = entryTargets_.Find(*form, position++, key);
    const LF::EntryTargets::Kind kind = target.kind;
    TComponent* const component = target.component;
    const TPropInfo* const property = target.property;
    if (kind == LF::EntryTargets::Kind::Nothing || value.empty()) return;  // an empty text blanks nothing
    if (!escapes) {
      text.assign(value);
    } else if (auto unescaped = LF::Unescape(value)) {
      text = std::move(*unescaped);
    } else {
      return;  // a bad escape: the text is not known
    }
    if (kind == LF::EntryTargets::Kind::Property) {
      SetStrProp(component, property, text);
    } else {
      SetObjectProp(component, std::string(LF::ParseWindowKey(key)->path), text);
    }
  });

  // The selector entry is a text of this component, not of the form.
  if (!selectorEntries_.empty()) {
    const std::string selectorCaption = SelectorCaption();
    for (TMenuItem* selector : selectorEntries_) selector->SetCaption(selectorCaption);
  }

  fits.End();
  if (translatorMode_) ml::translator::followLanguage(translatorMode_.get());
  if (onChangeLanguage_) onChangeLanguage_(this);
}

void TMultiLanguages::RestoreMissingTexts(TForm* form, const TIniFile& ini) {
  if (!formTextsTaken_) {
    TStringList rules;
    TGenLangFile::GetSpecControllist(&rules);
    LanguageFile::FormTextWalk(rules).Form(form, [this](const std::string& key, const std::string& text) {
      if (!text.empty()) formTexts_.emplace_back(key, text);
    });
    formTextsOf_ = form->Name();
    formTextsTaken_ = true;
  }
  if (!SameText(form->Name(), formTextsOf_)) return;  // kept for another form
  for (const auto& [key, text] : formTexts_) {
    if (LF::ReadText(ini, form->Name(), key, "").empty()) ApplyEntry(form, key, text);
  }
}

void TMultiLanguages::ApplyEntry(TForm* form, std::string_view key, const std::string& text) {
  const auto parts = LF::ParseWindowKey(key);
  if (!parts) return;
  // Of the form's own texts only its caption is applied, as from a file.
  if (SameText(parts->name, form->Name())) {
    if (SameText(parts->path, "Caption")) SetComponentLanguage(form, "Caption", text);
    return;
  }
  if (TComponent* component = form->FindComponent(parts->name)) {
    SetComponentLanguage(component, std::string(parts->path), text);
  }
}

std::string TMultiLanguages::GetString(const std::string& identifier) const {
  if (!FileExists(languageFile_)) return {};
  const TIniFile ini = OpenLanguageFile();
  std::string given = LF::ReadText(ini, LF::kStringsSection, identifier, "");
  if (stringAsked_) stringAsked_(identifier, -1, given);
  return given;
}

std::string TMultiLanguages::GetPluralString(const std::string& identifier, std::int64_t n) const {
  if (!FileExists(languageFile_)) return {};
  const TIniFile ini = OpenLanguageFile();
  std::string given = LF::PluralText(ini, identifier, n);
  if (stringAsked_) stringAsked_(identifier, n, given);
  return given;
}

void TMultiLanguages::SetComponentLanguage(TComponent* component, const std::string& propertyPath,
                                           const std::string& value) {
  if (value.empty()) return;  // an empty text never blanks what is shown
  SetObjectProp(component, propertyPath, value);
}

void TMultiLanguages::SetObjectProp(TObject* object, const std::string& propertyPath, const std::string& value) {
  // Each step goes one level deeper with a strictly shorter path; a loop
  // rather than recursion keeps very long paths off the stack, and a view
  // that moves on, rather than a copy of the rest per step, keeps a path of
  // many segments linear.
  std::string_view path = propertyPath;
  while (object && !path.empty()) {
    const auto dot = path.find('.');
    if (dot == std::string_view::npos) {
      // A property name holds no ".", so only a last segment can name a
      // string property as a whole.
      const TPropInfo* whole = GetPropInfo(object, path);
      // A read-only string property is a path that leads nowhere.
      if (whole && IsStringKind(whole->Kind) && whole->IsWritable()) SetStrProp(object, whole, value);
      return;
    }
    const std::string_view head = path.substr(0, dot);
    const std::string_view rest = path.substr(dot + 1);

    const TPropInfo* headInfo = GetPropInfo(object, head);
    if (!headInfo || headInfo->Kind != TTypeKind::tkClass) return;
    TObject* held = ::GetObjectProp(object, headInfo);
    if (!held) return;

    if (auto* list = dynamic_cast<TStrings*>(held)) {
      const int index = LF::BracketIndex(rest);
      if (index == -1 || index >= list->Count()) return;
      list->SetStrings(index, value);  // an index below -1 meets the list's range check
      return;
    }
    if (auto* collection = dynamic_cast<TCollection*>(held)) {
      const int index = LF::BracketIndex(rest);
      if (index == -1) return;
      path = LF::PathAfterItem(rest);
      if (index >= collection->Count()) return;
      object = collection->Items(index);  // an index below -1 meets the range check
      continue;
    }
    object = held;
    path = rest;
  }
}

TFontCharset TMultiLanguages::StringToCharset(const std::string& name) { return LF::CharsetFromName(name); }

// ---- File list menu -------------------------------------------------------------

void TMultiLanguages::Change() {
  // Without a menu item there is nothing to fill.
  if (HasState(csDesigning) || !menuItem_) return;
  TSearchRec rec;
  if (FindFirst(filePath_ + "/" + LF::kFileMask, faAnyFile, rec) == 0) {
    std::weak_ptr<TMultiLanguages*> self = self_;
    do {
      std::string title;
      {
        const TIniFile ini = LF::Open(filePath_ + "/" + rec.Name);
        title = LF::ReadText(ini, LF::kHeaderSection, LF::kTitleKey, LF::kDefaultTitle);
      }
      auto* entry = new TMenuItem(Owner());
      entry->SetCaption(title);
      entry->SetHint(rec.Name);
      entry->SetChecked(IsCurrentFile(rec.Name));
      entry->SetOnClick([self](TObject* sender) {
        if (auto alive = self.lock()) (*alive)->OnmiSelFileClick(sender);
      });
      menuItem_->Add(entry);
    } while (FindNext(rec) == 0);
    FindClose(rec);
  }
  if (showSelMenu_) AppendSelectorEntries();
}

void TMultiLanguages::AppendSelectorEntries() {
  auto* separator = new TMenuItem(Owner());
  separator->SetCaption("-");
  menuItem_->Add(separator);
  auto* selector = new TMenuItem(Owner());
  selector->SetCaption(SelectorCaption());
  selectorEntries_.push_back(selector);
  FreeNotification(selector);
  std::weak_ptr<TMultiLanguages*> self = self_;
  selector->SetOnClick([self](TObject* sender) {
    if (auto alive = self.lock()) (*alive)->OnSelFileClick(sender);
  });
  menuItem_->Add(selector);
}

std::string TMultiLanguages::SelectorCaption() const {
  const std::string named = GetString(LF::kSelectLanguageFileKey);
  return named.empty() ? LF::kDefaultSelectLanguageFile : named;
}

bool TMultiLanguages::IsCurrentFile(const std::string& entryName) const {
  // The current file may be named another way (".\\English.lg" for
  // "./English.lg"): the same file on disk is the same language.
  return !entryName.empty() && !languageFile_.empty() && IsSameFile(filePath_ + "/" + entryName, languageFile_);
}

void TMultiLanguages::MarkCurrentFileEntry() {
  if (!menuItem_) return;
  for (int i = 0; i < menuItem_->Count(); ++i) {
    TMenuItem* entry = menuItem_->Items(i);
    const bool isSelector =
        std::find(selectorEntries_.begin(), selectorEntries_.end(), entry) != selectorEntries_.end();
    if (!isSelector && !entry->IsLine()) entry->SetChecked(IsCurrentFile(entry->Hint()));
  }
}

void TMultiLanguages::RebuildFileListMenu() {
  // A file added or removed since the last build shows as the menu opens.
  if (HasState(csDesigning) || !menuItem_ || filePath_.empty()) return;
  ClearFileListMenuItem();
  Change();
}

void TMultiLanguages::ClearFileListMenuItem() {
  if (menuItem_ && !HasState(csDesigning)) menuItem_->Clear();
}

void TMultiLanguages::SetFilePath(const TFilePath& value) {
  if (CompareText(value, filePath_) == 0) return;
  filePath_ = value;
  ClearFileListMenuItem();
  if (menuItem_ && !filePath_.empty() && !HasState(csDesigning)) Change();
}

void TMultiLanguages::SetMenuItem(TMenuItem* value) {
  if (value == menuItem_) return;
  ClearFileListMenuItem();
  // Watch the menu item, so one destroyed elsewhere is never followed.
  if (menuItem_) {
    RemoveFreeNotification(menuItem_);
    menuItem_->SetOnOpen(nullptr);
  }
  menuItem_ = value;
  if (menuItem_) {
    FreeNotification(menuItem_);
    std::weak_ptr<TMultiLanguages*> self = self_;
    menuItem_->SetOnOpen([self](TObject*) {
      if (auto alive = self.lock()) (*alive)->RebuildFileListMenu();
    });
  }
  if (menuItem_ && !filePath_.empty()) Change();
}

void TMultiLanguages::SetShowSelMenu(bool value) {
  if (value == showSelMenu_) return;
  showSelMenu_ = value;
  if (HasState(csDesigning) || !menuItem_ || menuItem_->Count() == 0) return;
  if (value) {
    AppendSelectorEntries();
  } else if (menuItem_->Count() > 2) {
    // Detached, not destroyed: the form still owns them.
    menuItem_->Delete(menuItem_->Count() - 1);
    menuItem_->Delete(menuItem_->Count() - 1);
  }
}

void TMultiLanguages::OnmiSelFileClick(TObject* sender) {
  auto* entry = As<TMenuItem>(sender);
  SetLanguageFile(filePath_ + "/" + entry->Hint());
  Refresh(As<TForm>(entry->Owner()));
}

void TMultiLanguages::OnSelFileClick(TObject*) {
  // Left to the form when loading fails, so the error can still be shown.
  auto* dialog = new TOpenDialog(Owner());
  if (dialog->Execute()) {
    SetLanguageFile(dialog->FileName());
    Refresh(OwnerForm());
  }
  delete dialog;
}

void TMultiLanguages::Notification(TComponent* component, TOperation operation) {
  TOrvoBaseComponent::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  if (component == menuItem_) menuItem_ = nullptr;
  std::erase(selectorEntries_, component);
}
