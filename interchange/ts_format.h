// Qt's TS format: a <context> per section (its <name> the section), a
// <message id="Key"> per key with the key again as <comment> (so messages
// of equal source text stay apart for lrelease), <source> the reference's
// text and <translation> the translation, type="unfinished" while empty.
// Locale goes into the TS element's language attribute, the other header
// keys into <extra-lg-...> elements.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "catalog.h"

std::unique_ptr<CatalogWriter> StartTs(const Catalog& head, const TextSink& sink);

// An "unfinished" translation with text is fuzzy; "vanished" and
// "obsolete" messages are skipped; plural (numerus) messages are refused.
Catalog ReadTs(std::string_view text, const std::string& fileName, const UnitSink& unit);
