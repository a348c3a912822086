// Without the window, whether a text fits can only be guessed from its
// length: a translation far wider than its source (in columns, where a CJK
// character takes two) may be cut, one far narrower may have lost words.
// The bounds are wide, as pofilter's long and short are, so the guess
// rarely cries wolf; the measure in the real widget (fit) replaces it.
#include "access_keys.h"
#include "check_parts.h"
#include "utf8_characters.h"

namespace TextChecks::detail {

namespace {
// Longer: more than twice the source's width and ten columns more.
constexpr std::size_t kLongFactor = 2, kLongSlack = 10;
// Shorter: under a fifth of a source of ten columns or more.
constexpr std::size_t kShortDivisor = 5, kShortFrom = 10;
}  // namespace

void CheckLength(const Pair& pair, Report& report) {
  if (!pair.options.guessLength || pair.pseudo) return;
  const std::size_t source = UiText::DisplayWidth(UiText::WithoutAccessKeys(TrimBlanks(pair.source)));
  const std::size_t translation = UiText::DisplayWidth(UiText::WithoutAccessKeys(TrimBlanks(pair.translation)));
  if (source == 0 || translation == 0) return;
  if (translation > kLongFactor * source + kLongSlack) {
    report.Add(CheckId::Length, "much longer than the reference (" + std::to_string(translation) + " columns, the reference " +
                             std::to_string(source) + "): it may not fit; --form or --ui measures it");
  } else if (source >= kShortFrom && translation * kShortDivisor < source) {
    report.Add(CheckId::Length, "much shorter than the reference (" + std::to_string(translation) +
                             " columns, the reference " + std::to_string(source) + "): words may be missing");
  }
}

}  // namespace TextChecks::detail
