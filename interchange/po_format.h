// gettext PO files: one entry per unit, msgctxt "Section|Key", msgid the
// source text, msgstr the translation; the language file's header in the PO
// header ("Language:" for Locale, "X-Lg-Title:" and the like for the rest).
// A plural text is a plural entry: msgctxt "Strings|files", msgid and
// msgid_plural the reference's "one" and "other", msgstr[i] its variants
// in gettext's order for the language, with its Plural-Forms header
// (plural_forms.h); a variant the forms do not carry is an entry of its
// own ("Strings|files[many]").
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "catalog.h"

std::unique_ptr<CatalogWriter> StartPo(const Catalog& head, const TextSink& sink);

// Reads a PO file as gettext writes it: strings over several lines, C
// escapes, "#," flags (fuzzy), "#~" obsolete entries (skipped), "#|"
// previous strings and other comments (skipped). The text must be UTF-8.
// A plural entry (msgid_plural, msgstr[i]) is a plural text whose forms
// are the categories plural_forms.h gives its header's Language, with that
// language's Plural-Forms. Malformed lines, and plural entries of a
// language the table lacks or with other Plural-Forms, raise
// InterchangeError with the line. Units without a "Section|Key" context
// are errors too.
Catalog ReadPo(std::string_view text, const std::string& fileName, const UnitSink& unit);
