// Controls that show child pages one at a time under a row of tabs
// (QTabWidget): the base of TPageControl and TTabbedNotebook, and of their
// pages. A page joins the tabs when it gets the control as parent.
#pragma once

#include <string>

#include "controls.h"

class QTabWidget;
class TTabbedPages;

// A page; its Caption is the text of its tab.
class TCustomPage : public TWinControl {
  ORVO_CLASS(TCustomPage, TWinControl)
 public:
  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& caption) { SetText(caption); }

  // The control whose tabs show this page, or nullptr.
  TTabbedPages* TabbedParent() const;

 protected:
  explicit TCustomPage(TComponent* owner);
  void TextChanged() override;
};

class TTabbedPages : public TWinControl {
  ORVO_CLASS(TTabbedPages, TWinControl)
 public:
  int PageCount() const;
  // The page under tab index; EListError out of range.
  TCustomPage* Page(int index) const;
  int IndexOfPage(const TCustomPage* page) const;  // -1 when not shown here
  // The page shown, -1 without pages.
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);

  QTabWidget* TabWidget() const;

 protected:
  explicit TTabbedPages(TComponent* owner);
  void InsertControl(TControl* control) override;
  void RemoveControl(TControl* control) override;

 private:
  friend class TCustomPage;
  void PageCaptionChanged(const TCustomPage* page);
};
