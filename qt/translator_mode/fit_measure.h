// Whether a text fits where it is drawn, in pixels.
#pragma once

namespace ml::translator {

// Pixels a text needs and its widget (or scene item) gives it.
struct FitMeasure {
  int needed = 0;
  int available = 0;
};

}  // namespace ml::translator
