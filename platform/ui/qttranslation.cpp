/*
 * Keeps at most one Qt translation installed, held with its locale in a single static record. Use
 * takes the old one out before it loads the next. A failed load therefore leaves none installed,
 * and Installed then returns an empty string.
 */
#include "qttranslation.h"

#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace QtTranslation {
namespace {

struct InstalledTranslation {
  std::unique_ptr<QTranslator> translator;
  std::string locale;
};

InstalledTranslation& Current() {
  static InstalledTranslation current;
  return current;
}

void Remove() {
  InstalledTranslation& current = Current();
  // Qt holds only a pointer to the translator, so it is taken out before it is destroyed.
  if (current.translator && QCoreApplication::instance()) {
    QCoreApplication::removeTranslator(current.translator.get());
  }
  current.translator.reset();
  current.locale.clear();
}

}  // namespace

bool Use(const std::string& locale) {
  InstalledTranslation& current = Current();
  if (!locale.empty() && locale == current.locale && current.translator) return true;
  Remove();
  if (locale.empty() || !QCoreApplication::instance()) return false;
  auto translator = std::make_unique<QTranslator>();
  // load() tries "qtbase_de_AT", then "qtbase_de", then "qtbase".
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!translator->load(QStringLiteral("qtbase_") + QString::fromStdString(locale), folder) ||
      translator->isEmpty()) {
    return false;
  }
  QCoreApplication::installTranslator(translator.get());
  current.translator = std::move(translator);
  // The requested name is kept even when load() fell back to a shorter one, so asking for "de_AT"
  // again returns early.
  current.locale = locale;
  return true;
}

std::string Installed() { return Current().locale; }

}  // namespace QtTranslation
