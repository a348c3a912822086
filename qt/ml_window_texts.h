// The texts of one window that keys reach, as the writer writes them: for
// each object, the window's title (the window itself) and the paths its
// class's rules name. The writer and the translator mode walk the same way.
#pragma once

#include <QStringList>
#include <string>

#include "ml_text_paths.h"
#include "ml_text_rules.h"
#include "sysutils.h"

class QWidget;

namespace ml::detail {

class WindowTextWalk {
 public:
  WindowTextWalk(QWidget* window, const QStringList& controlProps) : window_(window), rules_(controlProps) {}

  // Calls visit(path, text) for each non-empty text the rules name on the
  // object (see TextPaths::forEachText).
  template <class Visit>
  void forEachText(QObject* object, Visit&& visit) {
    if (object == static_cast<QObject*>(window_)) paths_.forEachText(object, "windowTitle", visit);
    for (const std::string& textPath : rules_.pathsFor(object->metaObject())) {
      if (object == static_cast<QObject*>(window_) && SameText(textPath, "windowTitle")) continue;
      paths_.forEachText(object, textPath, visit);
    }
  }

  TextPaths& paths() { return paths_; }

 private:
  QWidget* window_;
  TextRules rules_;
  TextPaths paths_;
};

}  // namespace ml::detail
