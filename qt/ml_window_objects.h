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
  explicit WindowObjects(QWidget* window);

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
  // The names of objects that came after an object of the same name and so
  // cannot be reached.
  const QStringList& duplicateNames() const { return duplicates_; }

  // The window's section in a language file: its objectName, or its class
  // name when it has none.
  static QString sectionName(const QWidget* window);
  // A window of its own, not a pop-up or tool window that belongs to
  // another.
  static bool isOwnWindow(const QWidget* widget);

 private:
  void add(QObject* object, const QString& name);
  void collectChildren(QObject* parent);
  void buildTable();

  std::vector<Named> objects_;
  // An open-addressing table of indexes into objects_ plus one (0: empty):
  // a window of thousands of widgets is indexed on every apply, and this
  // costs no allocation per name.
  std::vector<std::uint32_t> table_;
  QStringList duplicates_;
};

}  // namespace ml::detail
