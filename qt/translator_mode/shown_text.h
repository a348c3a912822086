// What the translator mode knows of a window: each text a key of the
// current language file reaches, the object that shows it, and the library
// that reaches it (TextSource: the Qt layer's windows, the components'
// forms). Each library tells its keys through the same code that applies
// and writes its files. A text that came from tr() is reached by its
// translation-context key ([Context:MainWindow] "&Open..."), through the
// installed ml::Translator's own lookup.
#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QObject;
class QWidget;
class QWindow;

namespace ml::translator {

// Where in a list view a list's entries are drawn: its cells (or rows), its
// column headers, or its row headers.
enum class ListPart { Entry, Header, RowHeader };

struct ShownText {
  std::string section;  // the file's section ("MainWindow", "Context:Dialog")
  std::string key;      // the entry's key in it ("okButton.text")
  QPointer<QObject> object;  // the widget or action that shows it
  int listIndex = -1;   // the entry of a list the object shows (a tab, an item); -1: none
  QString shown;        // as it shows now
  std::string path;     // the text's path on the object ("text", "items[2]")
  ListPart part = ListPart::Entry;  // for a list entry: where the view draws it
  bool entryIsRow = false;  // listIndex counts the view's rows, not its cells
  // A plural text (key without its "[one]"): the number it is shown for;
  // -1: no plural. Its entries are the key's variants, one per category.
  std::int64_t number = -1;
  // Shown with arguments put in (arg()): the key's text is the pattern.
  bool filledIn = false;
};

// One library's way to its texts.
class TextSource {
 public:
  virtual ~TextSource() = default;
  // Every text of the window a key reaches, in the window's order.
  virtual std::vector<ShownText> textsOf(QWidget* window) = 0;
  // The same for a window that is a scene of items (scene_elements.h).
  virtual std::vector<ShownText> textsOfScene(QWindow*) { return {}; }
  // The language file the program shows now; empty while it shows none.
  virtual QString languageFile() const = 0;
  // Applies the current language file again to every window, as a switch.
  virtual void applyAgain() = 0;
  // Puts the text into the object where the key leads, as an apply would.
  virtual void show(const ShownText& text, const QString& value) = 0;
};

// What is pointed at in an object: a list entry (a tab, an item, a cell
// and its row) in that part of the view, or the object itself.
struct ListPlace {
  int listIndex = -1;  // -1: the object itself
  ListPart part = ListPart::Entry;
  int row = -1;        // the cell's row in a view of rows
};

// The texts of the object among the window's: for a list entry, those of
// that entry, in that part (a tree's "items[2]" is not its
// "headerText[2]"), and the object's own; else all of them.
std::vector<ShownText> textsOfObject(const std::vector<ShownText>& texts, const QObject* object,
                                     const ListPlace& place = {});

// The part of a view a Qt list path is drawn in: "headerText[1]" of a tree
// and "horizontalHeaderText[1]" of a table in the header, a table's
// "verticalHeaderText[1]" in the row header, else the entries.
ListPart listPartOfPath(std::string_view path);

// The key as the mode shows it, one for each entry of the file: a window's
// key as it stands (its section is the window's), another section's after
// that section ("[Context:MainWindow] &Open...").
QString keyLabel(const ShownText& text);

// The key of a plural text's variant for that category ("files[one]",
// "%n file(s)[few]"); the key itself for a text that is no plural.
std::string variantKey(const ShownText& text, std::string_view category);

// The list entry a key names: n for a path ending in "[n]", else -1.
int listIndexOfKey(const std::string& key);

}  // namespace ml::translator
