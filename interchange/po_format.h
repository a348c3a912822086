// gettext PO files: one entry per unit, msgctxt "Section|Key", msgid the
// source text, msgstr the translation; the language file's header in the PO
// header ("Language:" for Locale, "X-Lg-Title:" and the like for the rest).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "catalog.h"

std::unique_ptr<CatalogWriter> StartPo(const Catalog& head, const TextSink& sink);

// Reads a PO file as gettext writes it: strings over several lines, C
// escapes, "#," flags (fuzzy), "#~" obsolete entries (skipped), "#|"
// previous strings and other comments (skipped). The text must be UTF-8.
// Plural entries and malformed lines raise InterchangeError with the line.
// Units without a "Section|Key" context are errors too.
Catalog ReadPo(std::string_view text, const std::string& fileName, const UnitSink& unit);
