// The basic controls: labels, edits, memos, buttons, check boxes, radio
// buttons, list and combo boxes, group boxes and static texts. Each shows its
// texts in its Qt widget and reads them back from there, so a text the user
// typed is what its property returns.
#pragma once

#include <memory>
#include <string>

#include <QPointer>
#include <QRect>

#include "clickable.h"
#include "controls.h"
#include "stringlist.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// A caption on the form's surface (QLabel), sized to its text while
// AutoSize is on.
class TLabel : public TControl {
  ORVO_CLASS(TLabel, TControl)
 public:
  explicit TLabel(TComponent* owner);

  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& caption) { SetText(caption); }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  void Loaded() override;

 protected:
  std::string GetText() const override;
  void SetText(const std::string& text) override;
  void ApplyFont() override;
  void FitToText() override;

 private:
  void AdjustSize();

  bool autoSize_ = true;
};

// A single-line edit (QLineEdit); the base of TEdit and TLabeledEdit.
class TCustomEdit : public TWinControl {
  ORVO_CLASS(TCustomEdit, TWinControl)
 public:
  explicit TCustomEdit(TComponent* owner);

  std::string Text() const { return GetText(); }
  void SetText(const std::string& text) override;
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);

 protected:
  std::string GetText() const override;
};

class TEdit : public TCustomEdit {
  ORVO_CLASS(TEdit, TCustomEdit)
 public:
  explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
};

// A multi-line plain-text edit (QPlainTextEdit); Lines are its lines.
class TMemo : public TWinControl {
  ORVO_CLASS(TMemo, TWinControl)
 public:
  explicit TMemo(TComponent* owner);
  ~TMemo() override;

  TStrings* Lines() const { return lines_.get(); }
  void SetLines(TStrings* lines);
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  bool WordWrap() const;
  void SetWordWrap(bool wordWrap);

 private:
  std::unique_ptr<TStrings> lines_;
};

// A push button (QPushButton).
class TButton : public TWinControl, public TClickable {
  ORVO_CLASS(TButton, TWinControl)
 public:
  explicit TButton(TComponent* owner);

  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& caption) { SetText(caption); }
  // Runs OnClick, as a click by the user does.
  void Click() { DoClick(this); }

 protected:
  std::string GetText() const override;
  void SetText(const std::string& text) override;
};

class TCheckBox : public TWinControl, public TClickable {
  ORVO_CLASS(TCheckBox, TWinControl)
 public:
  explicit TCheckBox(TComponent* owner);

  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& caption) { SetText(caption); }
  bool Checked() const;
  void SetChecked(bool checked);
  void Click() { DoClick(this); }

 protected:
  std::string GetText() const override;
  void SetText(const std::string& text) override;
};

// Radio buttons on the same parent exclude each other.
class TRadioButton : public TWinControl, public TClickable {
  ORVO_CLASS(TRadioButton, TWinControl)
 public:
  explicit TRadioButton(TComponent* owner);

  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& caption) { SetText(caption); }
  bool Checked() const;
  void SetChecked(bool checked);
  void Click() { DoClick(this); }

 protected:
  std::string GetText() const override;
  void SetText(const std::string& text) override;
};

// A list of lines (QListWidget); the base of TListBox and TCheckListBox.
class TCustomListBox : public TWinControl {
  ORVO_CLASS(TCustomListBox, TWinControl)
 public:
  ~TCustomListBox() override;

  TStrings* Items() const { return items_.get(); }
  void SetItems(TStrings* items);
  // The selected line, or -1.
  int ItemIndex() const;
  void SetItemIndex(int index);
  // Stored by definitions; Qt sizes the rows to the font.
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height) { itemHeight_ = height; }

 protected:
  // Checkable lines get a check box each.
  TCustomListBox(TComponent* owner, bool checkable);
  QListWidget* ListWidget() const;

 private:
  std::unique_ptr<TStrings> items_;
  int itemHeight_ = 13;
};

class TListBox : public TCustomListBox {
  ORVO_CLASS(TListBox, TCustomListBox)
 public:
  explicit TListBox(TComponent* owner) : TCustomListBox(owner, false) {}
};

// An editable combo box: Text is what its edit shows, Items its drop-down
// lines. Changing the lines leaves the edit's text alone.
class TComboBox : public TWinControl {
  ORVO_CLASS(TComboBox, TWinControl)
 public:
  explicit TComboBox(TComponent* owner);
  ~TComboBox() override;

  std::string Text() const { return GetText(); }
  void SetText(const std::string& text) override;
  TStrings* Items() const { return items_.get(); }
  void SetItems(TStrings* items);
  int ItemIndex() const;
  void SetItemIndex(int index);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height) { itemHeight_ = height; }

 protected:
  std::string GetText() const override;

 private:
  std::unique_ptr<TStrings> items_;
  int itemHeight_ = 13;
};

// A framed box with a caption (QGroupBox); the base of TGroupBox and
// TRadioGroup. Aligned children share the area inside the frame, below the
// caption. The children placed by their own bounds keep their order and
// spacing, but move together as far down (and right) as the first of them
// needs to clear the caption and the frame: the stored positions were made
// for the original platform's caption, which Qt's style may draw taller.
class TCustomGroupBox : public TWinControl {
  ORVO_CLASS(TCustomGroupBox, TWinControl)
 public:
  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& caption) { SetText(caption); }

  // Child controls sit in an inner widget that carries that shift.
  QWidget* ClientWidget() const override { return client_.data(); }
  QRect ClientRect() const override;
  void SetBounds(int left, int top, int width, int height) override;
  void Loaded() override;

 protected:
  explicit TCustomGroupBox(TComponent* owner);
  QGroupBox* GroupBox() const;
  std::string GetText() const override;
  void SetText(const std::string& text) override;
  void ApplyFont() override;
  void BoundsChangedByWidget() override;
  void InsertControl(TControl* control) override;
  void RemoveControl(TControl* control) override;
  void ControlBoundsChanged(TControl& control) override;
  void LayoutDirectionChanged() override;

 private:
  // Places the inner widget where the children clear the caption.
  void PlaceClient();

  QPointer<QWidget> client_;
};

class TGroupBox : public TCustomGroupBox {
  ORVO_CLASS(TGroupBox, TCustomGroupBox)
 public:
  explicit TGroupBox(TComponent* owner) : TCustomGroupBox(owner) {}
};

// A framed caption (a sunken QLabel), sized to its text while AutoSize.
class TStaticText : public TWinControl {
  ORVO_CLASS(TStaticText, TWinControl)
 public:
  explicit TStaticText(TComponent* owner);

  std::string Caption() const { return GetText(); }
  void SetCaption(const std::string& caption) { SetText(caption); }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);

  void Loaded() override;

 protected:
  std::string GetText() const override;
  void SetText(const std::string& text) override;
  void ApplyFont() override;
  void FitToText() override;

 private:
  void AdjustSize();

  bool autoSize_ = true;
};
