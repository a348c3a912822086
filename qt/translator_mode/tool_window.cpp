/*
 * Builds a small always-on-top window that lists translation keys and turns the user's actions
 * into signals, doing no translating or saving itself. The mode hands it rows through setRows,
 * which rebuilds the list, and applyFilter then hides the rows that fail the text filter or the
 * chosen state. Keys travel back out as the text of the key column, through keySelected and
 * editRequested. The list and rows_ share one order, so item i is always described by rows_[i].
 */
#include "tool_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace ml::translator {

namespace {

// The order must match the header labels and the texts each item is built from in setRows. The
// enum is unscoped so that its values pass as Qt's int columns, and ColumnCount stays last to give
// their number.
enum Column { KeyColumn, StateColumn, TextColumn, ColumnCount };

QLabel* wrappedLabel(const char* name) {
  auto* label = new QLabel;
  label->setObjectName(QString::fromLatin1(name));
  label->setWordWrap(true);
  // Texts come from the program and its language files: markup such as "<b>" in one is shown as
  // typed, not rendered.
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

ToolWindow::ToolWindow()
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint),
      pointCheck_(new QCheckBox),
      pointedLabel_(wrappedLabel("pointedLabel")),
      windowLabel_(wrappedLabel("windowLabel")),
      filterEdit_(new QLineEdit),
      showCombo_(new QComboBox),
      keyList_(new QTreeWidget),
      progressLabel_(wrappedLabel("progressLabel")),
      statusLabel_(wrappedLabel("statusLabel")),
      editButton_(new QPushButton),
      undoButton_(new QPushButton),
      picturesButton_(new QPushButton) {
  setObjectName(QStringLiteral("TranslatorTools"));
  // English until the mode's language file gives the texts; they read left
  // to right, in a right-to-left program too.
  setWindowTitle(QStringLiteral("Translator"));
  setLayoutDirection(Qt::LeftToRight);
  pointCheck_->setObjectName(QStringLiteral("pointCheck"));
  filterEdit_->setObjectName(QStringLiteral("filterEdit"));
  filterEdit_->setClearButtonEnabled(true);
  showCombo_->setObjectName(QStringLiteral("showCombo"));
  // Filled before the signals are connected below, so applyFilter does not run yet. The combo box
  // has no index at this point, and setShowNames turns that into the first choice, All.
  setShowNames({QStringLiteral("All"), QStringLiteral("Needing work"), QStringLiteral("Needing review"),
                QStringLiteral("Finished")});
  keyList_->setObjectName(QStringLiteral("keyList"));
  keyList_->setColumnCount(ColumnCount);
  keyList_->setHeaderLabels({QStringLiteral("Key"), QStringLiteral("State"), QStringLiteral("Text")});
  keyList_->setRootIsDecorated(false);
  keyList_->setUniformRowHeights(true);
  keyList_->setAllColumnsShowFocus(true);
  // The key column has to be Interactive: setRows sets its width itself, which a ResizeToContents
  // section would not accept.
  keyList_->header()->setSectionResizeMode(KeyColumn, QHeaderView::Interactive);
  keyList_->header()->setSectionResizeMode(StateColumn, QHeaderView::ResizeToContents);
  keyList_->header()->setStretchLastSection(true);
  // Room for a key, its state and the start of its text, in the font's
  // own measure, so it grows with the scale.
  const int em = fontMetrics().averageCharWidth();
  keyList_->setMinimumSize(em * 30, em * 16);
  editButton_->setObjectName(QStringLiteral("editButton"));
  undoButton_->setObjectName(QStringLiteral("undoButton"));
  undoButton_->setEnabled(false);
  picturesButton_->setObjectName(QStringLiteral("picturesButton"));
  pointedLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  // Made without a parent, like the widgets: addLayout further down hands it to the window's
  // layout, and the window then owns the buttons in it.
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(editButton_);
  buttons->addWidget(undoButton_);
  buttons->addWidget(picturesButton_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pointCheck_);
  layout->addWidget(pointedLabel_);
  layout->addWidget(windowLabel_);
  auto* filters = new QHBoxLayout;
  filters->addWidget(filterEdit_, 1);
  filters->addWidget(showCombo_);
  layout->addLayout(filters);
  layout->addWidget(keyList_, 1);
  layout->addWidget(progressLabel_);
  layout->addLayout(buttons);
  layout->addWidget(statusLabel_);

  connect(pointCheck_, &QCheckBox::toggled, this, &ToolWindow::pointingToggled);
  // The new text is dropped, as is the combo box's index below: applyFilter reads both controls
  // afresh, so either change applies the two conditions together.
  connect(filterEdit_, &QLineEdit::textChanged, this, &ToolWindow::applyFilter);
  connect(showCombo_, &QComboBox::currentIndexChanged, this, &ToolWindow::applyFilter);
  connect(keyList_, &QTreeWidget::itemActivated, this,
          [this](QTreeWidgetItem* item) { emit editRequested(item->text(KeyColumn)); });
  connect(keyList_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // The item is null when the list loses its current row, and then there is no key to report.
    if (item) emit keySelected(item->text(KeyColumn));
  });
  connect(editButton_, &QPushButton::clicked, this, [this] {
    if (!selectedKey().isEmpty()) emit editRequested(selectedKey());
  });
  connect(undoButton_, &QPushButton::clicked, this, &ToolWindow::undoRequested);
  connect(picturesButton_, &QPushButton::clicked, this, &ToolWindow::picturesRequested);
}

// Emits pointingToggled through the check box, but only when the state really changes.
void ToolWindow::setPointing(bool on) { pointCheck_->setChecked(on); }
bool ToolWindow::pointing() const { return pointCheck_->isChecked(); }
void ToolWindow::setPointed(const QString& description) { pointedLabel_->setText(description); }
void ToolWindow::setWindowName(const QString& name) { windowLabel_->setText(name); }
void ToolWindow::setStatus(const QString& status) { statusLabel_->setText(status); }
void ToolWindow::setUndoEnabled(bool on) { undoButton_->setEnabled(on); }

void ToolWindow::setRows(const std::vector<Row>& rows, const QString& progress) {
  // Read before clear() deletes the items, so that the same key can be selected again at the end.
  const QString selected = selectedKey();
  // Rebuilding moves the current item, and reselecting moves it back. Unblocked, each refresh
  // would emit keySelected, on which the mode flashes the text's outline.
  const QSignalBlocker quiet(keyList_);
  rows_ = rows;
  keyList_->clear();
  for (const Row& row : rows) {
    auto* item = new QTreeWidgetItem(keyList_, {row.key, row.state, row.text});
    if (row.needsWork) {
      QFont bold = item->font(StateColumn);
      bold.setBold(true);
      item->setFont(StateColumn, bold);
    }
  }
  // Keys as wide as they are, but never more than half the list: the state
  // and the text stay in sight.
  keyList_->resizeColumnToContents(KeyColumn);
  // In a list 400 pixels wide, keys needing 260 get 200, while keys needing 120 keep 120.
  keyList_->setColumnWidth(KeyColumn, std::min(keyList_->columnWidth(KeyColumn), keyList_->viewport()->width() / 2));
  progressLabel_->setText(progress);
  // Needs rows_ and the items both in place, since new items start out visible whatever the filter
  // says.
  applyFilter();
  selectKey(selected);
}

QString ToolWindow::selectedKey() const {
  const QTreeWidgetItem* item = keyList_->currentItem();
  return item ? item->text(KeyColumn) : QString();
}

// Takes the first row with that key. An empty or unknown key leaves the selection as it is. Called
// from outside setRows, a change of row also emits keySelected.
void ToolWindow::selectKey(const QString& key) {
  if (key.isEmpty()) return;
  for (int i = 0; i < keyList_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = keyList_->topLevelItem(i);
    if (item->text(KeyColumn) == key) {
      keyList_->setCurrentItem(item);
      keyList_->scrollToItem(item);
      return;
    }
  }
}

void ToolWindow::setShown(Show shown) { showCombo_->setCurrentIndex(static_cast<int>(shown)); }
// An index of -1, a combo box without a choice, counts as All.
ToolWindow::Show ToolWindow::shown() const { return static_cast<Show>(std::max(0, showCombo_->currentIndex())); }

void ToolWindow::setShowNames(const QStringList& names) {
  const int current = std::max(0, showCombo_->currentIndex());
  // clear() drops the index to -1 and the last line restores it. The choice ends up the same, so
  // the list needs no filtering in between.
  const QSignalBlocker quiet(showCombo_);
  showCombo_->clear();
  showCombo_->addItems(names);
  showCombo_->setCurrentIndex(current);
}

void ToolWindow::applyFilter() {
  const QString filter = filterEdit_->text();
  const Show show = shown();
  for (int i = 0; i < keyList_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = keyList_->topLevelItem(i);
    const Row& row = rows_[static_cast<std::size_t>(i)];
    const bool byState = show == Show::All || (show == Show::NeedingWork && row.needsWork) ||
                         (show == Show::NeedingReview && row.needsReview) || (show == Show::Finished && row.finished);
    const bool byText = filter.isEmpty() || item->text(KeyColumn).contains(filter, Qt::CaseInsensitive) ||
                        item->text(TextColumn).contains(filter, Qt::CaseInsensitive);
    // Rows are hidden, not removed, which keeps item positions equal to those in rows_. With
    // NeedingReview chosen and "ok" typed, a marked row "okButton" stays, and an unmarked one
    // goes.
    item->setHidden(!byState || !byText);
  }
}

}  // namespace ml::translator
