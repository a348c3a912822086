// The texts a Qt object shows, reached by a path after its name in a
// language key: a writable string property by its name ("text", "toolTip",
// "placeholderText", any custom widget's QString property; a QKeySequence
// property such as "shortcut" in its portable text form), or one entry of
// a list the widget shows, "stem[i]" ("items[2]", "tabText[0]").
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "language_keys.h"

class QObject;
struct QMetaObject;

namespace ml::detail {

struct DirectText;  // a common property whose setter is called directly

// A list of texts an object shows, entry by entry: one row of the table of
// indexed lists ("items" of a combo box), or a list of another layer's own
// (a QML model of plain strings).
struct IndexedList {
  const QMetaObject* widgetClass;
  const char* stem;
  int (*count)(QObject*);
  QString (*get)(QObject*, int);
  void (*set)(QObject*, int, const QString&);
  // Whether entry i shows a text Qt makes by itself; null: never.
  bool (*derived)(QObject*, int) = nullptr;
};

// One text a path names on an object.
struct TextTarget {
  QObject* object = nullptr;
  const IndexedList* list = nullptr;   // null: a property
  const DirectText* direct = nullptr;  // the property's own accessors, when known
  int property = -1;                   // the property's index in the object's meta-object
  int index = -1;                      // the list entry
};

class TextPaths {
 public:
  // What the path names on the object; nothing when it names no text: an
  // unknown name, an index out of range or not a number, a property that is
  // not a writable string.
  std::optional<TextTarget> resolve(QObject* object, std::string_view path);

  static QString read(const TextTarget& target);
  static void write(const TextTarget& target, const QString& text);

  // Calls visit(path, text) for every non-empty text one path name reaches
  // on the object: the list's entries ("items[0]", "items[1]", ...) for an
  // indexed list, else the property. Texts Qt makes by itself are left out,
  // so they keep following their source: an action's tool tip and icon
  // text made from its text, a button's shortcut from its access key, a
  // window title from its file path or holding "[*]", a wizard's button
  // texts it was not given, an empty text edit's HTML frame.
  template <class Visit>
  void forEachText(QObject* object, const std::string& pathName, Visit&& visit);

 private:
  const IndexedList* findList(const QObject* object, std::string_view stem) const;
  struct Property {
    int index = -1;
    const DirectText* direct = nullptr;
  };
  Property findProperty(const QObject* object, std::string_view name);
  bool isDerivedText(QObject* object, std::string_view pathName, const QString& text) const;
  int listCount(const IndexedList* list, QObject* object) const;
  static bool isDerivedEntry(const IndexedList* list, QObject* object, int index);

  // Writable string properties of each class met so far, by name with A-Z
  // lowered: a window of thousands of labels asks for "text" thousands of
  // times.
  std::unordered_map<const QMetaObject*, std::unordered_map<std::string, Property>> properties_;
  std::string lowered_;  // reused buffer
  // The last lookup: a window's entries mostly ask the same class for the
  // same name one after the other.
  const QMetaObject* lastClass_ = nullptr;
  std::string lastName_;
  Property lastProperty_;
};

template <class Visit>
void TextPaths::forEachText(QObject* object, const std::string& pathName, Visit&& visit) {
  if (const IndexedList* list = findList(object, pathName)) {
    const int count = listCount(list, object);
    for (int i = 0; i < count; ++i) {
      const QString text = read(TextTarget{object, list, nullptr, -1, i});
      if (!text.isEmpty() && !isDerivedEntry(list, object, i)) visit(LanguageFile::FormatListEntry(pathName, i), text);
    }
    return;
  }
  if (auto target = resolve(object, pathName)) {
    const QString text = read(*target);
    if (!text.isEmpty() && !isDerivedText(object, pathName, text)) visit(pathName, text);
  }
}

// Lowers A-Z only, as names compare in language files.
void foldAscii(std::string_view text, std::string& out);

}  // namespace ml::detail
