// The translator mode's small floating window: the switch for pointing, what
// the pointer is over, every key of the current window with its state and
// a filter, the progress, and an undo for the last saves. Only draws what
// the mode gives it; the keyboard reaches all of it (Tab, Enter to edit).
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace ml::translator {

class ToolWindow : public QWidget {
  Q_OBJECT
 public:
  struct Row {
    QString key;
    QString state;
    QString text;
    bool needsWork = false;  // drawn so that it stands out
    bool needsReview = false;  // marked so by a translator
    bool finished = false;     // marked so by a translator
  };
  // Which rows the list shows.
  enum class Show { All, NeedingWork, NeedingReview, Finished };

  ToolWindow();

  void setPointing(bool on);
  bool pointing() const;
  void setPointed(const QString& description);
  void setWindowName(const QString& name);
  // The rows of the current window; the one of that key stays selected.
  void setRows(const std::vector<Row>& rows, const QString& progress);
  void setStatus(const QString& status);
  void setUndoEnabled(bool on);
  // The key of the selected row; empty when none.
  QString selectedKey() const;
  void selectKey(const QString& key);
  QTreeWidget* keyList() const { return keyList_; }
  void setShown(Show shown);
  Show shown() const;
  // The texts of the filter's choices, in the order of Show.
  void setShowNames(const QStringList& names);

 signals:
  void pointingToggled(bool on);
  void editRequested(const QString& key);
  void keySelected(const QString& key);
  void undoRequested();
  void picturesRequested();

 private:
  void applyFilter();

  QCheckBox* pointCheck_;
  QLabel* pointedLabel_;
  QLabel* windowLabel_;
  QLineEdit* filterEdit_;
  QComboBox* showCombo_;
  std::vector<Row> rows_;
  QTreeWidget* keyList_;
  QLabel* progressLabel_;
  QLabel* statusLabel_;
  QPushButton* editButton_;
  QPushButton* undoButton_;
  QPushButton* picturesButton_;
};

}  // namespace ml::translator
