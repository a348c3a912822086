#include "text_rules.h"

#include <algorithm>
#include <cstdlib>

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The length of the UTF-8 sequence that starts with this byte (1 for
// anything else, so that a bad byte is taken alone).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

}  // namespace

std::optional<std::string> AccessKeyOf(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i + 1])), text.size() - i - 1);
    std::string key(text.substr(i + 1, length));
    if (length == 1) key[0] = Fold(key[0]);
    return key;
  }
  return std::nullopt;
}

std::vector<std::string> PlaceholdersOf(std::string_view text) {
  std::vector<std::string> found;
  for (const TextSpan& span : PlaceholderSpans(text)) found.emplace_back(text.substr(span.offset, span.length));
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<TextSpan> PlaceholderSpans(std::string_view text) {
  std::vector<TextSpan> found;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%') {
      std::size_t end = i + 1;
      if (end < text.size() && text[end] == '%') {
        i = end;
        continue;
      }
      // printf's form first (%5.2f), else a numbered one (%1 .. %99); a
      // lone "%" (as in "50 % done") is text. A space after "%" is text
      // too, not the rare space flag.
      while (end < text.size() && std::string_view("-+#0").find(text[end]) != std::string_view::npos) ++end;
      while (end < text.size() && IsDigit(text[end])) ++end;
      if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && IsDigit(text[end])) ++end;
      }
      while (end < text.size() && std::string_view("hlLqjzt").find(text[end]) != std::string_view::npos) ++end;
      if (end < text.size() && std::string_view("diouxXeEfFgGaAcspn").find(text[end]) != std::string_view::npos) {
        ++end;
      } else if (i + 1 < text.size() && IsDigit(text[i + 1])) {
        end = i + 1;
        while (end < text.size() && end < i + 3 && IsDigit(text[end])) ++end;
      } else {
        continue;
      }
      found.push_back({i, end - i});
      i = end - 1;
    } else if (text[i] == '{') {
      std::size_t end = i + 1;
      while (end < text.size() && IsDigit(text[end])) ++end;
      if (end > i + 1 && end < text.size() && text[end] == '}') {
        found.push_back({i, end + 1 - i});
        i = end;
      }
    }
  }
  return found;
}

int EditDistanceUpTo(std::string_view a, std::string_view b, int limit) {
  const int tooFar = limit + 1;
  const auto size = [](std::string_view s) { return static_cast<int>(s.size()); };
  if (std::abs(size(a) - size(b)) > limit) return tooFar;
  // One row of the Levenshtein table at a time, and in it only the cells
  // at most limit away from the diagonal (any other exceeds the limit); a
  // row whose least value passes the limit ends the search.
  // The rows are kept between calls: a file's keys are compared by the
  // thousand.
  thread_local std::vector<int> previous, current;
  previous.assign(b.size() + 2, tooFar);
  current.assign(b.size() + 2, tooFar);
  for (int j = 0; j <= std::min(size(b), limit); ++j) previous[j] = j;
  for (int i = 1; i <= size(a); ++i) {
    const int first = std::max(1, i - limit), last = std::min(size(b), i + limit);
    // The cells just outside the band count as too far.
    current[first - 1] = first == 1 && i <= limit ? i : tooFar;
    current[last + 1] = tooFar;
    current[0] = i <= limit ? i : tooFar;
    int least = current[0];
    for (int j = first; j <= last; ++j) {
      const int substitute = previous[j - 1] + (Fold(a[i - 1]) == Fold(b[j - 1]) ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitute, tooFar});
      least = std::min(least, current[j]);
    }
    if (least > limit) return tooFar;
    previous.swap(current);
  }
  return std::min(previous[b.size()], tooFar);
}
