#include "text_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// One segment of a property path: Name or Name[index].
std::string SegmentProblem(std::string_view segment) {
  if (segment.empty()) return "an empty property name";
  const auto open = segment.find('[');
  const std::string_view name = segment.substr(0, open);
  if (name.empty()) return "an index without a property name";
  if (!std::all_of(name.begin(), name.end(), IsNameChar)) return "\"" + std::string(name) + "\" is no property name";
  if (open == std::string_view::npos) {
    return segment.find(']') == std::string_view::npos ? "" : "\"]\" without \"[\"";
  }
  const std::string_view index = segment.substr(open + 1);
  const auto close = index.find(']');
  if (close == std::string_view::npos) return "an index without \"]\"";
  if (close + 1 != index.size()) return "text after the index \"[" + std::string(index.substr(0, close + 1)) + "\"";
  const std::string_view digits = index.substr(0, close);
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit) || digits.size() > 9) {
    return "the index \"[" + std::string(digits) + "]\" is no plain number from 0";
  }
  return "";
}
}  // namespace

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

std::string KeyPathProblem(std::string_view key) {
  const auto dot = key.find('.');
  if (dot == std::string_view::npos) return "no \".\" between component and property";
  const std::string_view component = key.substr(0, dot);
  if (component.empty()) return "an empty component name";
  if (!std::all_of(component.begin(), component.end(), IsNameChar)) {
    return "\"" + std::string(component) + "\" is no component name";
  }
  std::string_view rest = key.substr(dot + 1);
  for (;;) {
    const auto next = rest.find('.');
    const std::string problem = SegmentProblem(rest.substr(0, next));
    if (!problem.empty()) return problem;
    if (next == std::string_view::npos) return "";
    rest.remove_prefix(next + 1);
  }
}
