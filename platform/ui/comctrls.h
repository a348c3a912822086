// Page controls and their tab sheets, tab controls and rich edits.
#pragma once

#include <memory>
#include <string>

#include <QPointer>

#include "tabpages.h"
#include "stringlist.h"

class QFrame;
class QTabBar;

class TTabSheet;

// Pages (TTabSheet) under tabs; ActivePage is the one shown.
class TPageControl : public TTabbedPages {
  ORVO_CLASS(TPageControl, TTabbedPages)
 public:
  explicit TPageControl(TComponent* owner) : TTabbedPages(owner) {}

  TTabSheet* ActivePage() const;
  // A sheet of another page control (or nullptr) changes nothing.
  void SetActivePage(TTabSheet* page);
};

class TTabSheet : public TCustomPage {
  ORVO_CLASS(TTabSheet, TCustomPage)
 public:
  explicit TTabSheet(TComponent* owner) : TCustomPage(owner) {}

  TPageControl* PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }
};

// A row of tabs (Tabs) above a framed area that holds controls; the tabs
// only tell which one is selected (TabIndex), they switch no pages.
class TTabControl : public TWinControl {
  ORVO_CLASS(TTabControl, TWinControl)
 public:
  explicit TTabControl(TComponent* owner);
  ~TTabControl() override;

  TStrings* Tabs() const { return tabs_.get(); }
  void SetTabs(TStrings* tabs);
  int TabIndex() const;
  void SetTabIndex(int index);

  QTabBar* TabBar() const;
  // The framed area below the tabs.
  QRect ClientRect() const override;
  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void ApplyFont() override;
  void BoundsChangedByWidget() override;

 private:
  void PlaceParts();

  QPointer<QTabBar> tabBar_;
  QPointer<QFrame> frame_;
  std::unique_ptr<TStrings> tabs_;
};

// A multi-line edit of formatted text (QTextEdit); Lines are its lines.
class TRichEdit : public TWinControl {
  ORVO_CLASS(TRichEdit, TWinControl)
 public:
  explicit TRichEdit(TComponent* owner);
  ~TRichEdit() override;

  TStrings* Lines() const { return lines_.get(); }
  void SetLines(TStrings* lines);
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);

 private:
  std::unique_ptr<TStrings> lines_;
};
