// Example: a window built in code with tr(), switched between languages at
// run time from plain language files. The lines marked "+ml" are all it
// takes beside the program's own tr() code; without them it is a plain
// Qt program in its source language.
//
//   tr_widgets_demo [--languages DIR] [--language FILE] [--ask]
//
// ML_CAPTURE_TEXTS=new.lg tr_widgets_demo notes every text the program
// asks for while it runs and adds those new.lg lacks when it ends.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include <MultiLanguages/MultiLanguagesQt.h>  // +ml

#include "order_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCommandLineParser options;
  options.addHelpOption();
  options.addOption({"languages", "Folder of the language files.", "dir",
                     QCoreApplication::applicationDirPath() + "/languages"});
  options.addOption({"language", "Language file to start with, in that folder.", "file", "English.lg"});
  options.addOption({"ask", "Ask whether to delete the selected orders at start (beside the window)."});
  options.process(app);

  OrderWindow window;
  const QString folder = options.value("languages");
  ml::LanguageSwitcher languages;                                            // +ml
  languages.fillMenu(window.languageMenu(), folder);                         // +ml
  languages.setLanguageFile(QDir(folder).filePath(options.value("language")));  // +ml
  window.resize(560, 300);
  window.show();
  if (options.isSet("ask")) {
    QTimer::singleShot(0, &window, [&window] {
      window.deleteQuestion()->show();
      window.deleteQuestion()->move(window.frameGeometry().left() + 40, window.frameGeometry().bottom() + 12);
    });
  }
  return app.exec();
}
