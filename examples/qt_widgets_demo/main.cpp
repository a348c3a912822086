// Example: a Qt Designer window that switches language at run time from
// plain language files, with no translation code in the window.
//
//   qt_widgets_demo [--languages DIR] [--language FILE] [--preferences] [--message]
//   qt_widgets_demo --write FILE     writes the window's and the dialog's
//                                    texts into FILE and ends
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>
#include <cstdio>

#include "demo_window.h"
#include "ml_languagefile.h"
#include "ml_languageswitcher.h"
#include "preferences_dialog.h"

namespace {

int writeTexts(DemoWindow& window, const QString& file) {
  PreferencesDialog dialog(&window);
  ml::WriteOptions english;
  english.title = QStringLiteral("English");
  for (QWidget* shown : {static_cast<QWidget*>(&window), static_cast<QWidget*>(&dialog)}) {
    const ml::WriteResult result = ml::writeLanguageFile(shown, file, english);
    if (!result.ok()) {
      std::fprintf(stderr, "%s\n", qPrintable(result.error));
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCommandLineParser options;
  options.addHelpOption();
  options.addOption({"languages", "Folder of the language files.", "dir",
                     QCoreApplication::applicationDirPath() + "/languages"});
  options.addOption({"language", "Language file to start with, in that folder.", "file", "English.lg"});
  options.addOption({"preferences", "Open the preferences dialog at start."});
  options.addOption({"message", "Show the message box (texts from [Strings]) at start."});
  options.addOption({"write", "Write the window's texts into the file and end.", "file"});
  options.process(app);

  ml::LanguageSwitcher languages;
  const QString folder = options.value("languages");
  DemoWindow window(languages, folder);
  if (options.isSet("write")) return writeTexts(window, options.value("write"));

  if (!languages.setLanguageFile(QDir(folder).filePath(options.value("language")))) {
    std::fprintf(stderr, "no language file %s in %s\n", qPrintable(options.value("language")), qPrintable(folder));
  }
  window.show();
  if (options.isSet("preferences")) {
    // Beside the window, so a screenshot shows both.
    QTimer::singleShot(0, &window, [&window] { window.openPreferences()->move(window.frameGeometry().right() + 12, 0); });
  }
  if (options.isSet("message")) QTimer::singleShot(0, &window, &DemoWindow::showMessage);
  return app.exec();
}
