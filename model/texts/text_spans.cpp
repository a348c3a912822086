/*
 * Merges the results of the separate finders into one list without overlaps. The finders know
 * nothing of each other, so the order of the passes decides who wins a contested byte, and a final
 * sort restores text order.
 */
#include "text_spans.h"

#include <algorithm>

#include "access_keys.h"
#include "markup_spans.h"
#include "placeholders.h"

namespace UiText {

std::vector<TextSpan> FindTextSpans(std::string_view text) {
  std::vector<TextSpan> spans;
  // Each kind is added only where no earlier kind lies.
  std::vector<bool> taken(text.size(), false);
  // Drops a span whole if even one of its bytes is taken; it is never shortened to fit.
  const auto add = [&](std::size_t offset, std::size_t length, TextSpan::Kind kind) {
    if (std::find(taken.begin() + static_cast<std::ptrdiff_t>(offset),
                  taken.begin() + static_cast<std::ptrdiff_t>(offset + length), true) !=
        taken.begin() + static_cast<std::ptrdiff_t>(offset + length)) {
      return;
    }
    std::fill_n(taken.begin() + static_cast<std::ptrdiff_t>(offset), length, true);
    spans.push_back({offset, length, kind});
  };
  for (const MarkupSpan& markup : FindMarkup(text)) add(markup.offset, markup.length, TextSpan::Kind::Markup);
  for (const Placeholder& placeholder : FindPlaceholders(text)) {
    add(placeholder.offset, placeholder.length, TextSpan::Kind::Placeholder);
  }
  for (std::size_t at = text.find("&&"); at != std::string_view::npos; at = text.find("&&", at + 2)) {
    add(at, 2, TextSpan::Kind::Ampersand);
  }
  for (const AccessKeyMark& mark : FindAccessKeys(text)) add(mark.offset, mark.length, TextSpan::Kind::AccessKey);
  // Spans were appended by kind: "%1 &File <b>" yields offsets 9, 0, 3 before sorting.
  std::sort(spans.begin(), spans.end(), [](const TextSpan& a, const TextSpan& b) { return a.offset < b.offset; });
  return spans;
}

}  // namespace UiText
