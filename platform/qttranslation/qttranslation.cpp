#include "qttranslation.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace QtTranslation {
namespace {

// A locale's translation as loaded from Qt's folder; none when Qt has no
// translation for it (remembered too, so a switch does not look again).
struct LoadedTranslation {
  std::string locale;
  std::unique_ptr<QTranslator> translator;
};

// Switching languages back and forth is common: the last few translations
// stay loaded, so switching back installs one again without reading it.
constexpr std::size_t kKeptTranslations = 4;

struct Translations {
  std::vector<LoadedTranslation> loaded;  // the most recently used first
  QTranslator* installed = nullptr;
  std::string installedLocale;
};

// By catalogue: each is installed and replaced on its own.
Translations& State(const std::string& catalogue) {
  static std::map<std::string, Translations, std::less<>> states;
  return states[catalogue];
}

void Uninstall(Translations& state) {
  if (state.installed && QCoreApplication::instance()) QCoreApplication::removeTranslator(state.installed);
  state.installed = nullptr;
  state.installedLocale.clear();
}

// The locale's translation, loaded now unless it was before; null when
// Qt has none.
QTranslator* Loaded(const std::string& locale, const std::string& catalogue) {
  std::vector<LoadedTranslation>& loaded = State(catalogue).loaded;
  auto found = std::find_if(loaded.begin(), loaded.end(),
                            [&](const LoadedTranslation& entry) { return entry.locale == locale; });
  if (found == loaded.end()) {
    auto translator = std::make_unique<QTranslator>();
    // load() tries "qtbase_de_AT", then "qtbase_de", then "qtbase".
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QString::fromStdString(catalogue + "_" + locale), folder) ||
        translator->isEmpty()) {
      translator.reset();
    }
    loaded.push_back({locale, std::move(translator)});
    found = loaded.end() - 1;
  }
  std::rotate(loaded.begin(), found, found + 1);  // now the most recent
  // Nothing is installed while this runs, so any of them may go.
  if (loaded.size() > kKeptTranslations) loaded.resize(kKeptTranslations);
  return loaded.front().translator.get();
}

}  // namespace

bool Use(const std::string& locale, const std::string& catalogue) {
  Translations& state = State(catalogue);
  if (!locale.empty() && locale == state.installedLocale && state.installed) return true;
  Uninstall(state);
  if (locale.empty() || !QCoreApplication::instance()) return false;
  QTranslator* translator = Loaded(locale, catalogue);
  if (!translator) return false;
  QCoreApplication::installTranslator(translator);
  state.installed = translator;
  state.installedLocale = locale;
  return true;
}

std::string Installed(const std::string& catalogue) { return State(catalogue).installedLocale; }

bool IsQtText(const char* context, const char* source, const char* disambiguation) {
  static const std::unique_ptr<QTranslator> reference = [] {
    auto translator = std::make_unique<QTranslator>();
    const QDir folder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QStringList names = folder.entryList({QStringLiteral("qtbase_*.qm")}, QDir::Files, QDir::Name);
    names.prepend(QStringLiteral("qtbase_de.qm"));
    for (const QString& name : names) {
      if (translator->load(name, folder.path()) && !translator->isEmpty()) return translator;
    }
    return std::unique_ptr<QTranslator>();
  }();
  return reference && !reference->translate(context, source, disambiguation).isNull();
}

}  // namespace QtTranslation
