// The gettext format flags a text's placeholders call for ("c-format",
// "qt-format", ...), which tell msgfmt -c and translation platforms which
// placeholder grammar to check a translation by (placeholders.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

// In a fixed order; none for a text without a sound placeholder. A plural
// text whose only Qt placeholders are tr()'s count (%n, %Ln) is
// "qt-plural-format".
std::vector<std::string> FormatFlagsOf(std::string_view source, bool plural);
