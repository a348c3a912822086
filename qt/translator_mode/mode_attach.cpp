/*
 * Thin entry points that hide the mode's class from callers, who hold it as a plain QObject.
 */
#include "mode_attach.h"

#include <QWidget>  // translator_mode.h holds a QPointer<QWidget>

#include "qt_layer_texts.h"
#include "translator_mode.h"

namespace ml::translator {

bool modeAskedForByEnvironment() { return TranslatorMode::askedForByEnvironment(); }

bool modeCanRun() { return TranslatorMode::canRun(); }

QObject* startMode(std::unique_ptr<TextSource> source, QObject* parent) {
  // The source was taken by value, so it is destroyed here when the mode cannot run.
  if (!TranslatorMode::canRun()) return nullptr;
  return new TranslatorMode(std::move(source), parent);
}

void followLanguage(QObject* mode) {
  // A null or unrelated object fails the cast and is ignored.
  if (auto* translatorMode = qobject_cast<TranslatorMode*>(mode)) translatorMode->languageChanged();
}

std::unique_ptr<TextSource> qtLayerTexts(LanguageSwitcher* switcher) {
  return std::make_unique<QtLayerTexts>(switcher);
}

}  // namespace ml::translator
