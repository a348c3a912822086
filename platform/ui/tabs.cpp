/*
 * Provides a bare row of tabs and a notebook with pages, both of which offer their tabs as a
 * string list. In the notebook, edits to that list create, rename or delete page objects, and the
 * tabs follow through the TTabbedPages base. A page index set before there are pages is kept and
 * applied again in Loaded.
 */
#include "tabs.h"

#include <QTabBar>
#include <QTabWidget>

#include "font.h"
#include "published.h"
#include "widgetstrings.h"

// ---- TTabSet ------------------------------------------------------------------

const TClassInfo& TTabSet::StaticClass() {
  static const TClassInfo info = ClassDef<TTabSet>("TTabSet").WithProps({
      Published::Integer<TTabSet>("TabIndex", &TTabSet::TabIndex, &TTabSet::SetTabIndex),
      Published::Object<TTabSet, TStrings>("Tabs", &TTabSet::Tabs, &TTabSet::SetTabs),
  });
  return info;
}

namespace {
QTabBar* NewHangingTabBar() {
  auto* bar = new QTabBar;
  bar->setShape(QTabBar::RoundedSouth);
  // Tabs keep their natural width instead of stretching to fill the bar.
  bar->setExpanding(false);
  return bar;
}
}  // namespace

TTabSet::TTabSet(TComponent* owner) : TWinControl(owner, NewHangingTabBar()) {
  tabs_ = std::make_unique<TWidgetStringsOf<QTabBar>>(TabBar(), TabBarLines());
}

TTabSet::~TTabSet() = default;

QTabBar* TTabSet::TabBar() const { return WidgetAs<QTabBar>(); }

void TTabSet::SetTabs(TStrings* tabs) { tabs_->Assign(tabs); }

int TTabSet::TabIndex() const { return TabBar() ? TabBar()->currentIndex() : -1; }

void TTabSet::SetTabIndex(int index) {
  // No range check is needed, as QTabBar ignores an index it has no tab for.
  if (QTabBar* bar = TabBar()) bar->setCurrentIndex(index);
}

// ---- TTabbedNotebook ------------------------------------------------------------

const TClassInfo& TTabPage::StaticClass() {
  static const TClassInfo info = ClassDef<TTabPage>("TTabPage").WithProps({
      Published::String<TTabPage>("Caption", &TTabPage::Caption, &TTabPage::SetCaption),
  });
  return info;
}

const TClassInfo& TTabbedNotebook::StaticClass() {
  static const TClassInfo info = ClassDef<TTabbedNotebook>("TTabbedNotebook").WithProps({
      Published::Integer<TTabbedNotebook>("PageIndex", &TTabbedNotebook::PageIndex, &TTabbedNotebook::SetPageIndex),
      Published::Object<TTabbedNotebook, TStrings>("Pages", &TTabbedNotebook::Pages, &TTabbedNotebook::SetPages),
      Published::Object<TTabbedNotebook, TFont>("TabFont", &TTabbedNotebook::TabFont, &TTabbedNotebook::SetTabFont),
  });
  return info;
}

// The callbacks go through Page and InsertPage, so the page objects and the tabs change together.
// Clearing deletes from the end, with three pages 2, 1, 0, and its loop ends because a deleted
// page also leaves the tab widget.
TTabbedNotebook::TTabbedNotebook(TComponent* owner)
    : TTabbedPages(owner), tabFont_(std::make_unique<TFont>()) {
  // The lines are the captions of the pages; a new line makes a page.
  pages_ = std::make_unique<TWidgetStringsOf<QTabWidget>>(
      TabWidget(), TWidgetLines<QTabWidget>{
                       [](const QTabWidget& tabs) { return tabs.count(); },
                       [](const QTabWidget& tabs, int i) { return tabs.tabText(i); },
                       [this](QTabWidget&, int i, const QString& s) { Page(i)->SetCaption(s.toStdString()); },
                       [this](QTabWidget&, int i, const QString& s) { InsertPage(i, s.toStdString()); },
                       [this](QTabWidget&, int i) { delete Page(i); },
                       [this](QTabWidget&) {
                         while (PageCount() > 0) delete Page(PageCount() - 1);
                       },
                   });
  // Until a font is given to the tabs they use the notebook's.
  tabFont_->SetOnChange([this] { ApplyTabFont(); });
}

// Once the base destructors have run past TTabbedPages, virtual calls no longer reach its
// RemoveControl, so the pages must go here.
TTabbedNotebook::~TTabbedNotebook() {
  // The pages it owns go while their tabs can still be taken out.
  DestroyComponents();
}

void TTabbedNotebook::InsertPage(int index, const std::string& caption) {
  auto* page = new TTabPage(this);
  // Set before the parent, so the tab is added with its text.
  page->SetCaption(caption);
  page->SetParent(this);
  QTabWidget* tabs = TabWidget();
  // A new tab is added at the end: with three pages and index 1 it starts at 3 and is moved to 1.
  // When appending, at equals index and nothing moves.
  if (const int at = IndexOfPage(page); at != index) tabs->tabBar()->moveTab(at, index);
}

void TTabbedNotebook::SetPages(TStrings* pages) { pages_->Assign(pages); }

int TTabbedNotebook::PageIndex() const { return PageCount() > 0 ? ActivePageIndex() : pageIndex_; }

void TTabbedNotebook::SetPageIndex(int index) {
  // Stored first because the tabs ignore an index out of range. With no pages yet, a value of 2 is
  // still what PageIndex returns, and Loaded then selects the third page.
  pageIndex_ = index;
  SetActivePageIndex(index);
}

void TTabbedNotebook::Loaded() {
  TTabbedPages::Loaded();
  SetActivePageIndex(pageIndex_);
}

void TTabbedNotebook::SetTabFont(TFont* font) {
  // The font object stays the same, so its change handler remains attached.
  if (font && font != tabFont_.get()) tabFont_->Assign(font);
}

void TTabbedNotebook::ApplyTabFont() {
  QTabWidget* tabs = TabWidget();
  if (!tabs) return;
  QTabBar* bar = tabs->tabBar();
  bar->setFont(tabFont_->ToQFont());
  // A font color that gives no QColor leaves the bar's palette as it is.
  if (auto color = ToQColor(tabFont_->Color())) {
    QPalette palette = bar->palette();
    palette.setColor(QPalette::WindowText, *color);
    // Both roles are set because styles may draw tab text with either.
    palette.setColor(QPalette::ButtonText, *color);
    bar->setPalette(palette);
  }
}
