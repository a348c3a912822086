// The source text of a translation unit, the one rule every reader of a
// unit's source follows (checks, statistics, exports, the translator
// mode): a tr() text's source is its key (lupdate's source text, which the
// key carries, with escapes read), whatever a reference holds there — a
// file in the source language made by merge-ts leaves those values empty.
// Any other unit's source is its reference's text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace LanguageFile {

// Nothing when a tr() key cannot be read (the key check names it), or
// when a unit of another kind has no reference text.
std::optional<std::string> UnitSourceText(std::string_view section, std::string_view key,
                                          std::optional<std::string_view> referenceText);

}  // namespace LanguageFile
