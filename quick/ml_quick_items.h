// The named objects of one Qt Quick window, found by name as language keys
// name them, and the texts a key's path reaches on them. An object's name
// is its objectName, else its QML id.
//
// Where objects share a name (delegates, two pages each with a "title"
// label), each is reached by a qualified name, "page/title", by the rule of
// the Widgets layer (ml_qualified_names.h): its ancestors are the named
// objects above it in the tree walked here, the window last by its section
// name.
//
// The objects are the window and everything under it in tree order: its
// QObject children (actions, dialogs, menus declared in it), the items of
// its scene and their children, the attached objects of each (ToolTip).
// The parts a Qt Quick Controls style makes inside its controls (a button's
// label, a dialog's button box) come from Qt's own QML files, not the
// program's: they are left out, so a control's text is reached through the
// control.
//
// A path is a writable string property ("text", "title", "placeholderText"),
// an attached object's one ("ToolTip.text"), or one entry of a model given
// as a plain list of strings ("model[2]" of a ComboBox).
#pragma once

#include <QPointer>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ml_text_paths.h"

class QObject;
class QQuickWindow;

namespace ml::quick::detail {

class QuickItems {
 public:
  explicit QuickItems(QQuickWindow* window);

  struct Named {
    QPointer<QObject> object;
    QString name;
    QStringList ancestors;  // the names of its named ancestors, nearest first
    std::string folded;     // the name, A-Z lowered
  };
  // Each name once, the first object of that name (tree order).
  const std::vector<Named>& named() const { return named_; }
  // The objects that came after one of the same name, in tree order.
  const std::vector<Named>& hidden() const { return hidden_; }
  // Objects of the program (not a style's) that have no name.
  const std::vector<QPointer<QObject>>& unnamed() const { return unnamed_; }
  QStringList duplicateNames() const { return duplicates_; }
  // The object of that name (UTF-8, A-Z case ignored), plain or qualified;
  // null when none. Where it fits several, the first in tree order, and
  // *matches tells how many it fits.
  QObject* find(std::string_view name, int* matches = nullptr) const;
  // The name a key reaches the object by: its own when no other object has
  // it, else the shortest qualified one only it has; empty when none tells
  // it from the others and its plain name reaches another first.
  QString keyName(const Named& named) const;

  // The window's section: its objectName, else its root item's, else the
  // base name of the QML file that made it ("Main" for Main.qml).
  static QString sectionName(QQuickWindow* window);

 private:
  void visit(QObject* object, const QStringList& ancestors);
  // The first of the name and those it hides, in tree order.
  std::vector<const Named*> sharing(std::string_view loweredName) const;

  std::vector<Named> named_;
  std::vector<Named> hidden_;
  std::vector<QPointer<QObject>> unnamed_;
  QStringList duplicates_;
  std::unordered_map<std::string, std::size_t> byName_;  // A-Z lowered -> index in named_
  std::unordered_map<const QObject*, bool> seen_;
};

// The texts a key's path reaches on a QML object, as TextTargets: a
// property, an attached object's property, or an entry of a plain-list
// model (an IndexedList of this layer's), read and written by
// ::ml::detail::TextPaths.
class QuickTextPaths {
 public:
  std::optional<::ml::detail::TextTarget> resolve(QObject* object, std::string_view path);

 private:
  ::ml::detail::TextPaths paths_;
};

// The model's strings when it is a plain list of them; nothing otherwise.
std::optional<QStringList> plainListModel(const QObject* object);

}  // namespace ml::quick::detail
