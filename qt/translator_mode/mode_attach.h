// How a library puts the translator mode over its windows, the one way in:
// it gives the mode its way to the texts (a TextSource, shown_text.h) and
// keeps the mode it gets; deleting the mode ends it. The language switcher
// and the language component know the mode through this header and
// shown_text.h alone.
#pragma once

#include <memory>

#include "shown_text.h"

class QObject;

namespace ml {
class LanguageSwitcher;
}

namespace ml::translator {

// True when the environment asks for the mode (ML_TRANSLATOR_MODE=1) and
// the program can show it.
bool modeAskedForByEnvironment();
// True when the program has the widgets the mode needs (a QApplication).
bool modeCanRun();

// Starts the mode over the source's texts, a child of parent when one is
// given; null when the program cannot show it.
QObject* startMode(std::unique_ptr<TextSource> source, QObject* parent = nullptr);
// The program switched files: the mode (as startMode gave it) follows.
void followLanguage(QObject* mode);

// The Qt layer's texts: the keys the switcher reaches in plain Qt windows
// and their tr() texts (qt_layer_texts.h).
std::unique_ptr<TextSource> qtLayerTexts(LanguageSwitcher* switcher);

}  // namespace ml::translator
