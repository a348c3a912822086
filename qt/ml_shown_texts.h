// The texts a window shows a user, by kind of widget: one row of a table
// per kind (a widget's title and tips, a button's text, a combo box's
// items, an item view's model and headers, a status bar's message, an
// action's texts, ...), each reading a text and setting another in its
// place. A switch walks it to put the new language's answers where old
// ones show.
//
// A widget or action whose dynamic property "mlKeepTexts" is true is left
// as it is, with all that lies under it.
#pragma once

#include <QSet>
#include <QString>
#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace ml::detail {

// Which of an object's texts: a name ("text", "toolTip", "items"), with
// the entry of a list, or the row and column of a model's cell (-1: none).
struct TextPlace {
  const char* name;
  int row = -1;
  int column = -1;
  QString toString() const;
};

// Given a text shown and what shows it (the owner, and which of its texts
// it is), the text to show in its place; nothing to leave it.
using ReplaceText = std::function<std::optional<QString>(QObject* owner, const TextPlace& place, const QString& shown)>;

// One walk over the program's windows.
struct ShownTextsWalk {
  // Item models hold data too: at most this many cells a walk.
  static constexpr int kMaxCells = 200000;
  int cellsRead = 0;
  int cellsNotRead = 0;  // past kMaxCells
  QSet<const QObject*> modelsSeen;  // a model shown by several views is walked once
};

// Every text of the window and of its widgets and actions, not descending
// into other windows; what a replacement deletes is not visited.
void replaceShownTexts(QWidget* window, const ReplaceText& replace, ShownTextsWalk& walk);

// The dynamic property that keeps a widget's or action's texts.
inline constexpr const char* kKeepTextsProperty = "mlKeepTexts";

}  // namespace ml::detail
