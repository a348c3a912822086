/*
 * Puts a string list interface over lines held in a widget. TWidgetStrings checks the index and
 * converts between std::string and QString, then calls line hooks that TWidgetStringsOf forwards
 * to a table of functions; the tables for list widgets, tab bars and text documents are built
 * here. No line is cached, so each count or text is asked of the widget again.
 */
#include "widgetstrings.h"

#include <QListWidget>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "published.h"

const TClassInfo& TWidgetStrings::StaticClass() {
  static const TClassInfo info = ClassDef<TWidgetStrings>("TWidgetStrings");
  return info;
}

std::string TWidgetStrings::Get(int index) const {
  CheckIndex(index, Count());
  return Line(index).toStdString();
}

void TWidgetStrings::Put(int index, const std::string& s) {
  CheckIndex(index, Count());
  const QString value = QString::fromStdString(s);
  if (Line(index) != value) ReplaceLine(index, value);
}

void TWidgetStrings::Insert(int index, const std::string& s) {
  // The upper bound is inclusive: with 3 lines, index 3 appends and index 4 is an error.
  if (index < 0 || index > Count()) IndexError(index);
  InsertLine(index, QString::fromStdString(s));
}

void TWidgetStrings::Delete(int index) {
  CheckIndex(index, Count());
  DeleteLine(index);
}

void TWidgetStrings::Clear() {
  if (Count() > 0) ClearLines();
}

// ---- Shared line tables -------------------------------------------------------

TWidgetLines<QListWidget> ListWidgetLines(bool checkable) {
  return {
      [](const QListWidget& w) { return w.count(); },
      [](const QListWidget& w, int i) { return w.item(i)->text(); },
      [](QListWidget& w, int i, const QString& s) { w.item(i)->setText(s); },
      [checkable](QListWidget& w, int i, const QString& s) {
        auto* item = new QListWidgetItem(s);
        // The flag alone shows no check box; an item gets one once it has a check state, so both
        // are set before it goes into the list.
        if (checkable) {
          item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
          item->setCheckState(Qt::Unchecked);
        }
        w.insertItem(i, item);
      },
      [](QListWidget& w, int i) { delete w.takeItem(i); },
      [](QListWidget& w) { w.clear(); },
  };
}

TWidgetLines<QTabBar> TabBarLines() {
  return {
      [](const QTabBar& bar) { return bar.count(); },
      [](const QTabBar& bar, int i) { return bar.tabText(i); },
      [](QTabBar& bar, int i, const QString& s) { bar.setTabText(i, s); },
      [](QTabBar& bar, int i, const QString& s) { bar.insertTab(i, s); },
      [](QTabBar& bar, int i) { bar.removeTab(i); },
      [](QTabBar& bar) {
        while (bar.count() > 0) bar.removeTab(bar.count() - 1);
      },
  };
}

namespace {
int DocumentLineCount(const QTextDocument& doc) {
  if (doc.isEmpty()) return 0;
  const int blocks = doc.blockCount();
  // A break at the end opens one more, empty block, which is not a line: "a\nb" has 2 blocks and 2
  // lines, "a\nb\n" has 3 blocks and still 2 lines.
  return doc.lastBlock().text().isEmpty() ? blocks - 1 : blocks;
}
}  // namespace

TWidgetLines<QTextDocument> DocumentLines() {
  return {
      DocumentLineCount,
      [](const QTextDocument& doc, int i) { return doc.findBlockByNumber(i).text(); },
      [](QTextDocument& doc, int i, const QString& s) {
        QTextCursor cursor(doc.findBlockByNumber(i));
        // Selects the block's text but not the break after it, so insertText replaces this line
        // and the next one stays separate.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(s);
      },
      [](QTextDocument& doc, int i, const QString& s) {
        // Before an existing line (the empty one after a final line break
        // included) the text goes in with its own break; after a last line
        // without a break, a break goes in first.
        if (const QTextBlock block = doc.findBlockByNumber(i); block.isValid()) {
          QTextCursor(block).insertText(s + QLatin1Char('\n'));
        } else {
          QTextCursor cursor(&doc);
          cursor.movePosition(QTextCursor::End);
          cursor.insertText(QLatin1Char('\n') + s);
        }
      },
      [](QTextDocument& doc, int i) {
        const QTextBlock block = doc.findBlockByNumber(i);
        QTextCursor cursor(block);
        if (const QTextBlock next = block.next(); next.isValid()) {
          cursor.setPosition(next.position(), QTextCursor::KeepAnchor);
        } else {
          cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        }
        cursor.removeSelectedText();
      },
      [](QTextDocument& doc) {
        QTextCursor cursor(&doc);
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
      },
  };
}
