/*
 * Shows one language entry in a tool window that stays on top and takes its translation from the
 * user. The text is typed into a single line, a multi-line box or one line per plural variant;
 * pluralEdits_ and the multi-line box's hidden flag tell which is in use, and translation() reads
 * that one. Edits and save requests leave as signals carrying the text, and nothing is written to
 * a file here. For a new entry setEntry() comes first, then setPluralFields(), then
 * setMultiLine(), since the later calls choose the field and move the focus.
 */
#include "entry_editor.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace ml::translator {

namespace {

// Plain text keeps an entry such as "<b>Open</b>" showing its tags, which QLabel would otherwise
// render. Word wrap makes the label's height depend on its width, which refit() counts on.
QLabel* named(QLabel* label, const char* name, bool selectable) {
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  if (selectable) label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return label;
}

}  // namespace

// The parts are made without a parent; installing the outer layout on this widget makes them its
// children, which it then deletes. The window itself has no parent, so its owner must delete it.
// pluralForm_ is built on pluralBox_, so the class must declare pluralBox_ first.
EntryEditor::EntryEditor()
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint),
      keyValue_(named(new QLabel, "keyValue", true)),
      referenceValue_(named(new QLabel, "referenceValue", true)),
      currentValue_(named(new QLabel, "currentValue", true)),
      translationEdit_(new QLineEdit),
      multiLineEdit_(new QPlainTextEdit),
      pluralBox_(new QWidget),
      pluralForm_(new QFormLayout(pluralBox_)),
      findingsLabel_(named(new QLabel, "findingsLabel", false)),
      fitLabel_(named(new QLabel, "fitLabel", false)),
      errorLabel_(named(new QLabel, "errorLabel", false)),
      suggestionsLabel_(named(new QLabel, "suggestionsLabel", false)),
      reviewCheck_(new QCheckBox),
      saveButton_(new QPushButton),
      cancelButton_(new QPushButton) {
  setObjectName(QStringLiteral("TranslatorEditor"));
  // The mode's own texts read left to right, in a right-to-left program too.
  setLayoutDirection(Qt::LeftToRight);
  setWindowTitle(QStringLiteral("Translate"));
  translationEdit_->setObjectName(QStringLiteral("translationEdit"));
  translationEdit_->setMinimumWidth(translationEdit_->fontMetrics().averageCharWidth() * 40);
  multiLineEdit_->setObjectName(QStringLiteral("multiLineEdit"));
  multiLineEdit_->setTabChangesFocus(true);
  multiLineEdit_->setMinimumHeight(multiLineEdit_->fontMetrics().lineSpacing() * 4);
  multiLineEdit_->hide();
  pluralBox_->setObjectName(QStringLiteral("pluralFields"));
  pluralForm_->setContentsMargins(0, 0, 0, 0);
  pluralBox_->hide();
  // A key press goes to the field that has the focus, so the shortcuts of eventFilter() have to be
  // caught there. Plural fields get the same filter as they are made.
  for (QWidget* field : {static_cast<QWidget*>(translationEdit_), static_cast<QWidget*>(multiLineEdit_)}) {
    field->installEventFilter(this);
  }
  saveButton_->setObjectName(QStringLiteral("saveButton"));
  reviewCheck_->setObjectName(QStringLiteral("reviewCheck"));
  cancelButton_->setObjectName(QStringLiteral("cancelButton"));
  saveButton_->setDefault(true);
  QPalette warning = errorLabel_->palette();
  warning.setColor(QPalette::WindowText, QColor(180, 0, 0));
  errorLabel_->setPalette(warning);

  // A caption gets an object name but no text here, and no member points to it, so the name is the
  // way to reach it later.
  const auto captionOf = [](const char* name) {
    auto* caption = new QLabel;
    caption->setObjectName(QString::fromLatin1(name));
    return caption;
  };
  auto* form = new QFormLayout;
  form->addRow(captionOf("keyCaption"), keyValue_);
  form->addRow(captionOf("referenceCaption"), referenceValue_);
  form->addRow(captionOf("currentCaption"), currentValue_);
  QLabel* translationCaption = captionOf("translationCaption");
  translationCaption->setBuddy(translationEdit_);
  // The three kinds of field share one form row. Hidden ones take no room, so the caption stands
  // beside whichever is shown.
  auto* fields = new QVBoxLayout;
  fields->setContentsMargins(0, 0, 0, 0);
  fields->addWidget(translationEdit_);
  fields->addWidget(multiLineEdit_);
  fields->addWidget(pluralBox_);
  form->addRow(translationCaption, fields);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(saveButton_);
  buttons->addWidget(cancelButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(suggestionsLabel_);
  suggestionsLabel_->hide();
  layout->addWidget(findingsLabel_);
  layout->addWidget(fitLabel_);
  layout->addWidget(errorLabel_);
  // Goes in before the stretch, so the check box sits at the left end and the two buttons at the
  // right.
  buttons->insertWidget(0, reviewCheck_);
  layout->addLayout(buttons);

  connect(translationEdit_, &QLineEdit::textEdited, this, &EntryEditor::translationEdited);
  // textChanged also fires when code sets the text, so a change made while the box is hidden must
  // not pass for an edit of the translation.
  connect(multiLineEdit_, &QPlainTextEdit::textChanged, this, [this] {
    if (multiLine()) emit translationEdited(translation());
  });
  // A default button answers Enter only inside a QDialog, which this is not, so the line asks for
  // the save itself. In the multi-line box Enter starts a new line.
  connect(translationEdit_, &QLineEdit::returnPressed, this, [this] { emit saveRequested(translation()); });
  connect(saveButton_, &QPushButton::clicked, this, [this] { emit saveRequested(translation()); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] {
    hide();
    emit cancelled();
  });
}

// Fills the single line and the multi-line box alike, so setMultiLine() can switch between them
// without the text being given again. Plural fields, suggestions, findings, fit and the review
// mark keep their values until their own setters are called.
void EntryEditor::setEntry(const QString& key, const QString& reference, const QString& inFile,
                           const QString& translation) {
  keyValue_->setText(key);
  referenceValue_->setText(reference);
  currentValue_->setText(inFile);
  translationEdit_->setText(translation);
  {
    // Without the blocker, loading an entry while the box is in use would be announced as an edit
    // by the user.
    const QSignalBlocker quiet(multiLineEdit_);
    multiLineEdit_->setPlainText(translation);
  }
  errorLabel_->clear();
  translationEdit_->setFocus();
  translationEdit_->selectAll();
  refit();
}

// Plural fields win: while there are some, both other fields stay hidden whatever is asked for
// here.
void EntryEditor::setMultiLine(bool on) {
  translationEdit_->setVisible(!on && pluralEdits_.isEmpty());
  multiLineEdit_->setVisible(on && pluralEdits_.isEmpty());
  if (on) {
    multiLineEdit_->setFocus();
    multiLineEdit_->selectAll();
  }
  refit();
}

void EntryEditor::setSuggestions(const QStringList& lines) {
  suggestionsLabel_->setText(lines.join(QLatin1Char('\n')));
  suggestionsLabel_->setVisible(!lines.isEmpty());
  refit();
}
QString EntryEditor::suggestions() const { return suggestionsLabel_->text(); }

// Replaces the whole text, or with atCursor inserts at the cursor in place of any selection. Among
// plural fields the one with the focus takes it.
void EntryEditor::useText(const QString& text, bool atCursor) {
  QLineEdit* line = translationEdit_;
  for (QLineEdit* edit : pluralEdits_) {
    if (edit->hasFocus()) line = edit;
  }
  if (multiLine() && pluralEdits_.isEmpty()) {
    if (atCursor) {
      multiLineEdit_->insertPlainText(text);
    } else {
      multiLineEdit_->setPlainText(text);
    }
    // The box's textChanged has announced the edit already.
    return;
  }
  if (atCursor) {
    line->insert(text);
  } else {
    line->setText(text);
  }
  // QLineEdit::setText() does not fire textEdited, so the edit is announced here.
  emit translationEdited(translation());
}

void EntryEditor::setNeedsReview(bool on) { reviewCheck_->setChecked(on); }
bool EntryEditor::needsReview() const { return reviewCheck_->isChecked(); }

void EntryEditor::focusTranslation() {
  QWidget* field = !pluralEdits_.isEmpty() ? pluralEdits_.front()
                   : multiLine()           ? static_cast<QWidget*>(multiLineEdit_)
                                           : translationEdit_;
  field->setFocus(Qt::OtherFocusReason);
}

// isHidden() tells whether the box itself was hidden; isVisible() would also be false whenever the
// whole editor is not on screen.
bool EntryEditor::multiLine() const { return !multiLineEdit_->isHidden(); }

// The captions decide how many fields there are: two captions with the one text "%n Datei" give
// pluralEdit0 with that text and an empty pluralEdit1. Empty captions end plural mode.
void EntryEditor::setPluralFields(const QStringList& captions, const QStringList& texts) {
  while (pluralForm_->rowCount() > 0) pluralForm_->removeRow(0);
  // removeRow() has deleted the fields, so these pointers must go before anything reads them.
  pluralEdits_.clear();
  for (qsizetype i = 0; i < captions.size(); ++i) {
    auto* edit = new QLineEdit(i < texts.size() ? texts[i] : QString());
    edit->setObjectName(QStringLiteral("pluralEdit%1").arg(i));
    edit->installEventFilter(this);
    // The direction is copied once, so setTranslationDirection() belongs before this call.
    edit->setLayoutDirection(translationEdit_->layoutDirection());
    connect(edit, &QLineEdit::textEdited, this, [this] { emit translationEdited(translation()); });
    connect(edit, &QLineEdit::returnPressed, this, [this] { emit saveRequested(translation()); });
    pluralForm_->addRow(captions[i], edit);
    pluralEdits_.append(edit);
  }
  pluralBox_->setVisible(!pluralEdits_.isEmpty());
  translationEdit_->setVisible(pluralEdits_.isEmpty() && !multiLine());
  if (!pluralEdits_.isEmpty()) {
    // This also makes multiLine() false, so when plural mode ends the single line comes back,
    // until setMultiLine(true) is called.
    multiLineEdit_->hide();
    pluralEdits_.front()->setFocus();
    pluralEdits_.front()->selectAll();
  }
  refit();
}

QStringList EntryEditor::pluralTranslations() const {
  QStringList texts;
  for (const QLineEdit* edit : pluralEdits_) texts << edit->text();
  return texts;
}

void EntryEditor::setFindings(const QString& findings) {
  findingsLabel_->setText(findings);
  refit();
}
void EntryEditor::setFit(const QString& fit) {
  fitLabel_->setText(fit);
  refit();
}
void EntryEditor::setError(const QString& error) {
  errorLabel_->setText(error);
  refit();
}
// Unlike setEntry(), leaves the text being typed, the focus and the error alone.
void EntryEditor::setInFile(const QString& inFile) {
  currentValue_->setText(inFile);
  refit();
}

void EntryEditor::setTranslationDirection(Qt::LayoutDirection direction) {
  translationEdit_->setLayoutDirection(direction);
  currentValue_->setLayoutDirection(direction);
}

// Fits the window to its texts after a change. The width grows when needed but does not shrink,
// while the height follows the wrapped labels both ways: at width 400 with a minimum of 360 it
// stays 400, and a height of 210 under a minimum of 230 becomes 230.
void EntryEditor::refit() {
  // Brings the layout up to date first, so that the size hints below count the new texts and
  // hidden fields.
  layout()->activate();
  const int width = std::max(this->width(), minimumSizeHint().width());
  const int height = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
  resize(width, std::max(height, minimumSizeHint().height()));
}
// With plural fields this is a single variant; a receiver that needs them all calls
// pluralTranslations().
QString EntryEditor::translation() const {
  if (!pluralEdits_.isEmpty()) {
    // The field that has the keyboard (the variant being typed), else the last.
    for (const QLineEdit* edit : pluralEdits_) {
      if (edit->hasFocus()) return edit->text();
    }
    return pluralEdits_.back()->text();
  }
  return multiLine() ? multiLineEdit_->toPlainText() : translationEdit_->text();
}
QString EntryEditor::findings() const { return findingsLabel_->text(); }
QString EntryEditor::fit() const { return fitLabel_->text(); }

bool EntryEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Alt+1 ... Alt+9: a suggestion or a term.
    if (key->modifiers() == Qt::AltModifier && key->key() >= Qt::Key_1 && key->key() <= Qt::Key_9) {
      // The index counts from zero: Alt+3 sends 2. The modifiers must be Alt alone.
      emit suggestionChosen(key->key() - Qt::Key_1);
      return true;
    }
    // Tests for Ctrl among the modifiers, so Ctrl+Shift+Enter counts too. Returning true keeps the
    // key from the field, where it could also act as a plain Enter.
    if (enter && (key->modifiers() & Qt::ControlModifier)) {
      emit saveAndNextRequested(translation());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// A plain QWidget does not close on Escape as a QDialog does, so this does what the Cancel button
// does. The editor is hidden before the signal, and its texts stay in the fields.
void EntryEditor::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    emit cancelled();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace ml::translator
