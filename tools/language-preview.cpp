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
#include <set>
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
  std::string bestKey, anyKey;
  const std::string prefix = fit.Component ? fit.Component->Name() + "." : std::string();
  file.ForEachEntry(section, [&](std::string_view key, std::string_view value) {
    if (value != fit.Text) return;
    if (anyKey.empty()) anyKey = key;
    if (bestKey.empty() && !prefix.empty() && key.size() > prefix.size() &&
        SameText(key.substr(0, prefix.size()), prefix)) {
      bestKey = key;
    }
  });
  const std::string& key = bestKey.empty() ? anyKey : bestKey;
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
  std::vector<TextFit::Finding> report;
  std::set<std::string> seen;
  for (int page = 0; page < form->PageControl1->PageCount(); ++page) {
    form->PageControl1->SetActivePageIndex(page);
    QApplication::processEvents();
    const std::string picture = outDir + "/" + stem + "-page" + std::to_string(page + 1) + ".png";
    if (!form->Widget()->grab().save(QString::fromStdString(picture), "PNG")) {
      std::fprintf(stderr, "%s: error: cannot write\n", picture.c_str());
      return 2;
    }
    for (TextFit::Finding& fit : TextFit::Report(form)) {
      // Controls outside the pages (menus, buttons, status bar) show on each.
      const std::string where = (fit.Component ? fit.Component->Name() : "") + " " + fit.Item + " " + fit.Text +
                                (fit.What == TextFit::Finding::Problem::Clipped ? " cut" : " undrawable");
      if (seen.insert(where).second) report.push_back(std::move(fit));
    }
  }

  const IniDocument lastFile(ReadFileContent(last).value_or(""));
  for (const TextFit::Finding& fit : report) {
    std::printf("%s:%zu: warning: %s\n", last.c_str(), LineOf(lastFile, form->Name(), fit),
                TextFit::Describe(fit).c_str());
  }
  delete form;
  return report.empty() ? 0 : 1;
}
