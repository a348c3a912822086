// What the checks look for inside keys. The rules about texts (access
// keys, placeholders, markup) are in the core library: access_keys.h,
// placeholders.h, text_spans.h.
#pragma once

#include <string>
#include <string_view>

// The edit distance of a and b (A-Z case ignored) when it is at most limit;
// limit + 1 otherwise.
int EditDistanceUpTo(std::string_view a, std::string_view b, int limit);
