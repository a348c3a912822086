// XLIFF 1.2: a <group> per section (marked as a context for Qt's tools), a
// <trans-unit> per key with id "Section|Key" and resname the key, <source>
// the reference's text and <target> the translation (absent while
// untranslated; approved="yes" when translated and not fuzzy). The language
// file's header goes into <header> as one <note from="language-file"> per
// key ("Title=Deutsch"), which XLIFF 1.2's strict schema allows; the
// <prop-group name="language-file"> of older exports is read too. A plural
// text is a <group restype="x-gettext-plurals"> with a <trans-unit> per
// variant, keyed as in the language file ("Strings|files[few]"), which the
// reader takes as it takes any unit.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "catalog.h"

std::unique_ptr<CatalogWriter> StartXliff(const Catalog& head, const std::string& originalFile, const TextSink& sink);

// Targets whose state asks for review (needs-review-*) are fuzzy; targets
// in state new or needs-translation count as untranslated.
Catalog ReadXliff(std::string_view text, const std::string& fileName, const UnitSink& unit);
