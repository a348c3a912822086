// The writer's per-class rules ("QLabel=text", "QTabWidget=tabText|
// tabToolTip"): which paths of an object hold its texts.
#pragma once

#include <QStringList>
#include <string>
#include <unordered_map>
#include <vector>

struct QMetaObject;

namespace ml::detail {

class TextRules {
 public:
  explicit TextRules(const QStringList& lines);
  // The paths of the rules of the class and of each class it derives from,
  // the most derived first, each path once.
  const std::vector<std::string>& pathsFor(const QMetaObject* meta);

 private:
  std::unordered_map<std::string, std::vector<std::string>> byLoweredClass_;
  std::unordered_map<const QMetaObject*, std::vector<std::string>> resolved_;
};

}  // namespace ml::detail
