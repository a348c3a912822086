// The Qt Quick example: a QML window switched by the language files in
// languages/. Options: --language FILE switches to it once the window is up;
// --screenshot FILE saves the window (and, with --dialog, its open dialog)
// and quits.
#include <QCommandLineParser>
#include <QDir>
#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTimer>

#include "ml_languageswitcher.h"
#include "ml_quick.h"

int main(int argc, char** argv) {
  // A QApplication (not a QGuiApplication) only so that the translator
  // mode (ML_TRANSLATOR_MODE=1), whose windows are widgets, can run over it.
  QApplication app(argc, argv);
  QCommandLineParser options;
  const QCommandLineOption language("language", "Start in this language file.", "file");
  const QCommandLineOption screenshot("screenshot", "Save the window to this file and quit.", "file");
  const QCommandLineOption dialog("dialog", "Open the dialog before the screenshot.");
  options.addOptions({language, screenshot, dialog});
  options.addHelpOption();
  options.process(app);

  // The few lines a QML program needs: a switcher, and a language menu for QML.
  const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("languages");
  ml::LanguageSwitcher switcher;
  ml::quick::LanguageChoice languages(&switcher, folder);
  switcher.setLanguageFile(QDir(folder).filePath("English.lg"));

  QQmlApplicationEngine engine;
  engine.rootContext()->setContextProperty("languages", &languages);
  engine.load(QUrl(QStringLiteral("qrc:/Main.qml")));
  if (engine.rootObjects().isEmpty()) return 1;
  // Switched live, as the language menu does.
  if (options.isSet(language)) switcher.setLanguageFile(QDir(folder).filePath(options.value(language)));

  if (options.isSet(screenshot)) {
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (options.isSet(dialog)) {
      QObject* box = window->findChild<QObject*>("confirmDialog");
      if (box) QMetaObject::invokeMethod(box, "open");
    }
    QTimer::singleShot(800, window, [window, file = options.value(screenshot)] {
      const bool saved = window->grabWindow().save(file);
      QCoreApplication::exit(saved ? 0 : 1);
    });
  }
  return app.exec();
}
