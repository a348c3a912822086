#include "Unit1.h"

#include "files.h"
#include "published.h"

TForm1* Form1 = nullptr;

const TClassInfo& TForm1::StaticClass() {
#define ORVO_PUBLISH_FIELD(Class, Name) Published::Field<TForm1, Class>(#Name, &TForm1::Name),
  static const TClassInfo info = ClassDef<TForm1>("TForm1")
                                     .WithMethods({
                                         Published::Method<TForm1>("FormCreate", &TForm1::FormCreate),
                                         Published::Method<TForm1>("N7Click", &TForm1::N7Click),
                                         Published::Method<TForm1>("E1Click", &TForm1::E1Click),
                                         Published::Method<TForm1>("S1Click", &TForm1::S1Click),
                                         Published::Method<TForm1>("Button1Click", &TForm1::Button1Click),
                                         Published::Method<TForm1>("Button2Click", &TForm1::Button2Click),
                                         Published::Method<TForm1>("Exit1Click", &TForm1::Exit1Click),
                                     })
                                     .WithFields({TFORM1_COMPONENTS(ORVO_PUBLISH_FIELD)});
#undef ORVO_PUBLISH_FIELD
  return info;
}

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  RegisterLanguageComponents();
  InitFromDefinition(kUnit1Definition, "Unit1.dfm");
}

// A file that lacks some texts shows the form's own there, not those of the
// language shown before: the stored texts are kept before the first switch.
void TForm1::FormCreate(TObject*) {
  MultiLanguages1->SetRestoreFormTexts(true);
  MultiLanguages1->SetOnChangeLanguage([this](TObject* sender) { ShowLanguageCount(sender); });
  N7->Click();
}

void TForm1::ShowLanguageCount(TObject*) {
  int count = 0;
  TSearchRec rec;
  if (FindFirst(MultiLanguages1->FilePath() + "/" + LanguageFile::kFileMask, faAnyFile, rec) == 0) {
    do {
      ++count;
    } while (FindNext(rec) == 0);
    FindClose(rec);
  }
  // A file without the string leaves the panel as the file set it.
  const std::string text = MultiLanguages1->GetPluralString("LanguageCount", count);
  if (text.empty()) return;
  statusTextOfFile_ = StatusBar1->Panels()->Items(0)->Text();
  StatusBar1->Panels()->Items(0)->SetText(text);
}

// Both language files are looked for in the current folder.
void TForm1::N7Click(TObject*) {
  MultiLanguages1->SetLanguageFile(".\\简体中文.lg");
  MultiLanguages1->Refresh(this);
}

void TForm1::E1Click(TObject*) {
  MultiLanguages1->SetLanguageFile(".\\English.lg");
  MultiLanguages1->Refresh(this);
}

void TForm1::S1Click(TObject*) {
  if (!OpenDialog1->Execute()) return;
  MultiLanguages1->SetLanguageFile(OpenDialog1->FileName());
  MultiLanguages1->Refresh(this);
}

// Writes the texts the form shows now, whichever language gave them; the
// count the program put into the first status panel is no such text.
void TForm1::Button1Click(TObject*) {
  if (!SaveDialog1->Execute()) return;
  TStatusPanel* panel = StatusBar1->Panels()->Items(0);
  const std::string count = panel->Text();
  if (!statusTextOfFile_.empty()) panel->SetText(statusTextOfFile_);
  GenLangFile1->SaveFormLanguage(this, SaveDialog1->FileName());
  panel->SetText(count);
}

void TForm1::Button2Click(TObject*) {
  const std::string message = MultiLanguages1->GetString("Message");
  const std::string title = MultiLanguages1->GetString("Title");
  ShowMessageBox(message, title, TMsgIcon::None);
}

void TForm1::Exit1Click(TObject*) { Close(); }
