/*
 * Builds the window from its Designer form, fills the language menu and takes the texts made in
 * code from the language switcher. Message and about texts are looked up when shown, while the two
 * status bar labels persist and so are refilled on each LanguageChange event.
 */
#include "demo_window.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "ml_languageswitcher.h"
#include "preferences_dialog.h"

DemoWindow::DemoWindow(ml::LanguageSwitcher& languages, const QString& languageFolder, QWidget* parent)
    : QMainWindow(parent), languages_(languages) {
  ui.setupUi(this);
  // Both labels start empty; changeEvent gives them their text.
  productCountLabel_ = new QLabel(this);
  ui.statusbar->addPermanentWidget(productCountLabel_);
  languageLabel_ = new QLabel(this);
  ui.statusbar->addPermanentWidget(languageLabel_);
  languages_.fillMenu(ui.menuLanguage, languageFolder);

  connect(ui.actionPreferences, &QAction::triggered, this, &DemoWindow::openPreferences);
  connect(ui.actionShowMessage, &QAction::triggered, this, &DemoWindow::showMessage);
  connect(ui.buttonMessage, &QPushButton::clicked, this, &DemoWindow::showMessage);
  connect(ui.actionQuit, &QAction::triggered, qApp, &QApplication::quit);
  connect(ui.actionAbout, &QAction::triggered, this, [this] {
    QMessageBox::about(this, languages_.text("aboutTitle", "About"), languages_.text("aboutText"));
  });
}

QDialog* DemoWindow::openPreferences() {
  auto* dialog = new PreferencesDialog(this);
  // Closing deletes the dialog, so the returned pointer is good only while it is open.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
  return dialog;
}

void DemoWindow::showMessage() {
  QMessageBox box(this);
  box.setWindowTitle(languages_.text("messageTitle", "Message"));
  box.setText(languages_.text("messageText"));
  box.addButton(languages_.text("messageButton", "OK"), QMessageBox::AcceptRole);
  box.exec();
}

void DemoWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    languageLabel_->setText(languages_.text("languageShown"));
    productCountLabel_->setText(
        languages_.text("productCount", ui.treeProducts->topLevelItemCount(), "%n products in the catalogue"));
  }
  // The base class sees the event too, and other event types go straight to it.
  QMainWindow::changeEvent(event);
}
