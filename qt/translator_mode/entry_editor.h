// The small editor of one entry: its key, the reference text, the text in
// the file, the translation being typed, the checks' findings and whether
// it fits, as the mode tells them. Enter asks to save, Escape leaves.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ml::translator {

class EntryEditor : public QWidget {
  Q_OBJECT
 public:
  EntryEditor();

  void setEntry(const QString& key, const QString& reference, const QString& inFile, const QString& translation);
  void setFindings(const QString& findings);
  void setFit(const QString& fit);
  void setError(const QString& error);
  // The entry as the file holds it now (another program changed it).
  void setInFile(const QString& inFile);
  QString translation() const;
  // The direction of the language being typed (the editor's own texts are
  // the mode's, left to right).
  void setTranslationDirection(Qt::LayoutDirection direction);
  QLineEdit* translationEdit() const { return translationEdit_; }
  QString findings() const;
  QString fit() const;

 signals:
  void translationEdited(const QString& text);
  void saveRequested(const QString& text);
  void cancelled();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Grows or shrinks to what its rows need now: a finding that wraps takes
  // more lines, and no row is squeezed.
  void refit();

  QLabel* keyValue_;
  QLabel* referenceValue_;
  QLabel* currentValue_;
  QLineEdit* translationEdit_;
  QLabel* findingsLabel_;
  QLabel* fitLabel_;
  QLabel* errorLabel_;
  QPushButton* saveButton_;
  QPushButton* cancelButton_;
};

}  // namespace ml::translator
