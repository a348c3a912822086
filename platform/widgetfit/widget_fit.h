// Whether the texts of a window of Qt widgets fit: which widgets cut their
// text (labels, buttons, check and radio boxes, group captions, tabs,
// header sections, menu bar items, edits' placeholders) and which texts
// hold characters that their font, fallback fonts included, cannot draw
// (those texts and the items and lines of lists, edits and tables).
// Plain Qt: the translator mode, "lgtool check --ui" and the form
// library's report (textfit.h) all measure with it.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QAction;
class QTabWidget;
class QWidget;

namespace WidgetFit {

struct Finding {
  enum class Problem { Clipped, Undrawable };
  Problem What = Problem::Clipped;
  // The widget that shows the text (a tab bar, a header view, the menu
  // bar, a label); for a menu bar item also its action.
  const QWidget* Widget = nullptr;
  const QAction* Action = nullptr;
  // A part of the widget, such as "tab 2" or "section 0"; empty for the
  // widget's own text.
  std::string Item;
  std::string Text;  // as set, access-key marks included
  // Clipped: the width the text needs and the width it gets, in pixels.
  int Needed = 0;
  int Available = 0;
  // Undrawable: the characters no font can draw, as they stand in Text.
  std::string Missing;
};

// Lays out what waits to be laid out, as the event loop would once texts
// changed: a widget is then measured with the room its layout gives its
// text now (a label beside a stretching field widens), not the room its
// text had before. Call it after changing texts, before Report.
void SettleLayouts();

// Every text of the window that does not fit or cannot be drawn, in the
// order of the widgets. Only what is shown is checked: a page that is not
// the current one is not laid out, so show each page in turn to check it.
std::vector<Finding> Report(QWidget* window);

// Report for every page: each page of each tab widget of the window is
// shown in turn (onPage, when given, is called once it is laid out, for a
// picture, say), each finding is kept once, and the pages shown before are
// shown again at the end.
using PageShown = std::function<void(QTabWidget* tabs, int page)>;
std::vector<Finding> ReportEveryPage(QWidget* window, const PageShown& onPage = {});

// One line for a report: "label1: "Some text" is cut: it needs 120 px, has
// 80 px", named by the widget's object name, or by `where` when given.
std::string Describe(const Finding& fit);
std::string Describe(const Finding& fit, const std::string& where);

}  // namespace WidgetFit
