#include "text_rules.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "sysutils.h"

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
      const int substitute = previous[j - 1] + (FoldAscii(a[i - 1]) == FoldAscii(b[j - 1]) ? 0 : 1);
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitute, tooFar});
      least = std::min(least, current[j]);
    }
    if (least > limit) return tooFar;
    previous.swap(current);
  }
  return std::min(previous[b.size()], tooFar);
}
