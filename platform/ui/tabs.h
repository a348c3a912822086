// Tab sets and tabbed notebooks.
#pragma once

#include <memory>

#include "tabpages.h"
#include "stringlist.h"

class QTabBar;
class TFont;

// A row of tabs hanging below a line (QTabBar); TabIndex is the selected one.
class TTabSet : public TWinControl {
  ORVO_CLASS(TTabSet, TWinControl)
 public:
  explicit TTabSet(TComponent* owner);
  ~TTabSet() override;

  TStrings* Tabs() const { return tabs_.get(); }
  void SetTabs(TStrings* tabs);
  int TabIndex() const;
  void SetTabIndex(int index);

 private:
  QTabBar* TabBar() const;

  std::unique_ptr<TStrings> tabs_;
};

// A page of a tabbed notebook: unnamed, owned by its notebook.
class TTabPage : public TCustomPage {
  ORVO_CLASS(TTabPage, TCustomPage)
 public:
  explicit TTabPage(TComponent* owner) : TCustomPage(owner) {}
};

// Pages made from the lines of Pages, one per line; PageIndex is the one
// shown. The tabs use a font of their own, TabFont.
class TTabbedNotebook : public TTabbedPages {
  ORVO_CLASS(TTabbedNotebook, TTabbedPages)
 public:
  explicit TTabbedNotebook(TComponent* owner);
  ~TTabbedNotebook() override;

  TStrings* Pages() const { return pages_.get(); }
  void SetPages(TStrings* pages);
  int PageIndex() const;
  void SetPageIndex(int index);
  TFont* TabFont() const { return tabFont_.get(); }
  void SetTabFont(TFont* font);

  void Loaded() override;

 private:
  void InsertPage(int index, const std::string& caption);
  void ApplyTabFont();

  std::unique_ptr<TStrings> pages_;
  std::unique_ptr<TFont> tabFont_;
  // A stored index comes before the stored pages: shown once all are read.
  int pageIndex_ = 0;
};
