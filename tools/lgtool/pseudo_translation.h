// "lgtool pseudo": a pseudo-language made from the reference, as the big
// platforms' pseudo-locales do it. Each letter A-Z and a-z becomes an
// accented look-alike, and the text is lengthened and put in brackets, so
// that clipped texts (no closing bracket) and texts that never switch (no
// accents) are seen at a glance. Access keys ("&x"), "&&", placeholders and
// menu separators ("-") stay as they are; empty texts stay empty, since an
// empty text changes nothing.
#pragma once

#include <string>
#include <string_view>

#include "loaded_file.h"

// The pseudo-translation of one text, lengthened by expandPercent.
std::string PseudoText(std::string_view text, int expandPercent);

// Pseudo.lg in the reference's folder.
std::string PseudoFileName(const std::string& referencePath);

// The pseudo-language file for the reference's form sections and [Strings],
// with a header that names it "Pseudo" and a font that has the accented
// letters; texts receives the number of texts in it.
IniDocument PseudoFile(const LoadedFile& reference, int expandPercent, int& texts);
