// Whether a shown form's texts fit: which controls cut their text (labels,
// buttons, check and radio boxes, group captions, tabs, header sections,
// status panels, menu bar items, list view columns) and which texts hold
// characters that their font, fallback fonts included, cannot draw (those
// texts and the items and lines of lists, edits and tables). Meant
// for translators trying a language file on a window.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QTabWidget;
class QWidget;
class TComponent;
class TForm;

namespace TextFit {

struct Finding {
  enum class Problem { Clipped, Undrawable };
  Problem What = Problem::Clipped;
  // The control that shows the text (the form when no control of its own
  // does, as for menu bar items); Item names a part of it, such as "tab 2"
  // or "section 0", and is empty for the control's own caption.
  TComponent* Component = nullptr;
  std::string Item;
  std::string Text;  // as set, access-key marks included
  // Clipped: the width the text needs and the width it gets, in pixels.
  int Needed = 0;
  int Available = 0;
  // Undrawable: the characters no font can draw, as they stand in Text.
  std::string Missing;
  // The widget that shows the text (a tab bar, a header view, the menu
  // bar, the control's own widget).
  const QWidget* Widget = nullptr;
};

// Every text of the form that does not fit or cannot be drawn, in the
// order of the widgets. Only what is shown is checked: a page that is not
// the current one is not laid out, so show each page in turn to check it.
std::vector<Finding> Report(TForm* form);

// The same for a window of plain Qt widgets (a Designer form): Component is
// null, Widget tells where the text is.
std::vector<Finding> Report(QWidget* window);

// Report for every page: each page of each tab widget of the window is
// shown in turn (onPage, when given, is called once it is laid out, for a
// picture, say), each finding is kept once, and the pages shown before are
// shown again at the end.
using PageShown = std::function<void(QTabWidget* tabs, int page)>;
std::vector<Finding> ReportEveryPage(TForm* form, const PageShown& onPage = {});
std::vector<Finding> ReportEveryPage(QWidget* window, const PageShown& onPage = {});

// One line for a report: "Label1: "Some text" needs 120 px, has 80 px"
// (the widget's object name when no component shows it).
std::string Describe(const Finding& fit);

}  // namespace TextFit
