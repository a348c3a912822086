// The small editor of one entry: its key, the reference text, the text in
// the file, the translation being typed, the checks' findings and whether
// it fits, as the mode tells them. Enter asks to save, Escape leaves. A text
// with line breaks is typed in a multi-line field (Enter breaks the line);
// a plural text in one field per plural category; Ctrl+Enter saves in all.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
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
  // Puts the keyboard into the field the translation is typed in.
  void focusTranslation();
  // A text with line breaks: the multi-line field takes the typing.
  void setMultiLine(bool on);
  bool multiLine() const;
  QPlainTextEdit* multiLineEdit() const { return multiLineEdit_; }
  // A plural text: one field per category, captioned ("one (e.g. 1)"),
  // holding the texts; none: the one translation field.
  void setPluralFields(const QStringList& captions, const QStringList& texts);
  QStringList pluralTranslations() const;
  QList<QLineEdit*> pluralEdits() const { return pluralEdits_; }
  // The suggestions and terms, one a line ("Alt+1  Gut  (okButton.text)");
  // empty: none. Alt+n asks for the nth.
  void setSuggestions(const QStringList& lines);
  QString suggestions() const;
  // Puts the text in: in place of the translation, or where the cursor is.
  void useText(const QString& text, bool atCursor);
  // The translator's mark: the text is to be reviewed (else finished).
  void setNeedsReview(bool on);
  bool needsReview() const;
  // The direction of the language being typed (the editor's own texts are
  // the mode's, left to right).
  void setTranslationDirection(Qt::LayoutDirection direction);
  QLineEdit* translationEdit() const { return translationEdit_; }
  QString findings() const;
  QString fit() const;

 signals:
  void translationEdited(const QString& text);
  void saveRequested(const QString& text);
  // Ctrl+Enter: save, then on to the next text that needs work.
  void saveAndNextRequested(const QString& text);
  void cancelled();
  void suggestionChosen(int index);  // from 0

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Grows or shrinks to what its rows need now: a finding that wraps takes
  // more lines, and no row is squeezed.
  void refit();

  QLabel* keyValue_;
  QLabel* referenceValue_;
  QLabel* currentValue_;
  QLineEdit* translationEdit_;
  QPlainTextEdit* multiLineEdit_;
  QWidget* pluralBox_;
  QFormLayout* pluralForm_;
  QList<QLineEdit*> pluralEdits_;
  QLabel* findingsLabel_;
  QLabel* fitLabel_;
  QLabel* errorLabel_;
  QLabel* suggestionsLabel_;
  QCheckBox* reviewCheck_;
  QPushButton* saveButton_;
  QPushButton* cancelButton_;
};

}  // namespace ml::translator
