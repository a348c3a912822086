/*
 * Builds paged, tabbed and rich text controls on Qt widgets that hold the state: the selected tab,
 * the lines and the read-only flag are asked of the widget each time. The tab control is put
 * together from a tab bar and a frame, which PlaceParts lays out again after a change of bounds or
 * font. Tabs and Lines are string lists working on the widget's own content, created once in the
 * constructors.
 */
#include "comctrls.h"

#include <QFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include "published.h"
#include "widgetstrings.h"

// ---- TPageControl, TTabSheet --------------------------------------------------------

const TClassInfo& TPageControl::StaticClass() {
  static const TClassInfo info = ClassDef<TPageControl>("TPageControl").WithProps({
      Published::Object<TPageControl, TTabSheet>("ActivePage", &TPageControl::ActivePage,
                                                 &TPageControl::SetActivePage),
  });
  return info;
}

const TClassInfo& TTabSheet::StaticClass() {
  static const TClassInfo info = ClassDef<TTabSheet>("TTabSheet").WithProps({
      Published::String<TTabSheet>("Caption", &TTabSheet::Caption, &TTabSheet::SetCaption),
  });
  return info;
}

TTabSheet* TPageControl::ActivePage() const {
  const int index = ActivePageIndex();
  // The cast gives null for a page that is no TTabSheet, just as when no page is active.
  return index < 0 ? nullptr : dynamic_cast<TTabSheet*>(Page(index));
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (const int index = IndexOfPage(page); index >= 0) SetActivePageIndex(index);
}

// ---- TTabControl ----------------------------------------------------------------------

const TClassInfo& TTabControl::StaticClass() {
  static const TClassInfo info = ClassDef<TTabControl>("TTabControl").WithProps({
      Published::Integer<TTabControl>("TabIndex", &TTabControl::TabIndex, &TTabControl::SetTabIndex),
      Published::Object<TTabControl, TStrings>("Tabs", &TTabControl::Tabs, &TTabControl::SetTabs),
  });
  return info;
}

TTabControl::TTabControl(TComponent* owner) : TWinControl(owner) {
  // The frame first, so the controls placed later lie in front of it.
  frame_ = new QFrame(Widget());
  frame_->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
  tabBar_ = new QTabBar(Widget());
  // The frame draws the edge below the tabs, so the bar's own base line is turned off.
  tabBar_->setDrawBase(false);
  tabs_ = std::make_unique<TWidgetStringsOf<QTabBar>>(tabBar_.data(), TabBarLines());
  PlaceParts();
}

TTabControl::~TTabControl() = default;

QTabBar* TTabControl::TabBar() const { return tabBar_.data(); }

// The lines go into the list the control already has, so a pointer got from Tabs() stays valid.
void TTabControl::SetTabs(TStrings* tabs) { tabs_->Assign(tabs); }

int TTabControl::TabIndex() const { return tabBar_ ? tabBar_->currentIndex() : -1; }

void TTabControl::SetTabIndex(int index) {
  // Qt ignores an index without a tab, so -1 does not clear the selection.
  if (tabBar_) tabBar_->setCurrentIndex(index);
}

QRect TTabControl::ClientRect() const {
  // Leaves 2 pixels for the frame's border on each side: a frame at (0, 24) sized 200 x 76 gives
  // an area at (2, 26) sized 196 x 72.
  return frame_ ? frame_->geometry().adjusted(2, 2, -2, -2) : TWinControl::ClientRect();
}

void TTabControl::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  PlaceParts();
}

void TTabControl::BoundsChangedByWidget() {
  // Must come before the base call, which realigns the child controls inside ClientRect, and that
  // is read from the frame's geometry.
  PlaceParts();
  TWinControl::BoundsChangedByWidget();
}

void TTabControl::ApplyFont() {
  TWinControl::ApplyFont();
  // The tab bar's height follows its font, so the frame's top edge may have to move.
  PlaceParts();
}

void TTabControl::PlaceParts() {
  if (!tabBar_ || !frame_) return;
  const int tabHeight = tabBar_->sizeHint().height();
  tabBar_->setGeometry(0, 0, Width(), tabHeight);
  // The frame gets what the tabs leave: with tabs 24 high, a height of 100 leaves 76, and a height
  // of 20 leaves 0 rather than -4.
  frame_->setGeometry(0, tabHeight, Width(), std::max(Height() - tabHeight, 0));
}

// ---- TRichEdit --------------------------------------------------------------------------

const TClassInfo& TRichEdit::StaticClass() {
  static const TClassInfo info = ClassDef<TRichEdit>("TRichEdit").WithProps({
      Published::Object<TRichEdit, TStrings>("Lines", &TRichEdit::Lines, &TRichEdit::SetLines),
      Published::Boolean<TRichEdit>("ReadOnly", &TRichEdit::ReadOnly, &TRichEdit::SetReadOnly),
  });
  return info;
}

TRichEdit::TRichEdit(TComponent* owner) : TWinControl(owner, new QTextEdit) {
  // Lines work on the edit's document, not on the edit, so the widget must exist first; the base
  // constructor has taken it by now.
  lines_ = std::make_unique<TWidgetStringsOf<QTextDocument>>(WidgetAs<QTextEdit>()->document(), DocumentLines());
}

TRichEdit::~TRichEdit() = default;

void TRichEdit::SetLines(TStrings* lines) { lines_->Assign(lines); }

bool TRichEdit::ReadOnly() const {
  auto* edit = WidgetAs<QTextEdit>();
  return edit && edit->isReadOnly();
}

void TRichEdit::SetReadOnly(bool readOnly) {
  if (auto* edit = WidgetAs<QTextEdit>()) edit->setReadOnly(readOnly);
}
