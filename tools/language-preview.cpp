// Tries a language file on the demo form without a display: applies the
// files given, in order, to the form, saves a PNG of each of its pages and
// prints, for every text that is cut or that its font cannot draw, a
// warning that points at the text's line in the last file:
//
//   Deutsch.lg:17: warning: RadioButton2: "Rechtsbündig ausrichten" is cut: it needs 150 px, has 113 px
//
// Exit code: 0 when every text fits, 1 when there are warnings, 2 when a
// file cannot be read.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

#include "Unit1.h"
#include "application.h"
#include "file_content.h"
#include "ini_document.h"
#include "shown_text_key.h"
#include "sysutils.h"
#include "textfit.h"

namespace {

// The form is created where no language file lies, so it starts with its
// stored texts, as a translator's first look at a file should.
TForm1* CreateBareForm() {
  const QString previous = QDir::currentPath();
  const QTemporaryDir empty;
  QDir::setCurrent(empty.path());
  auto* form = new TForm1(nullptr);
  QDir::setCurrent(previous);
  return form;
}

// The line of the text in the file: the entry whose value is the text,
// preferring one of the control that shows it; else the form section's
// header (the text is the form's own, the file has no key for it).
std::size_t LineOf(const IniDocument& file, const std::string& section, const TextFit::Finding& fit) {
  std::vector<std::string> names;
  if (fit.Component) names.push_back(fit.Component->Name());
  const std::string key = KeyOfShownText(file, section, names, fit.Text);
  if (!key.empty()) return file.EntryLine(section, key).value_or(0);
  return file.SectionLine(section).value_or(1);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Applies language files to the demo form offscreen, saves a picture of each page and reports "
               "the texts that do not fit."};
  std::vector<std::string> files;
  std::string outDir = ".";
  cli.add_option("files", files, "language files, applied in this order; the report is for the last")
      ->required()
      ->check(CLI::ExistingFile);
  cli.add_option("-o,--out", outDir, "folder for the pictures (NAME-page1.png, ...)");
  CLI11_PARSE(cli, argc, argv);

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application->Initialize();
  QDir().mkpath(QString::fromStdString(outDir));

  TForm1* form = CreateBareForm();
  for (const std::string& file : files) {
    form->MultiLanguages1->SetLanguageFile(QFileInfo(QString::fromStdString(file)).absoluteFilePath().toStdString());
    form->MultiLanguages1->Refresh(form);
  }
  form->Show();
  QApplication::processEvents();

  // Each page shown in turn: a tab bar lays out only what it shows.
  const std::string last = files.back();
  const std::string stem = QFileInfo(QString::fromStdString(last)).completeBaseName().toStdString();
  int pictures = 0;
  bool saved = true;
  const std::vector<TextFit::Finding> report = TextFit::ReportEveryPage(form, [&](QTabWidget*, int) {
    const std::string picture = outDir + "/" + stem + "-page" + std::to_string(++pictures) + ".png";
    if (!form->Widget()->grab().save(QString::fromStdString(picture), "PNG")) {
      std::fprintf(stderr, "%s: error: cannot write\n", picture.c_str());
      saved = false;
    }
  });
  if (!saved) return 2;

  const IniDocument lastFile(ReadFileContent(last).value_or(""));
  for (const TextFit::Finding& fit : report) {
    std::printf("%s:%zu: warning: %s\n", last.c_str(), LineOf(lastFile, form->Name(), fit),
                TextFit::Describe(fit).c_str());
  }
  delete form;
  return report.empty() ? 0 : 1;
}
