// Applying a language file to a Qt Widgets window, and writing a window's
// texts into one.
//
// A window's section is named after its objectName (its class name when it
// has none). A key is an object's name, ".", and a path: the object is found
// by name under the window (widgets and actions, in tree order, A-Z case
// ignored; where objects share a name, by a qualified name
// "Ancestor/Name", the names of its nearest named ancestors before its
// own, the window's among them), and the path names one of its texts: any writable QString
// property by name ("text", "toolTip", "placeholderText", ...), a
// QKeySequence property ("shortcut") in its portable text form
// ("Ctrl+Shift+S"), or one entry of a list the widget shows:
//   combo box            items[i]
//   list widget          items[i], itemToolTip[i], itemStatusTip[i], itemWhatsThis[i]
//   tab widget           tabText[i], tabToolTip[i], tabWhatsThis[i]
//   tool box             itemText[i], itemToolTip[i]
//   tree widget          headerText[c], headerToolTip[c], headerStatusTip[c],
//                        headerWhatsThis[c]; items[i], itemToolTip[i],
//                        itemStatusTip[i], itemWhatsThis[i] with i = item *
//                        columns + column, items numbered as drawn with every
//                        branch open
//   table widget         horizontalHeaderText[c], verticalHeaderText[r] and
//                        their ToolTip, StatusTip and WhatsThis; items[i],
//                        itemToolTip[i], ... with i = row * columns + column
//   wizard               buttonText[b], b a QWizard::WizardButton
#pragma once

#include <QList>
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
  // Names the window's objects share: a plain key of such a name reaches
  // the first in tree order only; a qualified one ("Panel/name") each.
  QStringList duplicateNames;
  // Keys of the file that named more than one object (the text went to the
  // first in tree order): what stays ambiguous.
  QStringList ambiguousKeys;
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
  // The header of a new file, which names the language of the window's
  // texts; an existing file keeps its own.
  QString locale;            // the header's Locale ("de", "zh_CN"); empty: "en"
  QString title;             // empty: the language's own name ("Deutsch", "简体中文"; "English" without a locale)
  QString fontName;          // empty: the window's font family
  int fontSize = 0;          // 0: the window's font size in points
};

// An object that shows text the writer could not give a key.
struct SkippedObject {
  enum class Reason {
    NoName,         // it has no objectName
    // Other objects of the window have its name (A-Z case ignored), and no
    // qualified name tells it from them: their nearest named ancestors
    // have the same names as its own.
    DuplicateName,
    // Its name holds what the key grammar reserves: one of ". / = [ ] |", a
    // control character, blanks at an end or a leading ";".
    NameNoKeyCanHold,
  };
  Reason reason;
  QString name;       // its objectName; empty when it has none
  QString className;  // its class, as Qt names it
  QString text;       // the first text it shows, to know it by
};

struct WriteResult {
  int written = 0;                // entries written
  QList<SkippedObject> skipped;   // in the window's tree order, duplicates first
  QString error;                  // empty when the file was saved
  bool ok() const { return error.isEmpty(); }
};

// Writes the window's current non-empty texts into its section, under the
// keys applyLanguageFile reads (a name other objects share qualified by as
// few of its nearest named ancestors as tell it apart), and lists the
// objects that show texts no key reaches. A new file starts with a header of the window's language
// (Title, Locale, FontName, FontCharset=DEFAULT_CHARSET, FontSize) and has
// no other section than the window's. Texts Qt makes by itself are not
// written (an action's tool tip made from its text, a window title made
// from its file path or holding "[*]", a button's shortcut from its access
// key), so they keep following their source.
// Every other section and entry of an existing file stays as it is; the file
// is replaced in one step, and left untouched when saving fails. A text
// with a line break is written with escapes, which the file then declares.
// A window whose section name would be another kind of section ("General",
// "Strings", "Context:...", "Obsolete:...") is refused.
WriteResult writeLanguageFile(QWidget* window, const QString& path, const WriteOptions& options = {});

}  // namespace ml
