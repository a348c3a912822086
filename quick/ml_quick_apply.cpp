#include "ml_quick_apply.h"

#include <QFont>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include "LanguageFileRules.h"
#include "inifiles.h"
#include "ml_quick_items.h"
#include "ml_window_apply.h"
#include "plural_rules.h"

namespace LF = LanguageFile;

namespace ml::quick::detail {

namespace {

// An ApplicationWindow has a font its controls inherit; a plain Window
// has none, and its texts keep theirs.
void applyFont(QQuickWindow* window, const TIniFile& file) {
  const QVariant current = window->property("font");
  if (current.metaType() != QMetaType::fromType<QFont>()) return;
  QFont font = current.value<QFont>();
  if (::ml::detail::takeHeaderFont(font, file)) window->setProperty("font", font);
}

}  // namespace

void mirrorWindow(QQuickWindow* window, bool rightToLeft) {
  QQuickItem* root = window->contentItem();
  // The attached type is named through the imports of the QML that made
  // the window (or its root item): both import QtQuick.
  QQmlContext* context = qmlContext(window);
  if (!context && !root->childItems().isEmpty()) context = qmlContext(root->childItems().first());
  if (!context) return;
  QQmlProperty enabled(root, QStringLiteral("LayoutMirroring.enabled"), context);
  QQmlProperty inherit(root, QStringLiteral("LayoutMirroring.childrenInherit"), context);
  if (enabled.isValid() && enabled.read().toBool() != rightToLeft) enabled.write(rightToLeft);
  if (inherit.isValid() && !inherit.read().toBool()) inherit.write(true);
}

ApplyReport applyToQuickWindow(QQuickWindow* window, const TIniFile& file, const ApplyOptions& options,
                               ::ml::detail::KeptTexts* kept) {
  ApplyReport report;
  report.fileRead = true;
  if (!window) return report;
  mirrorWindow(window, LF::IsRightToLeft(LF::LocaleOfFile(file)));
  if (options.changeFont) applyFont(window, file);
  const std::string section = QuickItems::sectionName(window).toStdString();
  if (kept) kept->beginApply();
  if (!file.SectionExists(section)) {
    // A file without the window's section lacks every key of it.
    if (kept) kept->restoreOthers();
    return report;
  }
  report.sectionFound = true;

  // A text set may run the program's handlers, and one may destroy the
  // window: every object is looked up through a guard.
  const QPointer<QQuickWindow> alive(window);
  const QuickItems items(window);
  report.duplicateNames = items.duplicateNames();
  QuickTextPaths paths;
  const bool escapes = LF::UsesEscapes(file);
  file.VisitSectionValues(section, [&](std::string_view key, std::string_view value) {
    if (!alive) return;
    const auto parts = LF::ParseWindowKey(key);
    int matches = 0;
    QObject* object = parts ? items.find(parts->name, &matches) : nullptr;
    if (matches > 1) report.ambiguousKeys.append(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
    const std::optional<::ml::detail::TextTarget> target = object ? paths.resolve(object, parts->path) : std::nullopt;
    if (!target) {
      report.unmatchedKeys.append(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
      return;
    }
    if (value.empty()) return;  // an empty text never blanks what is shown
    const std::optional<std::string> text = LF::TextOfValue(value, escapes);
    if (!text) return;
    const QString shown = QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()));
    if (kept) kept->keep(*target);
    const QPointer<QObject> written(target->object);  // a handler the text runs may destroy it
    // The same text is not set again: a property whose value does not
    // change stays as it is (a qsTr() binding too).
    if (::ml::detail::TextPaths::read(*target) != shown) ::ml::detail::TextPaths::write(*target, shown);
    if (kept && written) kept->wrote(*target);
    ++report.applied;
  });
  if (kept && alive) kept->restoreOthers();
  return report;
}

}  // namespace ml::quick::detail
