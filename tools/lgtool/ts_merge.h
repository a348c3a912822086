// "lgtool merge-ts": a language file made, or brought up to date, from the
// tr() texts Qt's lupdate lists in a TS file (ts_format.h, TrTexts), so
// that lupdate -> lgtool -> translators -> program needs no lrelease.
//
// As "lgtool update" does with a reference (language_update.h): a source
// text new in the TS is added to its [Context:<context>] section, empty; a
// key the TS no longer has (a message gone, or marked vanished or
// obsolete) moves to [Obsolete:Context:<context>], and back when it
// returns; a context gone altogether goes there whole; every translation,
// comment and other section stays. Then the TS's own translations are
// taken where it has one: a finished one (what a translator confirmed in
// Qt Linguist) replaces the file's text, an unfinished one only with
// includeFuzzy; an empty one leaves the file's text. A text by id ([Ids])
// new to a file in the program's source language (the TS's
// sourcelanguage, English when it names none) gets the text the program
// gives it (lupdate's //% text): without one the program shows the id.
#pragma once

#include <string>

#include "catalog.h"
#include "ini_document.h"
#include "language_update.h"

struct TsMergeCounts {
  UpdateCounts update;  // kept, added, obsoleted (retired), restored
  int translated = 0;   // texts taken from the TS's translations
  bool operator==(const TsMergeCounts&) const = default;
};

struct MergedText {
  std::string bytes;
  TsMergeCounts counts;
};

// The file's new text: the file as it is, or, for a new one, the header
// of NewFileHeader.
MergedText MergeTsText(const IniDocument& file, const Catalog& tr, bool includeFuzzy);

// A new file's title, the menu's name of its language: the language's own
// name, and the region's when the locale names one ("português (Brasil)",
// "English (United States)", "中文 (中国)"); the locale itself for one Qt
// does not know, "English" for none.
std::string DefaultTitle(const std::string& locale);

// The header a new file starts with: the language's title and locale, an
// empty FontName (the windows keep their font's family) and
// FontCharset=DEFAULT_CHARSET.
std::string NewFileHeader(const std::string& locale);
