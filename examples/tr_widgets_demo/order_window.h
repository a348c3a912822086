// A main window built in code, as a Qt programmer writes one with tr():
// menus, actions, a tool bar, status bar messages, message boxes and a
// table over a model with headers, every text set in retranslate(), which
// runs again on each QEvent::LanguageChange. Nothing in it knows of
// language files.
#pragma once

#include <QMainWindow>

class QAction;
class QLabel;
class QMenu;
class QMessageBox;
class QStandardItemModel;
class QTableView;
class QToolBar;

class OrderWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit OrderWindow(QWidget* parent = nullptr);
  QMenu* languageMenu() const { return languageMenu_; }
  // The confirmation asked before orders are deleted, shown without
  // waiting (for pictures of it).
  QMessageBox* deleteQuestion() const { return deleteQuestion_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  void deleteSelected();
  void showSelection();

  QMenu* fileMenu_;
  QMenu* editMenu_;
  QMenu* languageMenu_;
  QMenu* helpMenu_;
  QAction* newAction_;
  QAction* deleteAction_;
  QAction* quitAction_;
  QAction* aboutAction_;
  QAction* aboutQtAction_;
  QToolBar* toolBar_;
  QStandardItemModel* orders_;
  QTableView* table_;
  QLabel* selection_;
  QMessageBox* deleteQuestion_;
};
