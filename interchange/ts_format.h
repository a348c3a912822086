// Qt's TS format: a <context> per section (its <name> the section), a
// <message id="Key"> per key with the key again as <comment> (so messages
// of equal source text stay apart for lrelease), <source> the reference's
// text and <translation> the translation, type="unfinished" while empty.
// Locale goes into the TS element's language attribute, the other header
// keys into <extra-lg-...> elements. A plural text is a numerus message:
// its variants as numerusforms in Qt's order for the language
// (plural_forms.h), the reference's "other" in <extra-po-msgid_plural>; a
// variant Qt's forms do not carry is a message of its own
// ("Strings|files[many]").
#pragma once

#include <string>
#include <string_view>

#include "catalog.h"

// A TS file that lupdate writes holds a program's tr() texts instead: read
// and written as TsMessages::TrTexts, each <context> is a language file's
// [Context:<name>] section and each message a key of it: its <source>,
// with its <comment> (tr()'s disambiguation) after "|"; a plural
// (numerus="yes") message is one key per plural category of the language
// ("source[one]", ...), its <numerusform>s in Qt's order (plural_forms.h).
enum class TsMessages { LanguageFileEntries, TrTexts };

// TrTexts: only the units of translation-context sections are written.
std::string WriteTs(const Catalog& catalog, TsMessages messages = TsMessages::LanguageFileEntries);

// An "unfinished" translation with text is fuzzy; "vanished" and
// "obsolete" messages are skipped. A numerus message is a plural text whose
// numerusforms are the categories Qt numbers so for the TS language; one
// of a language the table lacks, or with another number of forms, raises
// InterchangeError.
//
// TrTexts takes the plural categories of `locale`, or of the file's
// language when it is empty; it refuses a context no section name can
// hold, an empty source text, and translated numerus forms it cannot
// match to categories.
Catalog ReadTs(std::string_view text, const std::string& fileName,
               TsMessages messages = TsMessages::LanguageFileEntries, const std::string& locale = {});
