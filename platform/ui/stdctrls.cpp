/*
 * Implements the basic controls as thin shells around Qt widgets: each constructor hands its base
 * a new widget, and texts and check states live in that widget, read back through WidgetAs, which
 * the getters and setters shown here test for null. Line lists are wrapped as TStrings objects
 * that work on the widget's own lines. Labels and static texts ask TextFit::Batch for a fit after
 * a text, font or AutoSize change, and FitToText later sets the size. Group boxes put their
 * children in an inner widget, which PlaceClient shifts whenever caption, font, bounds, direction
 * or self-placed children change. Both mechanisms hold still while csLoading is set and catch up
 * in Loaded.
 */
#include "stdctrls.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "captionlabel.h"
#include "published.h"
#include "textfitbatch.h"
#include "widgetstrings.h"
#include "widgettext.h"

namespace {
// Gives a control the size its label's text needs.
void FitLabelToText(TControl& control, const QLabel* label) {
  // Without a widget there is nothing to measure, so the control keeps its size.
  if (!label) return;
  const QSize size = label->sizeHint();
  // The top left corner stays, so the control grows right and down: at (10, 20) and 50 x 13, a
  // hint of 72 x 13 gives SetBounds(10, 20, 72, 13). An equal size is skipped, so a fit that
  // changes nothing doesn't set off the work of a bounds change.
  if (size != control.BoundsRect().size()) control.SetBounds(control.Left(), control.Top(), size.width(), size.height());
}
}  // namespace

// ---- TLabel -------------------------------------------------------------------

const TClassInfo& TLabel::StaticClass() {
  // Built at the first call and shared by later ones. The table ties each stored name to a getter
  // and a setter, so reading a definition runs the same setters as program code, with their side
  // effects.
  static const TClassInfo info = ClassDef<TLabel>("TLabel").WithProps({
      Published::String<TLabel>("Caption", &TLabel::Caption, &TLabel::SetCaption),
      Published::Boolean<TLabel>("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize),
  });
  return info;
}

// Unlike the other controls here, which create their widgets without a parent, this one starts its
// label under WaitingRoom().
TLabel::TLabel(TComponent* owner) : TControl(owner, new TCaptionLabel(WaitingRoom())) {}

std::string TLabel::GetText() const {
  const auto* label = WidgetAs<TCaptionLabel>();
  return label ? label->Caption() : std::string();
}

void TLabel::SetText(const std::string& text) {
  if (auto* label = WidgetAs<TCaptionLabel>()) label->SetCaption(text);
  // Asked for even if the text is the same; a fit that finds the right size changes nothing.
  AdjustSize();
}

void TLabel::SetAutoSize(bool autoSize) {
  // FitToText tests autoSize_ again when it runs, so the flag may change only after this: a fit
  // still waiting would otherwise find AutoSize off and be lost.
  TextFit::Batch::Settle(*this);  // a fit asked for before applies first
  autoSize_ = autoSize;
  AdjustSize();
}

void TLabel::ApplyFont() {
  TControl::ApplyFont();
  // The base call comes first, since the fit depends on the font.
  AdjustSize();
}

void TLabel::Loaded() {
  TControl::Loaded();
  // Makes up for the requests that AdjustSize dropped during loading; it works only once csLoading
  // is no longer set.
  AdjustSize();
}

void TLabel::AdjustSize() {
  // Stored sizes are read after the caption; the size follows the text
  // once the whole definition is in.
  if (autoSize_ && !HasState(csLoading)) TextFit::Batch::Request(*this);
}

void TLabel::FitToText() {
  // The conditions of AdjustSize are tested again, because they may have changed between the
  // request and this call.
  if (autoSize_ && !HasState(csLoading)) FitLabelToText(*this, WidgetAs<QLabel>());
}

// ---- TCustomEdit ----------------------------------------------------------------

const TClassInfo& TCustomEdit::StaticClass() {
  static const TClassInfo info = ClassDef<TCustomEdit>("TCustomEdit").WithProps({
      Published::String<TCustomEdit>("Text", &TCustomEdit::Text, &TCustomEdit::SetText),
      Published::Boolean<TCustomEdit>("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly),
  });
  return info;
}

const TClassInfo& TEdit::StaticClass() {
  // TEdit adds no properties to those of TCustomEdit; it only gets a class name of its own.
  static const TClassInfo info = ClassDef<TEdit>("TEdit");
  return info;
}

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner, new QLineEdit) {}

std::string TCustomEdit::GetText() const { return WidgetText(WidgetAs<QLineEdit>()); }

void TCustomEdit::SetText(const std::string& text) { SetWidgetText(WidgetAs<QLineEdit>(), text); }

bool TCustomEdit::ReadOnly() const {
  auto* edit = WidgetAs<QLineEdit>();
  // A missing widget reads as not read-only.
  return edit && edit->isReadOnly();
}

void TCustomEdit::SetReadOnly(bool readOnly) {
  if (auto* edit = WidgetAs<QLineEdit>()) edit->setReadOnly(readOnly);
}

// ---- TMemo ----------------------------------------------------------------------

const TClassInfo& TMemo::StaticClass() {
  static const TClassInfo info = ClassDef<TMemo>("TMemo").WithProps({
      Published::Object<TMemo, TStrings>("Lines", &TMemo::Lines, &TMemo::SetLines),
      Published::Boolean<TMemo>("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly),
      Published::Boolean<TMemo>("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap),
  });
  return info;
}

TMemo::TMemo(TComponent* owner) : TWinControl(owner, new QPlainTextEdit) {
  // The lines work on the edit's document, not on the edit itself. WidgetAs needs no null test
  // here, as the base constructor has just been given the QPlainTextEdit.
  lines_ = std::make_unique<TWidgetStringsOf<QTextDocument>>(WidgetAs<QPlainTextEdit>()->document(), DocumentLines());
}

TMemo::~TMemo() = default;

// Copies the lines into the existing lines_ object; the caller's list is not kept, and pointers
// got from Lines() stay valid.
void TMemo::SetLines(TStrings* lines) { lines_->Assign(lines); }

bool TMemo::ReadOnly() const {
  auto* edit = WidgetAs<QPlainTextEdit>();
  return edit && edit->isReadOnly();
}

void TMemo::SetReadOnly(bool readOnly) {
  if (auto* edit = WidgetAs<QPlainTextEdit>()) edit->setReadOnly(readOnly);
}

bool TMemo::WordWrap() const {
  auto* edit = WidgetAs<QPlainTextEdit>();
  // Every mode but NoWrap counts as wrapping, though SetWordWrap only sets WidgetWidth or NoWrap.
  return edit && edit->lineWrapMode() != QPlainTextEdit::NoWrap;
}

void TMemo::SetWordWrap(bool wordWrap) {
  if (auto* edit = WidgetAs<QPlainTextEdit>()) {
    edit->setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  }
}

// ---- Buttons ----------------------------------------------------------------------

const TClassInfo& TButton::StaticClass() {
  static const TClassInfo info = ClassDef<TButton>("TButton").WithProps({
      Published::String<TButton>("Caption", &TButton::Caption, &TButton::SetCaption),
      Published::Event<TButton>("OnClick", &TButton::OnClick, &TButton::SetOnClick),
  });
  return info;
}

TButton::TButton(TComponent* owner) : TWinControl(owner, new QPushButton) {
  // The base constructor has already stored the button, so its clicks can be connected here.
  ConnectClicks(WidgetAs<QPushButton>(), this);
}

std::string TButton::GetText() const { return WidgetText(WidgetAs<QPushButton>()); }
void TButton::SetText(const std::string& text) { SetWidgetText(WidgetAs<QPushButton>(), text); }

const TClassInfo& TCheckBox::StaticClass() {
  static const TClassInfo info = ClassDef<TCheckBox>("TCheckBox").WithProps({
      Published::String<TCheckBox>("Caption", &TCheckBox::Caption, &TCheckBox::SetCaption),
      Published::Boolean<TCheckBox>("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked),
      Published::Event<TCheckBox>("OnClick", &TCheckBox::OnClick, &TCheckBox::SetOnClick),
  });
  return info;
}

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner, new QCheckBox) {
  ConnectClicks(WidgetAs<QCheckBox>(), this);
}

std::string TCheckBox::GetText() const { return WidgetText(WidgetAs<QCheckBox>()); }
void TCheckBox::SetText(const std::string& text) { SetWidgetText(WidgetAs<QCheckBox>(), text); }

bool TCheckBox::Checked() const {
  auto* box = WidgetAs<QCheckBox>();
  return box && box->isChecked();
}

void TCheckBox::SetChecked(bool checked) {
  // Qt's setChecked emits toggled if the state changes, but not clicked.
  if (auto* box = WidgetAs<QCheckBox>()) box->setChecked(checked);
}

const TClassInfo& TRadioButton::StaticClass() {
  static const TClassInfo info = ClassDef<TRadioButton>("TRadioButton").WithProps({
      Published::String<TRadioButton>("Caption", &TRadioButton::Caption, &TRadioButton::SetCaption),
      Published::Boolean<TRadioButton>("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked),
      Published::Event<TRadioButton>("OnClick", &TRadioButton::OnClick, &TRadioButton::SetOnClick),
  });
  return info;
}

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner, new QRadioButton) {
  ConnectClicks(WidgetAs<QRadioButton>(), this);
}

std::string TRadioButton::GetText() const { return WidgetText(WidgetAs<QRadioButton>()); }
void TRadioButton::SetText(const std::string& text) { SetWidgetText(WidgetAs<QRadioButton>(), text); }

bool TRadioButton::Checked() const {
  auto* button = WidgetAs<QRadioButton>();
  return button && button->isChecked();
}

void TRadioButton::SetChecked(bool checked) {
  // Qt makes radio buttons under one parent exclusive: checking one unchecks its siblings. The
  // checked one among several can't be cleared with false; another must be checked instead.
  if (auto* button = WidgetAs<QRadioButton>()) button->setChecked(checked);
}

// ---- List boxes -------------------------------------------------------------------

const TClassInfo& TCustomListBox::StaticClass() {
  static const TClassInfo info = ClassDef<TCustomListBox>("TCustomListBox").WithProps({
      Published::Object<TCustomListBox, TStrings>("Items", &TCustomListBox::Items, &TCustomListBox::SetItems),
      Published::Integer<TCustomListBox>("ItemIndex", &TCustomListBox::ItemIndex, &TCustomListBox::SetItemIndex),
      Published::Integer<TCustomListBox>("ItemHeight", &TCustomListBox::ItemHeight, &TCustomListBox::SetItemHeight),
  });
  return info;
}

const TClassInfo& TListBox::StaticClass() {
  static const TClassInfo info = ClassDef<TListBox>("TListBox");
  return info;
}

TCustomListBox::TCustomListBox(TComponent* owner, bool checkable) : TWinControl(owner, new QListWidget) {
  // The checkable flag only selects how lines are read and written; the widget is the same
  // QListWidget either way.
  items_ = std::make_unique<TWidgetStringsOf<QListWidget>>(ListWidget(), ListWidgetLines(checkable));
}

TCustomListBox::~TCustomListBox() = default;

QListWidget* TCustomListBox::ListWidget() const { return WidgetAs<QListWidget>(); }

void TCustomListBox::SetItems(TStrings* items) { items_->Assign(items); }

int TCustomListBox::ItemIndex() const {
  auto* list = ListWidget();
  // Qt also gives -1 when no row is current, so a missing widget looks like an empty selection.
  return list ? list->currentRow() : -1;
}

void TCustomListBox::SetItemIndex(int index) {
  // An index of -1 leaves no row current.
  if (auto* list = ListWidget()) list->setCurrentRow(index);
}

// ---- TComboBox --------------------------------------------------------------------

namespace {
// Runs a change of the drop-down lines without touching the edit's text:
// Qt would select the first line of a list that was empty and show a
// replaced current line in the edit.
template <class Change>
void KeepingEditText(QComboBox& combo, Change change) {
  const QString text = combo.currentText();
  const bool noneSelected = combo.currentIndex() < 0;
  change();
  // This comes before the text is restored, because setting the index to -1 empties the edit. If a
  // line was selected before, the index stays as Qt leaves it.
  if (noneSelected && combo.currentIndex() >= 0) combo.setCurrentIndex(-1);
  // Setting an equal text would still move the cursor and drop the user's selection in the edit.
  if (combo.currentText() != text) combo.setEditText(text);
}

TWidgetLines<QComboBox> ComboBoxLines() {
  // The entries go by position: count, read, replace, insert, remove, clear. Those that change
  // lines run inside KeepingEditText; a new one should too, or it could overwrite what the user
  // typed.
  return {
      [](const QComboBox& c) { return c.count(); },
      [](const QComboBox& c, int i) { return c.itemText(i); },
      [](QComboBox& c, int i, const QString& s) { KeepingEditText(c, [&] { c.setItemText(i, s); }); },
      [](QComboBox& c, int i, const QString& s) { KeepingEditText(c, [&] { c.insertItem(i, s); }); },
      [](QComboBox& c, int i) { KeepingEditText(c, [&] { c.removeItem(i); }); },
      [](QComboBox& c) { KeepingEditText(c, [&] { c.clear(); }); },
  };
}

QComboBox* NewEditableComboBox() {
  auto* combo = new QComboBox;
  // KeepingEditText and SetText rely on this: setEditText has no effect on a combo box without an
  // edit.
  combo->setEditable(true);
  // Typing never adds lines; the lines are the program's.
  combo->setInsertPolicy(QComboBox::NoInsert);
  return combo;
}
}  // namespace

const TClassInfo& TComboBox::StaticClass() {
  static const TClassInfo info = ClassDef<TComboBox>("TComboBox").WithProps({
      Published::String<TComboBox>("Text", &TComboBox::Text, &TComboBox::SetText),
      Published::Object<TComboBox, TStrings>("Items", &TComboBox::Items, &TComboBox::SetItems),
      Published::Integer<TComboBox>("ItemIndex", &TComboBox::ItemIndex, &TComboBox::SetItemIndex),
      Published::Integer<TComboBox>("ItemHeight", &TComboBox::ItemHeight, &TComboBox::SetItemHeight),
  });
  return info;
}

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner, NewEditableComboBox()) {
  items_ = std::make_unique<TWidgetStringsOf<QComboBox>>(WidgetAs<QComboBox>(), ComboBoxLines());
}

TComboBox::~TComboBox() = default;

std::string TComboBox::GetText() const {
  auto* combo = WidgetAs<QComboBox>();
  return combo ? combo->currentText().toStdString() : std::string();
}

void TComboBox::SetText(const std::string& text) {
  auto* combo = WidgetAs<QComboBox>();
  if (!combo) return;
  const QString value = QString::fromStdString(text);
  // Changes only the edit; the current index stays, so Text need not match the line at ItemIndex.
  // An equal text is skipped to keep the cursor and selection.
  if (combo->currentText() != value) combo->setEditText(value);
}

void TComboBox::SetItems(TStrings* items) { items_->Assign(items); }

int TComboBox::ItemIndex() const {
  auto* combo = WidgetAs<QComboBox>();
  return combo ? combo->currentIndex() : -1;
}

void TComboBox::SetItemIndex(int index) {
  // Qt copies the chosen line into the edit, so this changes Text as well; -1 empties it.
  if (auto* combo = WidgetAs<QComboBox>()) combo->setCurrentIndex(index);
}

// ---- Group boxes ------------------------------------------------------------------

const TClassInfo& TCustomGroupBox::StaticClass() {
  static const TClassInfo info = ClassDef<TCustomGroupBox>("TCustomGroupBox");
  return info;
}

const TClassInfo& TGroupBox::StaticClass() {
  static const TClassInfo info = ClassDef<TGroupBox>("TGroupBox").WithProps({
      Published::String<TGroupBox>("Caption", &TGroupBox::Caption, &TGroupBox::SetCaption),
  });
  return info;
}

// The inner widget is a Qt child of the group box and is deleted with it; client_ is a QPointer
// and turns null then, which ClientRect and PlaceClient test for.
TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TWinControl(owner, new QGroupBox) {
  // Transparent: the box's frame and caption show through it.
  client_ = new QWidget(GroupBox());
  client_->show();
  PlaceClient();
}

QGroupBox* TCustomGroupBox::GroupBox() const { return WidgetAs<QGroupBox>(); }

std::string TCustomGroupBox::GetText() const {
  auto* box = GroupBox();
  return box ? box->title().toStdString() : std::string();
}

void TCustomGroupBox::SetText(const std::string& text) {
  auto* box = GroupBox();
  if (!box) return;
  const QString value = QString::fromStdString(text);
  if (box->title() == value) return;
  // An empty caption takes no room, a new one may.
  box->setTitle(value);
  PlaceClient();
}

QRect TCustomGroupBox::ClientRect() const {
  // Qt's group box keeps the area inside its frame and below its caption
  // as its contents; the inner widget is placed within the box.
  QGroupBox* box = GroupBox();
  if (!box || !client_) return TWinControl::ClientRect();
  // In the children's coordinates, which count from the left edge also
  // right to left (the inner widget is mirrored inside the box then).
  const auto logical = [box](const QRect& rect) { return QStyle::visualRect(box->layoutDirection(), box->rect(), rect); };
  // Both rectangles are first turned into left-to-right coordinates of the box, then the inner
  // widget's corner is subtracted. With contents starting at y 20 and the inner widget at y 4, the
  // area starts at y 16 for the children, which is 20 in the box.
  return logical(box->contentsRect()).translated(-logical(client_->geometry()).topLeft());
}

void TCustomGroupBox::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  PlaceClient();
}

void TCustomGroupBox::BoundsChangedByWidget() {
  TWinControl::BoundsChangedByWidget();
  PlaceClient();
}

void TCustomGroupBox::Loaded() {
  TWinControl::Loaded();
  PlaceClient();
}

void TCustomGroupBox::ApplyFont() {
  // Qt measures the caption anew as the font arrives.
  TWinControl::ApplyFont();
  PlaceClient();
}

void TCustomGroupBox::InsertControl(TControl* control) {
  TWinControl::InsertControl(control);
  // Only children with alNone count towards the shift, so an aligned one can't change it. The base
  // call goes first so that PlaceClient sees the new list of controls.
  if (control->Align() == alNone) PlaceClient();
}

void TCustomGroupBox::RemoveControl(TControl* control) {
  TWinControl::RemoveControl(control);
  // The control is still read after its removal, so it must outlive this call.
  if (control->Align() == alNone) PlaceClient();
}

void TCustomGroupBox::ControlBoundsChanged(TControl& control) {
  TWinControl::ControlBoundsChanged(control);
  // Aligned children are left out here, so if Realign, called by PlaceClient, moves one, that
  // doesn't start PlaceClient again.
  if (control.Align() == alNone) PlaceClient();
}

void TCustomGroupBox::PlaceClient() {
  // Each child placing itself while a definition is read would move the
  // others for nothing; Loaded places them once.
  QGroupBox* box = GroupBox();
  if (!box || !client_ || HasState(csLoading)) return;
  // Read afresh each time, since caption, font and size all affect it.
  const QRect contents = box->contentsRect();
  QPoint first(contents.left(), contents.top());  // no child: no shift
  bool any = false;
  for (int i = 0; i < ControlCount(); ++i) {
    const TControl* control = Controls(i);
    if (control->Align() != alNone) continue;
    // Takes the smallest left and the smallest top separately, so the point may combine two
    // different children.
    first = any ? QPoint(std::min(first.x(), control->Left()), std::min(first.y(), control->Top()))
                : QPoint(control->Left(), control->Top());
    any = true;
  }
  // Example: contents start at (3, 20) and children sit at (8, 16) and (10, 40). The first point
  // is (8, 16), so the shift is (0, 4) and the upper child appears at y 20. The shift is never
  // negative: children that already clear the caption stay where they are.
  const QPoint shift(std::max(contents.left() - first.x(), 0), std::max(contents.top() - first.y(), 0));
  // The inner widget reaches to the box's right and bottom edges: a 200 x 100 box with shift (0,
  // 4) gives 200 x 96. The clamp keeps the size from going negative when the box is smaller than
  // the shift.
  const QRect area(shift, QSize(std::max(Width() - shift.x(), 0), std::max(Height() - shift.y(), 0)));
  // Right to left, the area is mirrored in the box: a shift of 6 in a width of 200 leaves the
  // inner widget at x 0, 194 wide, with the gap on the right.
  const QRect placed = QStyle::visualRect(box->layoutDirection(), box->rect(), area);
  if (client_->geometry() != placed) client_->setGeometry(placed);
  // Needed even if the inner widget didn't move, because ClientRect also depends on the contents
  // area, which a new caption or font can change alone.
  Realign();
}

void TCustomGroupBox::LayoutDirectionChanged() {
  // The same shift gives a different place once the direction is mirrored.
  TWinControl::LayoutDirectionChanged();
  PlaceClient();
}

// ---- TStaticText ------------------------------------------------------------------

const TClassInfo& TStaticText::StaticClass() {
  static const TClassInfo info = ClassDef<TStaticText>("TStaticText").WithProps({
      Published::String<TStaticText>("Caption", &TStaticText::Caption, &TStaticText::SetCaption),
      Published::Boolean<TStaticText>("AutoSize", &TStaticText::AutoSize, &TStaticText::SetAutoSize),
  });
  return info;
}

namespace {
TCaptionLabel* NewFramedLabel() {
  auto* label = new TCaptionLabel;
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return label;
}
}  // namespace

TStaticText::TStaticText(TComponent* owner) : TWinControl(owner, NewFramedLabel()) {}

std::string TStaticText::GetText() const {
  const auto* label = WidgetAs<TCaptionLabel>();
  return label ? label->Caption() : std::string();
}

void TStaticText::SetText(const std::string& text) {
  if (auto* label = WidgetAs<TCaptionLabel>()) label->SetCaption(text);
  AdjustSize();
}

void TStaticText::SetAutoSize(bool autoSize) {
  TextFit::Batch::Settle(*this);  // a fit asked for before applies first
  autoSize_ = autoSize;
  // Turning AutoSize on asks for a fit at once; turning it off leaves the last size in place.
  AdjustSize();
}

void TStaticText::ApplyFont() {
  TWinControl::ApplyFont();
  AdjustSize();
}

void TStaticText::Loaded() {
  TWinControl::Loaded();
  AdjustSize();
}

void TStaticText::AdjustSize() {
  // During loading the request is dropped, not stored; Loaded asks again, so stored bounds read
  // after the caption can't undo the fit.
  if (autoSize_ && !HasState(csLoading)) TextFit::Batch::Request(*this);
}

void TStaticText::FitToText() {
  if (autoSize_ && !HasState(csLoading)) FitLabelToText(*this, WidgetAs<QLabel>());
}
