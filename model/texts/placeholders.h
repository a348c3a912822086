// The placeholders of UI texts, in the forms programs fill them in:
//
//   printf        %s  %5.2f  %-10ld  %*d  %.*f  %1$s  %2$*1$d  %m  ("%%" is "%")
//   Object Pascal %s  %d  %0:s  %1:-10d  (Format; the index is 0-based)
//   Qt            %1 .. %99  %L1 (in the locale's digits)  %n %Ln (tr's count)
//                 %v (a progress bar's value; "%very" is text)
//   brace         {0}  {0:N2}  {0,5}  {1,-8:X}  ("{{" and "}}" are braces)
//
// A "%" before a blank, the end or a character no directive starts with is
// text ("50 % done", "100%"). A directive that starts but does not end as
// one ("%1$", "%.2 ", "{0:N2") is returned with the reason it is none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace UiText {

enum class PlaceholderStyle : std::uint8_t { Printf, Pascal, Qt, Brace };

struct Placeholder {
  std::size_t offset = 0, length = 0;
  PlaceholderStyle style = PlaceholderStyle::Printf;
  // The argument number written in it: 2 for %2$s, 0 for %0:s, 10 for %10,
  // 0 for {0}; -1 when it names none (printf's %s takes the next one).
  int number = -1;
  // printf and Object Pascal: the length modifier and the conversion as
  // written ("d", "ld", "s", "m"); Qt: "n" for %n, "Ln" for %Ln, "v" for
  // %v, "L" for %L1, "" for %1;
  // brace: the format after ":" ("N2").
  std::string conversion;
  // printf: a width or precision taken from the arguments ("*", "*2$"):
  // 0 when none, -1 for the next argument, else the number written.
  int widthArgument = 0, precisionArgument = 0;
  // Why the directive is malformed; empty when it is a sound one.
  std::string problem;

  std::string_view In(std::string_view text) const { return text.substr(offset, length); }
};

// The placeholders of the text, in text order.
std::vector<Placeholder> FindPlaceholders(std::string_view text);

}  // namespace UiText
