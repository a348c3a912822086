// A QML program that links MultiLanguages::QtQuick and uses nothing of it
// by name: its switcher must still retranslate the window (the library's
// switch participant is kept by the link). Exit code 0 when the title
// switched.
#include <MultiLanguages/ml_languageswitcher.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QQmlApplicationEngine engine;
  engine.loadData("import QtQuick\nWindow { title: qsTr(\"Files\") }", QUrl(QStringLiteral("file:///consumer/Main.qml")));
  if (engine.rootObjects().isEmpty()) return 1;
  const auto file = std::filesystem::temp_directory_path() / "multilanguages-quick-consumer-Deutsch.lg";
  std::ofstream(file, std::ios::binary) << "[General]\r\nLocale=de\r\n[Context:Main]\r\nFiles=Dateien\r\n";
  ml::LanguageSwitcher switcher;
  switcher.setLanguageFile(QString::fromStdString(file.string()));
  const QString title = engine.rootObjects().first()->property("title").toString();
  std::filesystem::remove(file);
  const bool ok = title == QLatin1String("Dateien");
  std::printf("quick consumer: %s\n", ok ? "the QML window shows the German title" : qPrintable("FAILED: " + title));
  return ok ? 0 : 1;
}
