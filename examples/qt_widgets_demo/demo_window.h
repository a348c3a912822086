// The example's main window: a Qt Designer form with menus, tabs, lists and
// a dialog, whose texts come from language files. It holds no translation
// code of its own beyond the one text it makes in code.
#pragma once

#include <QMainWindow>

#include "ui_demo_window.h"

class QLabel;

namespace ml {
class LanguageSwitcher;
}

class DemoWindow : public QMainWindow {
 public:
  // Language entries list the ".lg" files of languageFolder.
  DemoWindow(ml::LanguageSwitcher& languages, const QString& languageFolder, QWidget* parent = nullptr);

  // Opens the preferences dialog, made anew each time.
  QDialog* openPreferences();
  void showMessage();

  Ui::DemoWindow ui;

 protected:
  // The status bar's labels are made in code: they are set again on every
  // switch, as Qt programs do; one counts the catalogue's products with a
  // plural text of the language file.
  void changeEvent(QEvent* event) override;

 private:
  ml::LanguageSwitcher& languages_;
  QLabel* languageLabel_ = nullptr;
  QLabel* productCountLabel_ = nullptr;
};
