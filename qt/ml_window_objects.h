// The named objects of one window, found by name as language keys name
// them: the window itself, and every widget and action under it in tree
// order, without descending into other windows (dialogs parented to it have
// sections of their own). Menus and other pop-ups belong to their window.
//
// Where objects share a name (a window composed of forms made apart), each
// is reached by a qualified name, "Ancestor/Name" (language_keys.h): the
// names of its nearest named ancestors, the nearest last before its own,
// as many as tell it from the others; the window counts as an ancestor by
// its section name. "MainWindow/actionDelete" and
// "EntryPanel/actionDelete" are the window's own action and the one of
// the panel placed in it.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string_view>
#include <vector>

class QObject;
class QWidget;

namespace ml::detail {

class WindowObjects {
 public:
  // With keepUnnamed, also notes the program's objects that have no name
  // (the writer tells of those that show text).
  explicit WindowObjects(QWidget* window, bool keepUnnamed = false);

  // Whether the widgets and actions met still have the names they had, the
  // window included, and each widget is still a window of its own or part
  // of this one as it was: a switcher keeps the index between switches, and
  // a rename or a change of window flags sends no event. Objects added,
  // removed or moved are the keeper's to notice (QEvent::ChildAdded,
  // ChildRemoved, ParentChange).
  bool stillCurrent() const;

  struct Named {
    QPointer<QObject> object;
    QString name;
    std::uint32_t hash;  // of the name, A-Z lowered
  };
  // Each name once, the first object of that name, in tree order (the
  // window first).
  const std::vector<Named>& objects() const { return objects_; }
  // The object of that name (UTF-8, A-Z case ignored), plain or qualified;
  // null when none, or when it has been destroyed since. Where the name
  // fits several objects, the first in tree order, and *matches tells how
  // many it fits.
  QObject* find(std::string_view name, int* matches = nullptr) const;
  // The name a key reaches the object by: its own when no other object of
  // the window has it, else the shortest qualified one that only it has;
  // empty when none tells it from the others and a name of the window
  // reaches another first.
  QString keyName(const Named& named) const;
  // The objects that came after an object of the same name and so cannot
  // be reached, in tree order.
  const std::vector<Named>& hidden() const { return hidden_; }
  QStringList duplicateNames() const;
  // The widgets and actions without a name, in tree order, when asked for;
  // parts Qt makes inside its own widgets (a dialog button box's standard
  // buttons, a tool bar's buttons for its actions, a menu's own action, a
  // wizard's header) are left out.
  const std::vector<QPointer<QObject>>& unnamed() const { return unnamed_; }

  // The window's section in a language file: its objectName, or its class
  // name when it has none.
  static QString sectionName(const QWidget* window);
  // A window of its own, not a pop-up or tool window that belongs to
  // another.
  static bool isOwnWindow(const QWidget* widget);

 private:
  void add(QObject* object, const QString& name);
  void collectChildren(QObject* parent, bool keepUnnamed);
  void buildTable();
  // The names of the object's named ancestors, nearest first, the window's
  // section name last.
  QStringList ancestorNames(const QObject* object) const;
  // The objects of the name (the first of it and those it hides), tree order.
  std::vector<const Named*> sharing(const Named& first) const;
  const Named* findFirst(std::string_view name) const;

  std::vector<Named> objects_;
  // An open-addressing table of indexes into objects_ plus one (0: empty):
  // a window of thousands of widgets is indexed on every apply, and this
  // costs no allocation per name.
  std::vector<std::uint32_t> table_;
  std::vector<Named> hidden_;
  std::vector<QPointer<QObject>> unnamed_;
  // Each widget and action met, named or not, with the name it had (the
  // name's own buffer, so that a rename shows without comparing texts), and
  // the windows of their own met and not entered.
  struct Seen {
    QPointer<QObject> object;
    QString name;
    bool ownWindow = false;
  };
  std::vector<Seen> seen_;
  QPointer<QWidget> window_;
};

}  // namespace ml::detail
