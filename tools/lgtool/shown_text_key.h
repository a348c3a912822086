// Which entry of a language file a text shown in a window came from: the
// entry of the window's section whose value is the text, preferring one
// whose object (the part of the key before the first ".") is the widget
// showing it or one of its parents.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ini_document.h"

// The key, or "" when no entry of the section holds the text. names: the
// objects that show the text, the nearest first.
std::string KeyOfShownText(const IniDocument& file, std::string_view section, const std::vector<std::string>& names,
                           std::string_view text);
