/*
 * Keeps the tabs of a QTabWidget in step with a control's child pages. Pages join and leave
 * through InsertControl and RemoveControl, and a new caption travels from the page through its
 * parent to the tab. The QTabWidget alone holds the tab order, so index lookups go through
 * widgets, not the control list.
 */
#include "tabpages.h"

#include <QTabWidget>

#include "published.h"
#include "sysutils.h"

// ---- TCustomPage ----------------------------------------------------------------

const TClassInfo& TCustomPage::StaticClass() {
  static const TClassInfo info = ClassDef<TCustomPage>("TCustomPage");
  return info;
}

TCustomPage::TCustomPage(TComponent* owner) : TWinControl(owner) {}

TTabbedPages* TCustomPage::TabbedParent() const { return dynamic_cast<TTabbedPages*>(Parent()); }

void TCustomPage::TextChanged() {
  // A page without a tabbed parent has no tab to update; InsertControl reads its caption when it
  // joins one.
  if (TTabbedPages* pages = TabbedParent()) pages->PageCaptionChanged(this);
}

// ---- TTabbedPages ---------------------------------------------------------------

const TClassInfo& TTabbedPages::StaticClass() {
  static const TClassInfo info = ClassDef<TTabbedPages>("TTabbedPages");
  return info;
}

TTabbedPages::TTabbedPages(TComponent* owner) : TWinControl(owner, new QTabWidget) {}

QTabWidget* TTabbedPages::TabWidget() const { return WidgetAs<QTabWidget>(); }

int TTabbedPages::PageCount() const {
  QTabWidget* tabs = TabWidget();
  return tabs ? tabs->count() : 0;
}

// Tabs can be moved, so their order may differ from that of Controls and the page is matched by
// its widget. A bad index or a missing tab widget leaves shown null, which skips the loop and ends
// in the throw.
TCustomPage* TTabbedPages::Page(int index) const {
  QTabWidget* tabs = TabWidget();
  QWidget* shown = tabs && index >= 0 && index < tabs->count() ? tabs->widget(index) : nullptr;
  for (int i = 0; shown && i < ControlCount(); ++i) {
    // The cast relies on InsertControl adding tabs for TCustomPage children only.
    if (Controls(i)->Widget() == shown) return static_cast<TCustomPage*>(Controls(i));
  }
  throw EListError("List index out of bounds (" + IntToStr(index) + ")");
}

int TTabbedPages::IndexOfPage(const TCustomPage* page) const {
  QTabWidget* tabs = TabWidget();
  return tabs && page && page->Widget() ? tabs->indexOf(page->Widget()) : -1;
}

int TTabbedPages::ActivePageIndex() const {
  QTabWidget* tabs = TabWidget();
  return tabs ? tabs->currentIndex() : -1;
}

void TTabbedPages::SetActivePageIndex(int index) {
  if (QTabWidget* tabs = TabWidget(); tabs && index >= 0 && index < tabs->count()) tabs->setCurrentIndex(index);
}

void TTabbedPages::InsertControl(TControl* control) {
  TWinControl::InsertControl(control);
  auto* page = dynamic_cast<TCustomPage*>(control);
  QTabWidget* tabs = TabWidget();
  if (page && tabs && page->Widget()) tabs->addTab(page->Widget(), QString::fromStdString(page->Caption()));
}

void TTabbedPages::RemoveControl(TControl* control) {
  if (auto* page = dynamic_cast<TCustomPage*>(control)) {
    // removeTab takes the page out of the tabs without deleting its widget.
    if (const int index = IndexOfPage(page); index >= 0) TabWidget()->removeTab(index);
  }
  TWinControl::RemoveControl(control);
}

void TTabbedPages::PageCaptionChanged(const TCustomPage* page) {
  const int index = IndexOfPage(page);
  if (index < 0) return;
  const QString caption = QString::fromStdString(page->Caption());
  if (TabWidget()->tabText(index) != caption) TabWidget()->setTabText(index, caption);
}
