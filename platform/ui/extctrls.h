// Panels, radio groups and labelled edits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QEvent>
#include <QPointer>

#include "stdctrls.h"

class QLabel;
class TCaptionLabel;
class QRadioButton;
class TWidgetEvents;

// A raised container whose caption sits in its middle, behind the controls
// placed on it.
class TPanel : public TWinControl {
  ORVO_CLASS(TPanel, TWinControl)
 public:
  explicit TPanel(TComponent* owner);

  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& caption) { SetText(caption); }

  void SetBounds(int left, int top, int width, int height) override;

 protected:
  std::string GetText() const override;
  void SetText(const std::string& text) override;
  void BoundsChangedByWidget() override;

 private:
  void PlaceCaption();

  QPointer<TCaptionLabel> caption_;
};

// A group box holding one radio button per line of Items, in Columns
// columns; ItemIndex is the checked one (-1: none).
class TRadioGroup : public TCustomGroupBox {
  ORVO_CLASS(TRadioGroup, TCustomGroupBox)
 public:
  explicit TRadioGroup(TComponent* owner);
  ~TRadioGroup() override;

  TStrings* Items() const { return items_.get(); }
  void SetItems(TStrings* items);
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  int Columns() const { return columns_; }
  void SetColumns(int columns);

  void SetBounds(int left, int top, int width, int height) override;
  void Loaded() override;

  // The button of line index (for tests and handlers); nullptr out of range.
  QRadioButton* Button(int index) const;

 protected:
  void ApplyFont() override;
  void BoundsChangedByWidget() override;
  void LayoutDirectionChanged() override;

 private:
  void InsertButton(int index, const QString& caption);
  void DeleteButton(int index);
  void ClearButtons();
  void ButtonClicked(const QRadioButton* button);
  void ArrangeButtons();
  void ShowItemIndex();

  std::vector<QRadioButton*> buttons_;  // children of the group box
  std::unique_ptr<TStrings> items_;
  int itemIndex_ = -1;
  int columns_ = 1;
};

enum TLabelPosition { lpAbove, lpBelow, lpLeft, lpRight };
extern const TEnumInfo LabelPositionEnumInfo;

class TLabeledEdit;

// The caption of a labelled edit. It belongs to the edit (not to the form)
// and sits on the edit's parent, next to the edit: its position always
// follows the edit, its size its text.
class TBoundLabel : public TLabel {
  ORVO_CLASS(TBoundLabel, TLabel)
 public:
  explicit TBoundLabel(TLabeledEdit* edit);

  void SetBounds(int left, int top, int width, int height) override;

 private:
  TLabeledEdit* edit_;
};

class TLabeledEdit : public TCustomEdit {
  ORVO_CLASS(TLabeledEdit, TCustomEdit)
 public:
  explicit TLabeledEdit(TComponent* owner);
  ~TLabeledEdit() override;

  TBoundLabel* EditLabel() const { return label_; }
  // Pixels between the label and the edit.
  int LabelSpacing() const { return labelSpacing_; }
  void SetLabelSpacing(int spacing);
  TLabelPosition LabelPosition() const { return labelPosition_; }
  void SetLabelPosition(TLabelPosition position);

  void SetBounds(int left, int top, int width, int height) override;

  // Where a label of that size goes.
  QPoint LabelOrigin(int labelWidth, int labelHeight) const;

 protected:
  void BoundsChangedByWidget() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void PlaceLabel();
  void FollowWidget(QEvent::Type type);

  TBoundLabel* label_ = nullptr;  // owned as a component
  QPointer<TWidgetEvents> follower_;
  int labelSpacing_ = 3;
  TLabelPosition labelPosition_ = lpAbove;
};
