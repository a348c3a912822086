// A plain Qt Widgets program that switches its window with
// ml::LanguageSwitcher and links MultiLanguages::QtWidgets alone: the
// test run measures that it carries nothing of the form class library.
// Exit code 0 when the window shows the file's text.
#include <MultiLanguages/ml_languageswitcher.h>

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setObjectName("MainWindow");
  auto* ok = new QPushButton("OK", &window);
  ok->setObjectName("okButton");
  window.show();

  const auto file = std::filesystem::temp_directory_path() / "multilanguages-qt-consumer-Deutsch.lg";
  std::ofstream(file, std::ios::binary) << "[General]\r\nTitle=Deutsch\r\n"
                                           "[MainWindow]\r\nokButton.text=Übernehmen\r\n";
  ml::LanguageSwitcher languages;
  const bool switched = languages.setLanguageFile(QString::fromStdString(file.string()));
  std::filesystem::remove(file);
  if (!switched || ok->text() != QString::fromUtf8("Übernehmen")) {
    std::fprintf(stderr, "the button shows \"%s\"\n", ok->text().toUtf8().constData());
    return 1;
  }
  return 0;
}
