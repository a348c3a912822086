// A text in double quotes, as the findings of lgtool's checks name a key
// or a value.
#pragma once

#include <string>
#include <string_view>

inline std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
