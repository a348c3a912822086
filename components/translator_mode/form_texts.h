// The components' texts for the translator mode: the keys the language
// file generator's walk writes for a form, reached in the form's Qt widgets.
#pragma once

#include <memory>

#include "translator_mode/shown_text.h"

class TMultiLanguages;

namespace ml::translator {

// The texts of the owner form of the component, which switches it.
std::unique_ptr<TextSource> formTexts(TMultiLanguages& languages);

}  // namespace ml::translator
