#include "entry_editor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace ml::translator {

namespace {

QLabel* named(QLabel* label, const char* name, bool selectable) {
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  if (selectable) label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return label;
}

}  // namespace

EntryEditor::EntryEditor()
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint),
      keyValue_(named(new QLabel, "keyValue", true)),
      referenceValue_(named(new QLabel, "referenceValue", true)),
      currentValue_(named(new QLabel, "currentValue", true)),
      translationEdit_(new QLineEdit),
      findingsLabel_(named(new QLabel, "findingsLabel", false)),
      fitLabel_(named(new QLabel, "fitLabel", false)),
      errorLabel_(named(new QLabel, "errorLabel", false)),
      saveButton_(new QPushButton),
      cancelButton_(new QPushButton) {
  setObjectName(QStringLiteral("TranslatorEditor"));
  // The mode's own texts read left to right, in a right-to-left program too.
  setLayoutDirection(Qt::LeftToRight);
  setWindowTitle(QStringLiteral("Translate"));
  translationEdit_->setObjectName(QStringLiteral("translationEdit"));
  translationEdit_->setMinimumWidth(translationEdit_->fontMetrics().averageCharWidth() * 40);
  saveButton_->setObjectName(QStringLiteral("saveButton"));
  cancelButton_->setObjectName(QStringLiteral("cancelButton"));
  saveButton_->setDefault(true);
  QPalette warning = errorLabel_->palette();
  warning.setColor(QPalette::WindowText, QColor(180, 0, 0));
  errorLabel_->setPalette(warning);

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
  form->addRow(translationCaption, translationEdit_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(saveButton_);
  buttons->addWidget(cancelButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(findingsLabel_);
  layout->addWidget(fitLabel_);
  layout->addWidget(errorLabel_);
  layout->addLayout(buttons);

  connect(translationEdit_, &QLineEdit::textEdited, this, &EntryEditor::translationEdited);
  connect(translationEdit_, &QLineEdit::returnPressed, this, [this] { emit saveRequested(translation()); });
  connect(saveButton_, &QPushButton::clicked, this, [this] { emit saveRequested(translation()); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] {
    hide();
    emit cancelled();
  });
}

void EntryEditor::setEntry(const QString& key, const QString& reference, const QString& inFile,
                           const QString& translation) {
  keyValue_->setText(key);
  referenceValue_->setText(reference);
  currentValue_->setText(inFile);
  translationEdit_->setText(translation);
  errorLabel_->clear();
  translationEdit_->setFocus();
  translationEdit_->selectAll();
  refit();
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
void EntryEditor::setInFile(const QString& inFile) {
  currentValue_->setText(inFile);
  refit();
}

void EntryEditor::setTranslationDirection(Qt::LayoutDirection direction) {
  translationEdit_->setLayoutDirection(direction);
  currentValue_->setLayoutDirection(direction);
}

void EntryEditor::refit() {
  layout()->activate();
  const int width = std::max(this->width(), minimumSizeHint().width());
  const int height = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
  resize(width, std::max(height, minimumSizeHint().height()));
}
QString EntryEditor::translation() const { return translationEdit_->text(); }
QString EntryEditor::findings() const { return findingsLabel_->text(); }
QString EntryEditor::fit() const { return fitLabel_->text(); }

void EntryEditor::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    hide();
    emit cancelled();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace ml::translator
