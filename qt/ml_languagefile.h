// Applying a language file to a Qt Widgets window, and writing a window's
// texts into one.
//
// A window's section is named after its objectName (its class name when it
// has none). A key is an object's name, ".", and a path: the object is found
// by name under the window (widgets and actions, in tree order, A-Z case
// ignored), and the path names one of its texts: any writable QString
// property by name ("text", "toolTip", "placeholderText", ...), or one entry
// of a list the widget shows ("items[2]" of a combo box or list widget,
// "tabText[i]" and "tabToolTip[i]" of a tab widget, "itemText[i]" of a tool
// box, "headerText[i]" of a tree widget, "horizontalHeaderText[i]" and
// "verticalHeaderText[i]" of a table widget).
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace ml {

struct ApplyOptions {
  // Also give the window the font the file's header names (FontName,
  // FontSize).
  bool changeFont = true;
};

// What one apply did.
struct ApplyReport {
  bool fileRead = false;     // the file exists and was read
  bool sectionFound = false; // it has a section for the window, with entries
  int applied = 0;           // entries whose text was set
  QStringList unmatchedKeys; // keys that named no object or no text
  QStringList duplicateNames;  // objects that another of the same name hides
};

// Gives the window the header's font and the texts of its section. An entry
// with an empty value changes nothing; a key that names nothing changes
// nothing and is listed in the report.
ApplyReport applyLanguageFile(QWidget* window, const QString& path, const ApplyOptions& options = {});

// Which texts the writer writes for each class: "ClassName=path|path", one
// rule a line, class names A-Z case ignored. An object gets the rules of
// its class and of every class it derives from; a window also its
// windowTitle. Indexed lists are named by their stem ("items").
QStringList defaultControlProps();

struct WriteOptions {
  QStringList controlProps = defaultControlProps();
  // The header of a new file; an existing file keeps its own.
  QString title;             // empty: the stand-in title
  QString fontName;          // empty: the window's font family
  int fontSize = 0;          // 0: the window's font size in points
};

struct WriteResult {
  int written = 0;  // entries written
  // Objects left out because no key can hold their names: a name with one
  // of ". / = [ ] |", a control character, blanks at an end or a leading
  // ";" (the key grammar reserves these).
  QStringList skippedNames;
  QString error;    // empty when the file was saved
  bool ok() const { return error.isEmpty(); }
};

// Writes the window's current non-empty texts into its section, under the
// keys applyLanguageFile reads, with the header first when the file is new.
// Every other section and entry of an existing file stays as it is; the file
// is replaced in one step, and left untouched when saving fails. A text
// with a line break is written with escapes, which the file then declares.
// A window whose section name would be another kind of section ("General",
// "Strings", "Context:...", "Obsolete:...") is refused.
WriteResult writeLanguageFile(QWidget* window, const QString& path, const WriteOptions& options = {});

}  // namespace ml
