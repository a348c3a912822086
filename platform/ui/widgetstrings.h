// String lists whose lines live in a widget (the items of a combo box, the
// tabs of a tab bar, the lines of a memo...): every call goes to the widget,
// so what the list holds is what the user sees, typed changes included.
#pragma once

#include <functional>
#include <string>

#include <QPointer>
#include <QString>

#include "stringlist.h"

// Index checks and the skip of unchanged lines, shared by every widget kind.
// Once Qt has deleted the widget the list is empty and ignores changes.
class TWidgetStrings : public TStrings {
  ORVO_CLASS(TWidgetStrings, TStrings)
 public:
  int Count() const override { return LineCount(); }
  std::string Get(int index) const override;
  // Replacing a line with its own text does nothing (no repaint).
  void Put(int index, const std::string& s) override;
  // index may be Count() (append).
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;

 protected:
  virtual int LineCount() const = 0;
  virtual QString Line(int index) const = 0;
  virtual void ReplaceLine(int index, const QString& s) = 0;
  virtual void InsertLine(int index, const QString& s) = 0;
  virtual void DeleteLine(int index) = 0;
  virtual void ClearLines() = 0;
};

// How one kind of widget holds its lines; each function gets a live widget
// and an index already checked.
template <class W>
struct TWidgetLines {
  std::function<int(const W&)> count;
  std::function<QString(const W&, int)> get;
  std::function<void(W&, int, const QString&)> put;
  std::function<void(W&, int, const QString&)> insert;
  std::function<void(W&, int)> remove;
  std::function<void(W&)> clear;
};

template <class W>
class TWidgetStringsOf final : public TWidgetStrings {
 public:
  TWidgetStringsOf(W* widget, TWidgetLines<W> lines) : widget_(widget), lines_(std::move(lines)) {}

 protected:
  int LineCount() const override { return widget_ ? lines_.count(*widget_) : 0; }
  QString Line(int index) const override { return widget_ ? lines_.get(*widget_, index) : QString(); }
  void ReplaceLine(int index, const QString& s) override {
    if (widget_) lines_.put(*widget_, index, s);
  }
  void InsertLine(int index, const QString& s) override {
    if (widget_) lines_.insert(*widget_, index, s);
  }
  void DeleteLine(int index) override {
    if (widget_) lines_.remove(*widget_, index);
  }
  void ClearLines() override {
    if (widget_) lines_.clear(*widget_);
  }

 private:
  QPointer<W> widget_;
  TWidgetLines<W> lines_;
};

class QListWidget;
class QTabBar;
class QTextDocument;

// Line tables shared by several controls.
TWidgetLines<QListWidget> ListWidgetLines(bool checkable);
TWidgetLines<QTabBar> TabBarLines();
// The lines of a text document as a memo shows them: a line break ends a
// line, so a text ending in one has no empty last line, and an empty text
// has no lines at all.
TWidgetLines<QTextDocument> DocumentLines();
