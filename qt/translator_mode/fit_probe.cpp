#include "fit_probe.h"

#include <QSignalBlocker>
#include <QWidget>

#include "pointing.h"
#include "scene_elements.h"
#include "sysutils.h"
#include "widget_fit.h"

namespace ml::translator {

namespace {

// Texts shown only in a tip, a status bar, a title bar or to a screen
// reader, and shortcuts, have no room in the widget to measure.
bool drawnInPlace(const std::string& path) {
  static constexpr const char* kNotDrawn[] = {"tooltip", "statustip", "whatsthis", "accessible", "shortcut",
                                              "windowtitle"};
  // Lowered so that a path with "toolTip" in it matches "tooltip"; the part may stand anywhere in
  // the path.
  const std::string lowered = LowerCase(path);
  for (const char* part : kNotDrawn) {
    if (lowered.find(part) != std::string::npos) return false;
  }
  return true;
}

std::optional<FitMeasure> cutAmong(const std::vector<WidgetFit::Finding>& findings, const ShownText& text) {
  if (!drawnInPlace(text.path)) return std::nullopt;
  // An element of a scene is measured in its own font and width.
  if (const SceneElements* scene = sceneElementsOf(text.object)) {
    return measurable(text) ? scene->cutOf(text, text.shown) : std::nullopt;
  }
  const QWidget* widget = widgetShowing(text.object, text.listIndex);
  if (!widget) return std::nullopt;
  const std::string tabItem = "tab " + IntToStr(text.listIndex);
  for (const WidgetFit::Finding& finding : findings) {
    if (finding.What != WidgetFit::Finding::Problem::Clipped || finding.Widget != widget) continue;
    if (!finding.Item.empty() && finding.Item != tabItem) continue;
    return FitMeasure{finding.Needed, finding.Available};
  }
  return std::nullopt;
}

}  // namespace

bool measurable(const ShownText& text) {
  // A plural's variants and a pattern arg() fills in are no text as shown.
  if (text.number >= 0 || text.filledIn) return false;
  if (const SceneElements* scene = sceneElementsOf(text.object)) return drawnInPlace(text.path) && scene->measurable(text);
  return drawnInPlace(text.path) && widgetShowing(text.object, text.listIndex) != nullptr;
}

std::optional<FitMeasure> measureCut(TextSource& source, const ShownText& text, const QString& candidate) {
  if (!measurable(text)) return std::nullopt;
  if (const SceneElements* scene = sceneElementsOf(text.object)) return scene->cutOf(text, candidate);
  QWidget* window = widgetShowing(text.object, text.listIndex)->window();
  const QSize sizeBefore = window->size();
  const QSignalBlocker quiet(text.object);
  source.show(text, candidate);
  WidgetFit::SettleLayouts();
  const std::optional<FitMeasure> cut = cutAmong(WidgetFit::Report(window), text);
  source.show(text, text.shown);
  WidgetFit::SettleLayouts();
  // A window the candidate made grow goes back to its size.
  if (window->size() != sizeBefore) window->resize(sizeBefore.expandedTo(window->minimumSize()));
  return cut;
}

std::vector<std::optional<FitMeasure>> measureCuts(QWidget* window, const std::vector<ShownText>& texts) {
  // The list judges as the editor does: in the window as laid out for them.
  WidgetFit::SettleLayouts();
  const std::vector<WidgetFit::Finding> findings = window ? WidgetFit::Report(window) : std::vector<WidgetFit::Finding>{};
  std::vector<std::optional<FitMeasure>> cuts;
  cuts.reserve(texts.size());
  for (const ShownText& text : texts) cuts.push_back(cutAmong(findings, text));
  return cuts;
}

}  // namespace ml::translator
