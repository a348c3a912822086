// Whether texts fit their widgets, measured by the widgets' fit measure
// (widget_fit.h) as they are laid out now.
#pragma once

#include <optional>
#include <vector>

#include "entry_review.h"

class QWidget;

namespace ml::translator {

// True when the text is drawn in a widget shown now, where it has room to
// measure (a tool tip or a shortcut has none).
bool measurable(const ShownText& text);

// Puts the candidate into the widget for the measure (its signals held
// back) and the text it showed back after; nothing when it fits or is not
// measurable.
std::optional<FitMeasure> measureCut(TextSource& source, const ShownText& text, const QString& candidate);

// The texts of the window as they are shown now: for each, its cut when it
// does not fit.
std::vector<std::optional<FitMeasure>> measureCuts(QWidget* window, const std::vector<ShownText>& texts);

}  // namespace ml::translator
