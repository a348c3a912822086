// Example: a window that sets every text once with tr() and has no
// changeEvent, switched between languages at run time from plain language
// files. The lines marked "+ml" are all it takes; without them it is a
// plain Qt program in its source language.
//
//   tr_once_demo [--languages DIR] [--language FILE] [--ask]
//
// With no --language it starts in the system's language (English when the
// folder has no file for it).
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include <MultiLanguages/MultiLanguagesQt.h>  // +ml

#include "library_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCommandLineParser options;
  options.addHelpOption();
  options.addOption({"languages", "Folder of the language files.", "dir",
                     QCoreApplication::applicationDirPath() + "/languages"});
  options.addOption({"language", "Language file to start with, in that folder.", "file"});
  options.addOption({"ask", "Show the question asked before a book is removed (beside the window)."});
  options.process(app);
  const QString folder = options.value("languages");

  LibraryWindow window(QStringLiteral("Ada"));
  ml::LanguageSwitcher languages;                                         // +ml
  window.menuBar()->addMenu(languages.languageMenu(folder, &window));    // +ml
  languages.setSystemLanguage(folder, "English.lg");                      // +ml
  if (options.isSet("language")) languages.setLanguageFile(QDir(folder).filePath(options.value("language")));
  window.resize(620, 340);
  window.show();
  if (options.isSet("ask")) {
    QTimer::singleShot(0, &window, [&window] {
      window.removeQuestion()->show();
      window.removeQuestion()->move(window.frameGeometry().left() + 40, window.frameGeometry().bottom() + 12);
    });
  }
  return app.exec();
}
