/*
 * Turns "Class=path|path" lines into a map keyed by the lowered class name, then answers for a
 * meta-object by climbing its superclass chain and merging the rules it meets. The merged list is
 * cached per meta-object.
 */
#include "ml_text_rules.h"

#include <QMetaObject>

#include "ml_text_paths.h"
#include "sysutils.h"

namespace ml::detail {

TextRules::TextRules(const QStringList& lines) {
  std::string lowered;
  for (const QString& line : lines) {
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // Drops a line without '=' (-1) as well as one that starts with it (0) and so names no class.
    if (equals <= 0) continue;
    foldAscii(line.left(equals).trimmed().toStdString(), lowered);
    // As in a list of name=value lines, the first rule of a class counts.
    auto [slot, isNew] = byLoweredClass_.try_emplace(lowered);
    if (!isNew) continue;
    for (const QString& path : line.mid(equals + 1).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
      slot->second.push_back(path.trimmed().toStdString());
    }
  }
}

const std::vector<std::string>& TextRules::pathsFor(const QMetaObject* meta) {
  auto [slot, isNew] = resolved_.try_emplace(meta);
  if (!isNew) return slot->second;
  std::vector<std::string>& paths = slot->second;
  std::string lowered;
  for (const QMetaObject* m = meta; m; m = m->superClass()) {
    foldAscii(m->className(), lowered);
    const auto rule = byLoweredClass_.find(lowered);
    if (rule == byLoweredClass_.end()) continue;
    // With QLabel=text and QWidget=toolTip|text, a QLabel gets text, then toolTip; the second text
    // is dropped.
    for (const std::string& path : rule->second) {
      bool seen = false;
      for (const std::string& had : paths) seen = seen || SameText(had, path);
      if (!seen) paths.push_back(path);
    }
  }
  return paths;
}

}  // namespace ml::detail
