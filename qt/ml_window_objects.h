// The named objects of one window, found by name as language keys name
// them: the window itself, and every widget and action under it in tree
// order, without descending into other windows (dialogs parented to it have
// sections of their own). Menus and other pop-ups belong to their window.
#pragma once

#include <QPointer>
#include <QStringList>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QObject;
class QWidget;

namespace ml::detail {

class WindowObjects {
 public:
  explicit WindowObjects(QWidget* window);

  struct Named {
    QPointer<QObject> object;
    std::string name;  // UTF-8, as the object has it
  };
  // Each name once, the first object of that name, in tree order (the
  // window first).
  const std::vector<Named>& objects() const { return objects_; }
  // The object of that name (A-Z case ignored); null when none, or when it
  // has been destroyed since.
  QObject* find(std::string_view name);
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
  void add(QObject* object, std::string name);
  void collectChildren(QObject* parent);

  std::vector<Named> objects_;
  std::unordered_map<std::string, std::size_t> byLoweredName_;
  QStringList duplicates_;
  std::string lowered_;  // reused buffer
};

}  // namespace ml::detail
