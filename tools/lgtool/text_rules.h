// What the checks look for inside keys and texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The access key a text marks with "&" (the character after the first "&"
// that is not part of "&&"), A-Z folded to lower case; nothing when none.
std::optional<std::string> AccessKeyOf(std::string_view text);

// The placeholders a text holds, sorted: printf's (%s, %d, %5.2f), the
// numbered ones of Qt and Delphi (%1..%99) and .NET's ({0}, {1}, ...).
// "%%" is a percent sign, no placeholder.
std::vector<std::string> PlaceholdersOf(std::string_view text);

// Where each placeholder PlaceholdersOf finds lies: offset and length, in
// text order.
struct TextSpan {
  std::size_t offset = 0, length = 0;
};
std::vector<TextSpan> PlaceholderSpans(std::string_view text);

// The edit distance of a and b (A-Z case ignored) when it is at most limit;
// limit + 1 otherwise.
int EditDistanceUpTo(std::string_view a, std::string_view b, int limit);
