// What the editor offers beside the translation being typed, each a
// keystroke away (Alt+1 ... Alt+9): the translations this text's reference
// text already has elsewhere, in the current file or in a sibling file of
// the same language (Qt Linguist's "guesses"), and the glossary's terms
// that its reference text holds.
//
// The glossary is a language file of terms, named by the program
// (TranslatorMode::setGlossaryFile) or by ML_TRANSLATOR_GLOSSARY: in the
// section named after the language ("[de]", "[zh_CN]", else "[Glossary]"),
// each entry is a term of the source language and its translation
// ("order=Bestellung").
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "shown_text.h"

namespace ml::translator {

struct Suggestion {
  QString text;
  QString from;          // where it comes from: a key, a file, "glossary"
  bool isTerm = false;   // a glossary term: put in where the cursor is
};

// At most nine, the file's own first, then the siblings', then the terms.
std::vector<Suggestion> suggestionsFor(const ShownText& text, const std::string& reference, const QString& currentFile,
                                       const QString& referenceFile, const QString& glossaryFile);

// The glossary named by the environment variable, else the program's.
QString glossaryFileFor(const QString& named);

}  // namespace ml::translator
