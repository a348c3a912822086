// Which plural category each <numerusform> of a Qt TS message stands for.
// Qt's tools give a language as many numerus forms as its rules tell whole
// numbers apart, in an order of their own; for most languages those are the
// categories CLDR gives whole numbers, in CLDR's order (German: one,
// other; Polish: one, few, many; Arabic: all six). Qt orders Latvian's
// otherwise (one, other, zero). Where Qt tells numbers apart other than
// CLDR does (Hebrew, Hungarian, Turkish, Persian, Welsh, Irish, ...) the
// number of forms differs, and no form is matched to a category.
#pragma once

#include <string_view>
#include <vector>

#include "plural_categories.h"

// The categories in the order of the language's numerus forms.
std::vector<LanguageFile::PluralCategory> TsNumerusCategories(std::string_view locale);
