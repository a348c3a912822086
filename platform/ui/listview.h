// The list view, shown in report style: a QTreeWidget whose header shows
// one section per column of Columns.
#pragma once

#include <memory>
#include <string>

#include "controls.h"
#include "showncollection.h"

class QTreeWidget;

class TListColumn : public TShownItem {
  ORVO_CLASS(TListColumn, TShownItem)
 public:
  explicit TListColumn(TCollection* collection);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  int Width() const { return width_; }
  void SetWidth(int width);

 private:
  std::string caption_;
  int width_ = 50;
};

using TListColumns = TShownCollectionOf<TListColumn>;

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
extern const TEnumInfo ViewStyleEnumInfo;

class TListView : public TWinControl {
  ORVO_CLASS(TListView, TWinControl)
 public:
  explicit TListView(TComponent* owner);
  ~TListView() override;

  TListColumns* Columns() const { return columns_.get(); }
  void SetColumns(TListColumns* columns);
  // Stored by definitions; the view always shows the report style.
  TViewStyle ViewStyle() const { return viewStyle_; }
  void SetViewStyle(TViewStyle style) { viewStyle_ = style; }

 private:
  QTreeWidget* Tree() const;
  void ShowColumns();

  std::unique_ptr<TListColumns> columns_;
  TViewStyle viewStyle_ = vsIcon;
};
