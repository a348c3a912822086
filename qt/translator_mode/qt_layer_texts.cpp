#include "qt_layer_texts.h"

#include <QWidget>

#include "LanguageFileRules.h"
#include "ml_languagefile.h"
#include "ml_languageswitcher.h"
#include "ml_window_objects.h"
#include "ml_window_texts.h"

namespace LF = LanguageFile;

namespace ml::translator {

std::vector<ShownText> QtLayerTexts::textsOf(QWidget* window) {
  std::vector<ShownText> texts;
  if (!window) return texts;
  const std::string section = detail::WindowObjects::sectionName(window).toStdString();
  // A window named like another kind of section has no texts of its own.
  if (LF::SectionKindOf(section) != LF::SectionKind::Window) return texts;
  detail::WindowObjects objects(window);
  detail::WindowTextWalk walk(window, defaultControlProps());
  for (const auto& named : objects.objects()) {
    QObject* object = named.object.data();
    const std::string name = named.name.toStdString();
    if (!object || !LF::ObjectNameProblem(name).empty()) continue;
    walk.forEachText(object, [&](const std::string& path, const QString& shown) {
      const std::string key = LF::FormatWindowKey(name, path);
      texts.push_back({section, key, object, listIndexOfKey(key), shown});
    });
  }
  return texts;
}

QString QtLayerTexts::languageFile() const { return switcher_ ? switcher_->languageFile() : QString(); }

void QtLayerTexts::applyAgain() {
  if (switcher_ && !switcher_->languageFile().isEmpty()) switcher_->setLanguageFile(switcher_->languageFile());
}

void QtLayerTexts::show(const ShownText& text, const QString& value) {
  const auto parts = LF::ParseWindowKey(text.key);
  if (!text.object || !parts) return;
  detail::TextPaths paths;
  if (const auto target = paths.resolve(text.object, parts->path)) detail::TextPaths::write(*target, value);
}

}  // namespace ml::translator
