// A main window built in code as most Qt programs are: every text set once
// from tr() in the constructor, and no changeEvent, no retranslateUi.
// Menus, actions, a tool bar, tabs, a group box, a combo box, a tree over a
// model with headers, a status bar with a message made with arg() and a
// plural count, a message box made ahead. Nothing in it knows of language
// files.
#pragma once

#include <QMainWindow>

class QLabel;
class QMessageBox;
class QStandardItemModel;

class LibraryWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit LibraryWindow(const QString& reader, QWidget* parent = nullptr);
  // The question asked before a book is removed, made once (shown for
  // pictures of it).
  QMessageBox* removeQuestion() const { return removeQuestion_; }

 private:
  QStandardItemModel* books_;
  QLabel* count_;
  QMessageBox* removeQuestion_;
};
