// Header bars: THeader, whose sections are the lines of a string list, and
// THeaderControl, whose sections are collection items with a width. Both
// show a horizontal QHeaderView.
#pragma once

#include <memory>
#include <string>

#include "controls.h"
#include "stringlist.h"
#include "showncollection.h"

class QHeaderView;

class THeader : public TWinControl {
  ORVO_CLASS(THeader, TWinControl)
 public:
  explicit THeader(TComponent* owner);
  ~THeader() override;

  TStrings* Sections() const { return sections_.get(); }
  void SetSections(TStrings* sections);
  // In pixels; 0 for a section that does not exist.
  int SectionWidth(int index) const;
  void SetSectionWidth(int index, int width);

 private:
  QHeaderView* View() const;

  std::unique_ptr<TStrings> sections_;
};

class THeaderSection : public TShownItem {
  ORVO_CLASS(THeaderSection, TShownItem)
 public:
  explicit THeaderSection(TCollection* collection);

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  int Width() const { return width_; }
  void SetWidth(int width);

 private:
  std::string text_;
  int width_ = 50;
};

using THeaderSections = TShownCollectionOf<THeaderSection>;

class THeaderControl : public TWinControl {
  ORVO_CLASS(THeaderControl, TWinControl)
 public:
  explicit THeaderControl(TComponent* owner);
  ~THeaderControl() override;

  THeaderSections* Sections() const { return sections_.get(); }
  void SetSections(THeaderSections* sections);

 private:
  QHeaderView* View() const;
  void ShowSections();

  std::unique_ptr<THeaderSections> sections_;
};
