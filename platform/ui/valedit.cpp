/*
 * Shows a list of "key=value" lines as a two-column table and lets the same table be read and
 * written as a TStrings. The cells are the only storage for the lines: RowLines supplies the
 * functions by which strings_ counts, reads, writes, inserts and deletes rows, so an edit made in
 * a cell is seen the next time a line is read. The column titles work through the same kind of
 * adapter but live in titles_, and ShowTitles copies them to the headers after each change.
 */
#include "valedit.h"

#include <QHeaderView>
#include <QTableWidget>

#include "published.h"
#include "widgetstrings.h"

namespace {
constexpr int kKey = 0;
constexpr int kValue = 1;
// Set on the key cell of a row given without "=", so the row reads back as
// given while its value stays empty.
constexpr int kNoSeparatorRole = Qt::UserRole + 1;

QString Cell(const QTableWidget& table, int row, int column) {
  const QTableWidgetItem* item = table.item(row, column);
  return item ? item->text() : QString();
}

void SetCell(QTableWidget& table, int row, int column, const QString& text) {
  if (QTableWidgetItem* item = table.item(row, column)) {
    // Writing only a different text avoids needless change signals from the table. A new item, as
    // created below, belongs to the table once it is set.
    if (item->text() != text) item->setText(text);
  } else {
    table.setItem(row, column, new QTableWidgetItem(text));
  }
}

QString Row(const QTableWidget& table, int row) {
  const QString key = Cell(table, row, kKey);
  const QString value = Cell(table, row, kValue);
  const QTableWidgetItem* keyItem = table.item(row, kKey);
  // The mark counts only while the value is empty: a row given as "abc" reads back as "abc", but
  // once "5" is typed as its value it reads "abc=5". A row given as "abc=" has no mark and keeps
  // its separator.
  if (value.isEmpty() && keyItem && keyItem->data(kNoSeparatorRole).toBool()) return key;
  return key + QLatin1Char('=') + value;
}

void SetRow(QTableWidget& table, int row, const QString& line) {
  // The line is split at the first "=" only, so "a=b=c" gives the key "a" and the value "b=c".
  const qsizetype separator = line.indexOf(QLatin1Char('='));
  SetCell(table, row, kKey, separator < 0 ? line : line.left(separator));
  SetCell(table, row, kValue, separator < 0 ? QString() : line.mid(separator + 1));
  // SetCell has just made sure that the key item exists, so it can be used without a test. The
  // mark is written in both cases, to clear one left by an earlier line in the same row.
  table.item(row, kKey)->setData(kNoSeparatorRole, separator < 0);
}

TWidgetLines<QTableWidget> RowLines() {
  return {
      [](const QTableWidget& table) { return table.rowCount(); },
      Row,
      SetRow,
      [](QTableWidget& table, int i, const QString& line) {
        // A new row has no items yet; SetRow creates them.
        table.insertRow(i);
        SetRow(table, i, line);
      },
      [](QTableWidget& table, int i) { table.removeRow(i); },
      [](QTableWidget& table) { table.setRowCount(0); },
  };
}

// Its two columns come once the control's font is set (see the
// constructor): a header measures its sections as soon as they exist.
QTableWidget* NewKeyValueTable() {
  auto* table = new QTableWidget;
  table->verticalHeader()->hide();
  // The last column takes up the width left over, so its width follows that of the control.
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}
}  // namespace

const TClassInfo& TValueListEditor::StaticClass() {
  static const TClassInfo info = ClassDef<TValueListEditor>("TValueListEditor").WithProps({
      Published::Object<TValueListEditor, TStrings>("Strings", &TValueListEditor::Strings,
                                                    &TValueListEditor::SetStrings),
      Published::Object<TValueListEditor, TStrings>("TitleCaptions", &TValueListEditor::TitleCaptions,
                                                    &TValueListEditor::SetTitleCaptions),
  });
  return info;
}

TValueListEditor::TValueListEditor(TComponent* owner) : TWinControl(owner, NewKeyValueTable()) {
  // The columns must exist before the titles are added further down, since ShowTitles goes by the
  // column count.
  Table()->setColumnCount(2);
  strings_ = std::make_unique<TWidgetStringsOf<QTableWidget>>(Table(), RowLines());
  // The titles are a list of their own, shown by the column headers.
  titleCaptions_ = std::make_unique<TWidgetStringsOf<QTableWidget>>(
      Table(), TWidgetLines<QTableWidget>{
                   [this](const QTableWidget&) { return static_cast<int>(titles_.size()); },
                   [this](const QTableWidget&, int i) { return titles_[static_cast<std::size_t>(i)]; },
                   [this](QTableWidget&, int i, const QString& s) {
                     // The index goes straight into titles_ without a range check, here and in the
                     // functions around it, so it must already be valid when it arrives.
                     titles_[static_cast<std::size_t>(i)] = s;
                     ShowTitles();
                   },
                   [this](QTableWidget&, int i, const QString& s) {
                     titles_.insert(titles_.begin() + i, s);
                     ShowTitles();
                   },
                   [this](QTableWidget&, int i) {
                     titles_.erase(titles_.begin() + i);
                     ShowTitles();
                   },
                   [this](QTableWidget&) {
                     titles_.clear();
                     ShowTitles();
                   },
               });
  // Each Add runs the insert function above and so updates the headers: after the first, the
  // second column still has an empty title.
  titleCaptions_->Add("Key");
  titleCaptions_->Add("Value");
  // A virtual call made while the base class is being constructed does not reach this class's
  // override, so the row height is set here.
  ApplyFont();
}

TValueListEditor::~TValueListEditor() = default;

void TValueListEditor::ApplyFont() {
  TWinControl::ApplyFont();
  // Rows as high as a line of text, like the original's grid.
  if (QTableWidget* table = Table()) {
    // A font 15 pixels high gives rows of 21. The vertical header sets the row height even though
    // it is hidden, and its minimum is set to the same value so that it cannot hold the rows
    // taller.
    const int rowHeight = table->fontMetrics().height() + 6;
    table->verticalHeader()->setMinimumSectionSize(rowHeight);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
  }
}

QTableWidget* TValueListEditor::Table() const { return WidgetAs<QTableWidget>(); }

void TValueListEditor::SetStrings(TStrings* strings) { strings_->Assign(strings); }

void TValueListEditor::SetTitleCaptions(TStrings* captions) { titleCaptions_->Assign(captions); }

void TValueListEditor::ShowTitles() {
  QTableWidget* table = Table();
  if (!table) return;
  // Goes by columns, not titles: a column without a title gets an empty one, so nothing old stays
  // after titles are removed, and titles beyond the last column are kept in the list but not
  // shown.
  for (int column = 0; column < table->columnCount(); ++column) {
    const auto index = static_cast<std::size_t>(column);
    const QString title = index < titles_.size() ? titles_[index] : QString();
    if (QTableWidgetItem* header = table->horizontalHeaderItem(column)) {
      if (header->text() != title) header->setText(title);
    } else {
      table->setHorizontalHeaderItem(column, new QTableWidgetItem(title));
    }
  }
}

int TValueListEditor::ColWidths(int column) const {
  QTableWidget* table = Table();
  return table ? table->columnWidth(column) : 0;
}

void TValueListEditor::SetColWidths(int column, int width) {
  if (QTableWidget* table = Table()) table->setColumnWidth(column, width);
}
