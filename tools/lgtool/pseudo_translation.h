// "lgtool pseudo": a pseudo-language made from the reference, as the big
// platforms' pseudo-locales do it. Each letter A-Z and a-z becomes an
// accented look-alike, and the text is lengthened and put in brackets, so
// that clipped texts (no closing bracket) and texts that never switch (no
// accents) are seen at a glance. Access keys ("&x"), "&&", placeholders
// ("%s", "%1$s", "%1", "%L1", "%n", "%v of %m", "{0}", "{0:N2}"), markup (tags, entities,
// a rich text's style sheet) and menu separators ("-") stay as they are:
// the brackets go inside a rich text's leading and trailing tags, so it
// stays rich. Empty texts stay empty, since an empty text changes nothing,
// and so do shortcuts ("actionSave.shortcut=Ctrl+S"), which must stay keys
// a keyboard gives.
#pragma once

#include <string>
#include <string_view>

#include "loaded_file.h"

// The pseudo-translation of one text, lengthened by expandPercent.
std::string PseudoText(std::string_view text, int expandPercent);

// Pseudo.lg in the reference's folder.
std::string PseudoFileName(const std::string& referencePath);

// The pseudo-language file for the reference's form sections and [Strings],
// with a header that names it "Pseudo", gives a font that has the accented
// letters and the pseudo-locale en_XA; texts receives the number of texts
// in it.
IniDocument PseudoFile(const LoadedFile& reference, int expandPercent, int& texts);
// The same written into target in one step. Returns the number of texts
// written; raises EIniFileException when target cannot be written.
int WritePseudoFile(const LoadedFile& reference, const std::string& target, int expandPercent);
