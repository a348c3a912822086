// Qt's TS format: a <context> per section (its <name> the section), a
// <message id="Key"> per key with the key again as <comment> (so messages
// of equal source text stay apart for lrelease), <source> the reference's
// text and <translation> the translation, type="unfinished" while empty.
// Locale goes into the TS element's language attribute, the other header
// keys into <extra-lg-...> elements.
#pragma once

#include <string>
#include <string_view>

#include "catalog.h"

//
// A TS file that lupdate writes holds a program's tr() texts instead: read
// and written as TsMessages::TrTexts, each <context> is a language file's
// [Context:<name>] section and each message a key of it: its <source>,
// with its <comment> (tr()'s disambiguation) after "|"; a plural
// (numerus="yes") message is one key per plural category of the language
// ("source[one]", ...), its <numerusform>s in Qt's order (ts_numerus.h).
enum class TsMessages { LanguageFileEntries, TrTexts };

// TrTexts: only the units of translation-context sections are written.
std::string WriteTs(const Catalog& catalog, TsMessages messages = TsMessages::LanguageFileEntries);

// An "unfinished" translation with text is fuzzy; "vanished" and
// "obsolete" messages are skipped; plural (numerus) messages are refused,
// but as TrTexts. TrTexts takes the plural categories of `locale`, or of
// the file's language when it is empty, and refuses a context no section
// name can hold and an empty source text.
Catalog ReadTs(std::string_view text, const std::string& fileName,
               TsMessages messages = TsMessages::LanguageFileEntries, const std::string& locale = {});
