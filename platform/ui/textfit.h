// Whether a shown form's texts fit, by component: the measure of the
// form's Qt widgets (widget_fit.h), each finding told with the control or
// menu item that shows the text. Meant for translators trying a language
// file on a window.
#pragma once

#include <string>
#include <vector>

#include "widget_fit.h"

class TComponent;
class TForm;

namespace TextFit {

struct Finding : WidgetFit::Finding {
  using Problem = WidgetFit::Finding::Problem;
  // The control that shows the text, or the menu item of a menu bar item;
  // the form when no control of its own does.
  TComponent* Component = nullptr;
};

// Every text of the form that does not fit or cannot be drawn, in the
// order of the widgets (WidgetFit::Report).
std::vector<Finding> Report(TForm* form);

// Report for every page of the form (WidgetFit::ReportEveryPage).
using PageShown = WidgetFit::PageShown;
std::vector<Finding> ReportEveryPage(TForm* form, const PageShown& onPage = {});

// One line for a report: "Label1: "Some text" is cut: it needs 120 px, has
// 80 px" (the widget's object name when no component shows it).
std::string Describe(const Finding& fit);

}  // namespace TextFit
