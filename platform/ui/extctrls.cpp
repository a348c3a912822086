/*
 * Builds composite controls from Qt widgets and keeps their parts in place as the control moves.
 * The panel stretches a caption label over its frame, the radio group turns a list of lines into
 * buttons arranged in columns, and the labeled edit steers a separate label control beside itself.
 * New bounds arrive through SetBounds or BoundsChangedByWidget; both run the inherited version
 * first and then place the parts, because the placing reads the new geometry.
 */
#include "extctrls.h"

#include <algorithm>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

#include "captionlabel.h"
#include "published.h"
#include "widgetevents.h"
#include "widgetstrings.h"
#include "widgettext.h"

// ---- TPanel -------------------------------------------------------------------

const TClassInfo& TPanel::StaticClass() {
  static const TClassInfo info = ClassDef<TPanel>("TPanel").WithProps({
      Published::String<TPanel>("Caption", &TPanel::Caption, &TPanel::SetCaption),
  });
  return info;
}

namespace {
QFrame* NewRaisedFrame() {
  auto* frame = new QFrame;
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  return frame;
}
}  // namespace

TPanel::TPanel(TComponent* owner) : TWinControl(owner, NewRaisedFrame()) {
  // A panel draws "&" as the platform's labels do: it marks an access key.
  caption_ = new TCaptionLabel;
  // The frame becomes the label's Qt parent and deletes it along with itself.
  caption_->setParent(Widget());
  caption_->setAlignment(Qt::AlignCenter);
  // Clicks reach the panel, and the controls on it stay in front.
  caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
  caption_->lower();
  PlaceCaption();
}

// The caption is kept in the label widget, not in the inherited text_; without a label it reads as
// empty.
std::string TPanel::GetText() const { return caption_ ? caption_->Caption() : std::string(); }
void TPanel::SetText(const std::string& text) {
  if (caption_) caption_->SetCaption(text);
}

void TPanel::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  PlaceCaption();
}

void TPanel::BoundsChangedByWidget() {
  TWinControl::BoundsChangedByWidget();
  PlaceCaption();
}

void TPanel::PlaceCaption() {
  // contentsRect leaves out the frame's border, so the label does not cover the raised edge.
  if (auto* frame = WidgetAs<QFrame>(); frame && caption_) caption_->setGeometry(frame->contentsRect());
}

// ---- TRadioGroup ----------------------------------------------------------------

namespace {
// Pixels between the frame and the buttons, as the original leaves.
constexpr int kButtonIndent = 5;
}  // namespace

const TClassInfo& TRadioGroup::StaticClass() {
  static const TClassInfo info = ClassDef<TRadioGroup>("TRadioGroup").WithProps({
      Published::String<TRadioGroup>("Caption", &TRadioGroup::Caption, &TRadioGroup::SetCaption),
      Published::Integer<TRadioGroup>("Columns", &TRadioGroup::Columns, &TRadioGroup::SetColumns),
      Published::Integer<TRadioGroup>("ItemIndex", &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex),
      Published::Object<TRadioGroup, TStrings>("Items", &TRadioGroup::Items, &TRadioGroup::SetItems),
  });
  return info;
}

TRadioGroup::TRadioGroup(TComponent* owner) : TCustomGroupBox(owner) {
  // The lines are the captions of the buttons.
  items_ = std::make_unique<TWidgetStringsOf<QGroupBox>>(
      GroupBox(), TWidgetLines<QGroupBox>{
                      [this](const QGroupBox&) { return static_cast<int>(buttons_.size()); },
                      [this](const QGroupBox&, int i) { return buttons_[static_cast<std::size_t>(i)]->text(); },
                      [this](QGroupBox&, int i, const QString& s) { buttons_[static_cast<std::size_t>(i)]->setText(s); },
                      [this](QGroupBox&, int i, const QString& s) { InsertButton(i, s); },
                      [this](QGroupBox&, int i) { DeleteButton(i); },
                      [this](QGroupBox&) { ClearButtons(); },
                  });
}

TRadioGroup::~TRadioGroup() = default;

// items_ stays the same object, so its callbacks remain tied to the buttons.
void TRadioGroup::SetItems(TStrings* items) { items_->Assign(items); }

QRadioButton* TRadioGroup::Button(int index) const {
  // buttons_ holds plain pointers to child widgets that Qt deletes with their parent, so the group
  // box is checked before the list is used.
  if (!GroupBox() || index < 0 || index >= static_cast<int>(buttons_.size())) return nullptr;
  return buttons_[static_cast<std::size_t>(index)];
}

void TRadioGroup::InsertButton(int index, const QString& caption) {
  auto* button = new QRadioButton(caption, ClientWidget());
  // The button is looked up at click time because later insertions and deletions shift its
  // position. As the context object it also ends the connection when it is deleted.
  QObject::connect(button, &QRadioButton::clicked, button, [this, button] { ButtonClicked(button); });
  buttons_.insert(buttons_.begin() + index, button);
  // Qt keeps a child hidden when it is added to a parent that is already visible, until it is
  // shown explicitly.
  button->show();
  ArrangeButtons();
  // The choice belongs to the position, not to the button: with itemIndex_ 1, a line inserted at 0
  // moves the check to the button that was first.
  ShowItemIndex();
}

void TRadioGroup::DeleteButton(int index) {
  delete buttons_[static_cast<std::size_t>(index)];
  buttons_.erase(buttons_.begin() + index);
  ArrangeButtons();
  ShowItemIndex();
}

// itemIndex_ survives, so refilling the list restores the choice: with itemIndex_ 1, the second
// line added comes up checked.
void TRadioGroup::ClearButtons() {
  for (QRadioButton* button : buttons_) delete button;
  buttons_.clear();
}

// Qt has already changed the check marks here, so just the index follows. setChecked does not emit
// clicked, so ShowItemIndex never leads back to this method.
void TRadioGroup::ButtonClicked(const QRadioButton* button) {
  const auto it = std::find(buttons_.begin(), buttons_.end(), button);
  if (it != buttons_.end()) itemIndex_ = static_cast<int>(it - buttons_.begin());
}

void TRadioGroup::SetItemIndex(int index) {
  // A stored index comes before the stored lines; it is kept and shown once
  // the buttons exist.
  itemIndex_ = index;
  ShowItemIndex();
}

// Makes the check marks match itemIndex_. An index without a button, such as -1, leaves all of
// them unchecked.
void TRadioGroup::ShowItemIndex() {
  if (!GroupBox()) return;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    QRadioButton* button = buttons_[i];
    const bool checked = static_cast<int>(i) == itemIndex_;
    if (button->isChecked() == checked) continue;
    // Exclusive buttons cannot be unchecked one by one.
    button->setAutoExclusive(false);
    // With exclusivity off, checking this button does not uncheck the others; the loop does that
    // as it reaches them.
    button->setChecked(checked);
    button->setAutoExclusive(true);
  }
}

void TRadioGroup::SetColumns(int columns) {
  // ArrangeButtons divides by the column count, so it must be at least 1.
  columns_ = std::max(columns, 1);
  ArrangeButtons();
}

void TRadioGroup::SetBounds(int left, int top, int width, int height) {
  TCustomGroupBox::SetBounds(left, top, width, height);
  ArrangeButtons();
}

void TRadioGroup::BoundsChangedByWidget() {
  TCustomGroupBox::BoundsChangedByWidget();
  ArrangeButtons();
}

void TRadioGroup::ApplyFont() {
  // A new font can change the caption's height and so the area left for the buttons.
  TCustomGroupBox::ApplyFont();
  ArrangeButtons();
}

void TRadioGroup::Loaded() {
  TCustomGroupBox::Loaded();
  ArrangeButtons();
  ShowItemIndex();
}

void TRadioGroup::ArrangeButtons() {
  const QWidget* client = ClientWidget();
  if (!GroupBox() || !client || buttons_.empty()) return;
  // The buttons share the area inside the frame and below the caption
  // evenly, column by column.
  const int count = static_cast<int>(buttons_.size());
  // Rounded up, so the last column may be shorter: 7 buttons in 3 columns give (7 + 2) / 3 = 3 per
  // column, filled 3, 3 and 1. With at least one button it is never 0, which the divisions below
  // need.
  const int perColumn = (count + columns_ - 1) / columns_;
  const QRect area = ClientRect().adjusted(kButtonIndent, 0, 0, 0);
  const int buttonWidth = std::max(area.width() / columns_, 0);
  const int buttonHeight = std::max(area.height(), 0) / perColumn;
  // Pixels left by the division are split above and below: a height of 104 with 3 per column gives
  // buttons of 34, a remainder of 2 and a shift of 1.
  const int top = area.top() + (std::max(area.height(), 0) % perColumn) / 2;
  for (int i = 0; i < count; ++i) {
    // With 3 per column, button 4 lands in column 1, row 1, both counted from 0.
    const QRect place(area.left() + (i / perColumn) * buttonWidth, top + (i % perColumn) * buttonHeight, buttonWidth,
                      buttonHeight);
    // Right to left, the first column is the rightmost.
    buttons_[static_cast<std::size_t>(i)]->setGeometry(
        QStyle::visualRect(client->layoutDirection(), client->rect(), place));
  }
}

void TRadioGroup::LayoutDirectionChanged() {
  TCustomGroupBox::LayoutDirectionChanged();
  ArrangeButtons();
}

// ---- TLabeledEdit ---------------------------------------------------------------

const TEnumInfo LabelPositionEnumInfo{{"lpAbove", "lpBelow", "lpLeft", "lpRight"}};

const TClassInfo& TBoundLabel::StaticClass() {
  static const TClassInfo info = ClassDef<TBoundLabel>("TBoundLabel");
  return info;
}

// Runs inside the edit's constructor, when the TCustomEdit part and its widget already exist. The
// edit is also the label's owner.
TBoundLabel::TBoundLabel(TLabeledEdit* edit) : TLabel(edit), edit_(edit) {
  // The label names the edit: its access key focuses it.
  if (auto* label = WidgetAs<TCaptionLabel>()) label->SetFocusTarget(edit->Widget());
}

// The requested position is ignored: whoever sets the bounds, the label stays attached to the edit
// and just its size is taken.
void TBoundLabel::SetBounds(int, int, int width, int height) {
  const QPoint origin = edit_->LabelOrigin(width, height);
  TLabel::SetBounds(origin.x(), origin.y(), width, height);
}

const TClassInfo& TLabeledEdit::StaticClass() {
  static const TClassInfo info = ClassDef<TLabeledEdit>("TLabeledEdit").WithProps({
      Published::Object<TLabeledEdit, TBoundLabel>("EditLabel", &TLabeledEdit::EditLabel),
      Published::Enumeration<TLabeledEdit>("LabelPosition", LabelPositionEnumInfo, &TLabeledEdit::LabelPosition,
                                           &TLabeledEdit::SetLabelPosition),
      Published::Integer<TLabeledEdit>("LabelSpacing", &TLabeledEdit::LabelSpacing, &TLabeledEdit::SetLabelSpacing),
  });
  return info;
}

TLabeledEdit::TLabeledEdit(TComponent* owner) : TCustomEdit(owner) {
  label_ = new TBoundLabel(this);
  // The label lives on the edit's parent; TControl tells nobody when the
  // parent, visibility or state changes, the edit's widget does.
  follower_ = new TWidgetEvents(Widget(), [this](QEvent::Type type) { FollowWidget(type); });
  PlaceLabel();
}

// The follower calls back into this object, so it must go before the base classes are torn down
// and their widget sends further events.
TLabeledEdit::~TLabeledEdit() {
  // The edit's widget outlives this part of the object.
  delete follower_.data();
}

void TLabeledEdit::FollowWidget(QEvent::Type type) {
  if (!label_) return;
  switch (type) {
    case QEvent::ParentChange:
      // A Qt parent alone is not enough, since the label needs a TWinControl to sit on.
      if (Widget()->parentWidget() && Parent()) {
        label_->SetParent(Parent());
        label_->SetVisible(Visible());
        PlaceLabel();
      } else {
        // Leaving a parent, which may be on its way out and walking its
        // controls: the label only hides until the edit is placed again.
        label_->SetVisible(false);
      }
      break;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      // Reads the edit's own flag, so an edit that is merely on a hidden parent does not count as
      // hidden.
      label_->SetVisible(Visible());
      break;
    case QEvent::EnabledChange:
      // Qt also sends this event when an ancestor is disabled; the label still takes just the
      // edit's own flag.
      label_->SetEnabled(Enabled());
      break;
    default:
      break;
  }
}

void TLabeledEdit::Notification(TComponent* component, TOperation operation) {
  TCustomEdit::Notification(component, operation);
  // The label can be destroyed before the edit; clearing the pointer makes the later placing and
  // following skip it.
  if (operation == TOperation::opRemove && component == label_) label_ = nullptr;
}

// For an edit at (100, 50) sized 120 by 24, a label of 40 by 16 and spacing 3, above gives (100,
// 31), below (100, 77), left (57, 54) and right (223, 54). Edges are computed as position plus
// size because QRect's right() and bottom() are one pixel less.
QPoint TLabeledEdit::LabelOrigin(int labelWidth, int labelHeight) const {
  const QRect edit = BoundsRect();
  switch (labelPosition_) {
    case lpBelow:
      return {edit.left(), edit.top() + edit.height() + labelSpacing_};
    case lpLeft:
      return {edit.left() - labelWidth - labelSpacing_, edit.top() + (edit.height() - labelHeight) / 2};
    case lpRight:
      return {edit.left() + edit.width() + labelSpacing_, edit.top() + (edit.height() - labelHeight) / 2};
    case lpAbove:
    default:
      return {edit.left(), edit.top() - labelHeight - labelSpacing_};
  }
}

void TLabeledEdit::PlaceLabel() {
  // The left and top passed here have no effect; the call makes TBoundLabel::SetBounds work out
  // the origin again for the current size.
  if (label_) label_->SetBounds(label_->Left(), label_->Top(), label_->Width(), label_->Height());
}

void TLabeledEdit::SetLabelSpacing(int spacing) {
  labelSpacing_ = spacing;
  PlaceLabel();
}

void TLabeledEdit::SetLabelPosition(TLabelPosition position) {
  labelPosition_ = position;
  PlaceLabel();
}

void TLabeledEdit::SetBounds(int left, int top, int width, int height) {
  // Must come first, since LabelOrigin reads the edit's bounds.
  TCustomEdit::SetBounds(left, top, width, height);
  PlaceLabel();
}

void TLabeledEdit::BoundsChangedByWidget() {
  TCustomEdit::BoundsChangedByWidget();
  // The label is not a child of the edit's widget, so Qt does not carry it along.
  PlaceLabel();
}
