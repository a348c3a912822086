// The named objects of one window, found by name as language keys name
// them: the window itself, and every widget and action under it in tree
// order, without descending into other windows (dialogs parented to it have
// sections of their own). Menus and other pop-ups belong to their window.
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

  struct Named {
    QPointer<QObject> object;
    QString name;
    std::uint32_t hash;  // of the name, A-Z lowered
  };
  // Each name once, the first object of that name, in tree order (the
  // window first).
  const std::vector<Named>& objects() const { return objects_; }
  // The object of that name (UTF-8, A-Z case ignored); null when none, or
  // when it has been destroyed since.
  QObject* find(std::string_view name) const;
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

  std::vector<Named> objects_;
  // An open-addressing table of indexes into objects_ plus one (0: empty):
  // a window of thousands of widgets is indexed on every apply, and this
  // costs no allocation per name.
  std::vector<std::uint32_t> table_;
  std::vector<Named> hidden_;
  std::vector<QPointer<QObject>> unnamed_;
};

}  // namespace ml::detail
