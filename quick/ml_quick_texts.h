// The texts the writer's rules name on a Qt Quick object, read as they show
// now: the one walk the writer and the translator mode share.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <string>

#include "LanguageFileRules.h"
#include "ml_quick_items.h"
#include "ml_text_rules.h"
#include "sysutils.h"

namespace ml::quick::detail {

class QuickTextWalk {
 public:
  explicit QuickTextWalk(const QStringList& rules) : rules_(rules) {}

  // Calls visit(path, text) for each non-empty text the rules name on the
  // object: a plain-list model entry by entry ("model[2]").
  template <class Visit>
  void forEachText(QObject* object, const Visit& visit) {
    for (const std::string& textPath : rules_.pathsFor(object->metaObject())) {
      if (SameText(textPath, "model")) {
        const std::optional<QStringList> model = plainListModel(object);
        for (qsizetype i = 0; model && i < model->size(); ++i) {
          if (!model->at(i).isEmpty()) visit(LanguageFile::FormatListEntry("model", static_cast<int>(i)), model->at(i));
        }
        continue;
      }
      if (const auto target = paths_.resolve(object, textPath)) {
        const QString text = ::ml::detail::TextPaths::read(*target);
        if (!text.isEmpty()) visit(textPath, text);
      }
    }
  }

 private:
  ::ml::detail::TextRules rules_;
  QuickTextPaths paths_;
};

}  // namespace ml::quick::detail
