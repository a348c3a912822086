// Builds a window with the form class library, applies a language file with
// TMultiLanguages and checks that the window shows the translated texts.
// Exit code 0 when it does; otherwise the differences are printed.
#include <MultiLanguages/MultiLanguages.h>
#include <MultiLanguages/application.h>
#include <MultiLanguages/forms.h>
#include <MultiLanguages/stdctrls.h>

#include <QAbstractButton>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class TMainForm : public TForm {
 public:
  // The names set here must match the language file that main writes: MainForm is both its section
  // and the prefix of the caption key, and OkButton leads to the button.
  explicit TMainForm(TComponent* owner) : TForm(owner) {
    SetName("MainForm");
    SetCaption("Main window");
    okButton = new TButton(this);
    okButton->SetName("OkButton");
    okButton->SetParent(this);
    okButton->SetCaption("OK");
    languages = new TMultiLanguages(this);
    languages->SetName("Languages");
  }
  TButton* okButton;
  TMultiLanguages* languages;
};

bool Expect(const std::string& what, const std::string& seen, const std::string& wanted) {
  if (seen == wanted) return true;
  std::fprintf(stderr, "%s: \"%s\", expected \"%s\"\n", what.c_str(), seen.c_str(), wanted.c_str());
  return false;
}

}  // namespace

int main() {
  // Runs before the form is built, since Qt needs its application object before the first widget.
  Application->Initialize();
  TMainForm form(nullptr);

  const auto file = std::filesystem::temp_directory_path() / "multilanguages-consumer-Deutsch.lg";
  // The unnamed stream closes at the end of this statement, so the text is on disk before
  // SetLanguageFile reads it. Binary mode keeps each \r\n as written; text mode on Windows would
  // turn it into \r\r\n.
  std::ofstream(file, std::ios::binary) << "[General]\r\nTitle=Deutsch\r\n"
                                           "[Strings]\r\nGreeting=Guten Tag\r\n"
                                           "[MainForm]\r\nMainForm.Caption=Hauptfenster\r\n"
                                           "OkButton.Caption=Übernehmen\r\n";
  form.languages->SetLanguageFile(file.string());
  form.languages->Refresh(&form);

  // Gives null when the widget is missing or no button, which the check below reports as "(no
  // button)".
  const auto* shown = dynamic_cast<QAbstractButton*>(form.okButton->Widget());
  bool ok = Expect("form caption", form.Caption(), "Hauptfenster");
  // Expect stands left of && so that it runs even after an earlier mismatch and every difference
  // gets printed; with ok first, one failure would skip the rest.
  ok = Expect("button caption", form.okButton->Caption(), "Übernehmen") && ok;
  ok = Expect("button on screen", shown ? shown->text().toStdString() : "(no button)", "Übernehmen") && ok;
  ok = Expect("free string", form.languages->GetString("Greeting"), "Guten Tag") && ok;
  std::filesystem::remove(file);
  std::puts(ok ? "consumer: the window shows the German texts" : "consumer: FAILED");
  return ok ? 0 : 1;
}
