/*
 * Measures the texts of a form's widgets and names the component behind each finding. Both report
 * functions pass the raw findings through ByComponent, which looks widgets and menu actions up in
 * maps built for that call. The component pointers are not owned, so they must not be used once
 * the form's components are gone.
 */
#include "textfit.h"

#include <map>

#include <QAction>
#include <QWidget>

#include "controls.h"
#include "forms.h"
#include "menus.h"

namespace TextFit {

namespace {

// The form's findings, each with the component that shows its text: a
// control for its widget or the nearest widget above it, the menu item of
// a menu bar item, else the form.
std::vector<Finding> ByComponent(std::vector<WidgetFit::Finding> found, TForm* form) {
  std::map<const QWidget*, TComponent*> controls;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    if (auto* control = dynamic_cast<TControl*>(form->Components(i)); control && control->Widget()) {
      controls[control->Widget()] = control;
    }
  }
  std::map<const QAction*, TComponent*> menuItems;
  if (TMainMenu* menu = form->Menu()) {
    // Only the top level is mapped, since findings carry an action only for items of a menu bar.
    for (int i = 0; i < menu->Items()->Count(); ++i) menuItems[menu->Items()->Items(i)->Action()] = menu->Items()->Items(i);
  }
  const auto ownerOf = [&](const WidgetFit::Finding& fit) -> TComponent* {
    if (fit.Action) {
      const auto item = menuItems.find(fit.Action);
      return item == menuItems.end() ? form : item->second;
    }
    // The tab bar inside a QTabWidget has no entry of its own, so the climb reaches the control
    // that has the QTabWidget.
    for (const QWidget* w = fit.Widget; w; w = w->parentWidget()) {
      if (auto it = controls.find(w); it != controls.end()) return it->second;
    }
    return form;
  };
  std::vector<Finding> findings;
  findings.reserve(found.size());
  for (WidgetFit::Finding& fit : found) {
    TComponent* owner = ownerOf(fit);
    findings.push_back({std::move(fit), owner});
  }
  return findings;
}

}  // namespace

std::vector<Finding> Report(TForm* form) {
  if (!form || !form->Widget()) return {};
  return ByComponent(WidgetFit::Report(form->Widget()), form);
}

std::vector<Finding> ReportEveryPage(TForm* form, const PageShown& onPage) {
  if (!form || !form->Widget()) return {};
  return ByComponent(WidgetFit::ReportEveryPage(form->Widget(), onPage), form);
}

std::string Describe(const Finding& fit) {
  // Findings from ByComponent have a component; one filled in elsewhere may not.
  if (!fit.Component) return WidgetFit::Describe(fit);
  return WidgetFit::Describe(fit, fit.Component->Name());
}

}  // namespace TextFit
