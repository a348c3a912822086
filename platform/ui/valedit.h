// A two-column table of "key=value" rows (Strings) under the column titles
// of TitleCaptions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controls.h"
#include "stringlist.h"

class QTableWidget;

class TValueListEditor : public TWinControl {
  ORVO_CLASS(TValueListEditor, TWinControl)
 public:
  explicit TValueListEditor(TComponent* owner);
  ~TValueListEditor() override;

  // One line per row, the key and the value joined by "=".
  TStrings* Strings() const { return strings_.get(); }
  void SetStrings(TStrings* strings);
  // The titles of the key and value columns ("Key", "Value" at first).
  // Lines past the second are kept but have no column to show them.
  TStrings* TitleCaptions() const { return titleCaptions_.get(); }
  void SetTitleCaptions(TStrings* captions);
  // Column widths in pixels; the value column takes what the key column
  // leaves.
  int ColWidths(int column) const;
  void SetColWidths(int column, int width);

  QTableWidget* Table() const;

 protected:
  void ApplyFont() override;

 private:
  void ShowTitles();

  std::unique_ptr<TStrings> strings_;
  std::unique_ptr<TStrings> titleCaptions_;
  std::vector<QString> titles_;
};
