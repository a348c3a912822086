#include "controls.h"

#include <algorithm>

#include <QPalette>
#include <QStyle>

#include "dispatch.h"
#include "menus.h"
#include "published.h"
#include "sysutils.h"
#include "widgetwatcher.h"

const TEnumInfo AlignEnumInfo{{"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}};

// ---- TControl ---------------------------------------------------------------

const TClassInfo& TControl::StaticClass() {
  static const TClassInfo info = ClassDef<TControl>("TControl").WithProps({
      Published::Integer<TControl>("Left", &TControl::Left, &TControl::SetLeft),
      Published::Integer<TControl>("Top", &TControl::Top, &TControl::SetTop),
      Published::Integer<TControl>("Width", &TControl::Width, &TControl::SetWidth),
      Published::Integer<TControl>("Height", &TControl::Height, &TControl::SetHeight),
      Published::Enumeration<TControl>("Align", AlignEnumInfo, &TControl::Align, &TControl::SetAlign),
      Published::Boolean<TControl>("Visible", &TControl::Visible, &TControl::SetVisible),
      Published::Boolean<TControl>("Enabled", &TControl::Enabled, &TControl::SetEnabled),
      Published::String<TControl>("Hint", &TControl::Hint, &TControl::SetHint),
      Published::Object<TControl, TFont>("Font", &TControl::Font, &TControl::SetFont),
      Published::Boolean<TControl>("ParentFont", &TControl::ParentFont, &TControl::SetParentFont),
      Published::Object<TControl, TPopupMenu>("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu),
      Published::Integer<TControl>("Color", &TControl::Color, &TControl::SetColor),
  });
  return info;
}

TControl::TControl(TComponent* owner) : TControl(owner, new QWidget) {}

TControl::TControl(TComponent* owner, QWidget* widget)
    : TComponent(owner), widget_(widget) {
  // The first size comes from the font the control shows, not from Qt's
  // default font, whose engine would be loaded just for this.
  ApplyFont();
  const QSize hint = widget->sizeHint();
  bounds_ = QRect(QPoint(0, 0), hint.isValid() ? hint : QSize(100, 30));
  ApplyBounds();
  if (auto* reporting = dynamic_cast<TWidgetWatcher::SelfReporting*>(widget)) {
    reporting->SetControl(this);
  } else {
    watcher_ = std::make_unique<TWidgetWatcher>(widget, this);
  }
  font_.SetOnChange([this] { FontObjectChanged(); });
}

void TControl::WidgetGeometryChanged() {
  if (applyingBounds_ || !widget_) return;
  bounds_ = PlacedRect(widget_->geometry());  // the mirror of a mirror is the rectangle
  BoundsChangedByWidget();
}

TControl::~TControl() {
  // Owned components may still use this control (and its widget).
  DestroyComponents();
  TextFit::Batch::Forget(*this);
  if (parent_) parent_->RemoveControl(this);
  watcher_.reset();
  if (auto* reporting = dynamic_cast<TWidgetWatcher::SelfReporting*>(widget_.data())) reporting->SetControl(nullptr);
  delete widget_.data();
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  for (TControl* p = parent; p; p = p->parent_) {
    if (p == this) throw EComponentError("A control cannot be its own parent");
  }
  if (parent_) parent_->RemoveControl(this);
  parent_ = parent;
  if (parent_) {
    parent_->InsertControl(this);
    ParentFontChanged();
  }
}

void TControl::SetParentComponent(TComponent* parent) {
  if (auto* container = dynamic_cast<TWinControl*>(parent)) SetParent(container);
}

void TControl::SetName(const std::string& name) {
  TComponent::SetName(name);
  if (widget_) widget_->setObjectName(QString::fromStdString(name));
}

// ---- Bounds -----------------------------------------------------------------

void TControl::SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
void TControl::SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
void TControl::SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
void TControl::SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

void TControl::SetBounds(int left, int top, int width, int height) {
  SettleFit();  // then the new bounds override the fit, as they would have
  bounds_ = QRect(left, top, std::max(width, 0), std::max(height, 0));
  ApplyBounds();
  if (parent_) parent_->ControlBoundsChanged(*this);
}

QWidget* TControl::WaitingRoom() {
  // Never shown and never deleted: Qt deletes no widget when the
  // application ends, and the controls delete the widgets waiting here.
  static QWidget* const room = new QWidget;
  return room;
}

QWidget* TControl::PlacedIn() const {
  QWidget* parent = widget_ ? widget_->parentWidget() : nullptr;
  return parent == WaitingRoom() ? nullptr : parent;
}

QRect TControl::PlacedRect(const QRect& rect) const {
  const QWidget* parent = IsTopLevel() ? nullptr : PlacedIn();
  if (!parent || !parent->isRightToLeft()) return rect;
  return QStyle::visualRect(Qt::RightToLeft, parent->rect(), rect);
}

void TControl::ApplyBounds() {
  if (!widget_) return;
  const QRect placed = PlacedRect(bounds_);
  if (widget_->geometry() != placed) {
    for (TWinControl* p = parent_; p; p = p->parent_) p->HoldDrawing();
  }
  applyingBounds_ = true;
  widget_->setGeometry(placed);
  applyingBounds_ = false;
}

void TControl::LayoutDirectionChanged() { ApplyBounds(); }

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  if (parent_) parent_->Realign();
}

// ---- Visibility, state, hint ------------------------------------------------

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  ApplyVisible();
  if (parent_ && align_ != alNone) parent_->Realign();
}

void TControl::ApplyVisible() {
  if (!widget_) return;
  // A control without a parent has no place to be shown in; showing its
  // widget would open it as a window of its own.
  if (IsTopLevel() || PlacedIn()) {
    widget_->setVisible(visible_);
  } else {
    widget_->hide();
  }
}

void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (widget_) widget_->setEnabled(enabled);
}

const std::string& TControl::Hint() const {
  static const std::string none;
  return strings_ ? strings_->hint : none;
}

TControl::Strings& TControl::OwnStrings() {
  if (!strings_) strings_ = std::make_unique<Strings>();
  return *strings_;
}

std::string TControl::GetText() const { return strings_ ? strings_->text : std::string(); }

void TControl::SetHint(const std::string& hint) {
  OwnStrings().hint = hint;
  if (widget_) widget_->setToolTip(QString::fromStdString(hint));
}

void TControl::SetText(const std::string& text) {
  OwnStrings().text = text;
  TextChanged();
}

// ---- Font -------------------------------------------------------------------

void TControl::SetFont(TFont* font) {
  if (font && font != &font_) font_.Assign(font);
}

void TControl::SetParentFont(bool parentFont) {
  parentFont_ = parentFont;
  ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!parentFont_ || !parent_) return;
  // A form sets every font value at each language switch, mostly to what it
  // already was; re-applying an equal font to each control would lay out
  // every text again for nothing.
  if (font_.SameAs(*parent_->Font())) {
    InheritEqualFont();  // it may still hold the copy it was made with
    return;
  }
  followingParent_ = true;
  try {
    font_.Assign(parent_->Font());
  } catch (...) {
    followingParent_ = false;
    throw;
  }
  followingParent_ = false;
}

void TControl::FontObjectChanged() {
  // A value set on the font itself makes it the control's own font.
  if (!followingParent_) parentFont_ = false;
  ApplyFont();
}

// A control that follows its parent and would show the font its parent
// widget shows inherits that font: a font set on the widget costs each
// widget a copy of its own (some 140 bytes a label).
QWidget* TControl::FontParentWidget() const {
  return widget_ && parent_ && parentFont_ && !IsTopLevel() ? widget_->parentWidget() : nullptr;
}

void TControl::InheritEqualFont() {
  QWidget* parentWidget = FontParentWidget();
  if (!parentWidget || !widget_->testAttribute(Qt::WA_SetFont) || widget_->font() != parentWidget->font()) return;
  widget_->setFont(QFont());
  if (widget_->font() != parentWidget->font()) ApplyFont();  // a style sheet in between
}

void TControl::ApplyFont() {
  if (!widget_) return;
  const QFont wanted = font_.ToQFont();
  QWidget* parentWidget = FontParentWidget();
  if (parentWidget && wanted.resolve(parentWidget->font()) == parentWidget->font()) {
    widget_->setFont(QFont());
    if (widget_->font() != parentWidget->font()) widget_->setFont(wanted);  // a style sheet in between
  } else {
    widget_->setFont(wanted);
  }
  if (auto color = ToQColor(font_.Color())) {
    QPalette palette = widget_->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, *color);
    widget_->setPalette(palette);
  }
}

// ---- Context menu -----------------------------------------------------------

void TControl::SetPopupMenu(TPopupMenu* menu) {
  if (menu == popupMenu_) return;
  if (popupMenu_) RemoveFreeNotification(popupMenu_);
  popupMenu_ = menu;
  if (popupMenu_) FreeNotification(popupMenu_);
  if (!widget_) return;
  if (popupMenu_ && !popupMenuConnected_) {
    // Connected once a menu is first set: most controls never get one, and a
    // connection costs the widget a few hundred bytes.
    QObject::connect(widget_, &QWidget::customContextMenuRequested, widget_.data(),
                     [this](const QPoint& pos) { DispatchEvent([this, pos] { ShowPopupMenu(pos); }); });
    popupMenuConnected_ = true;
  }
  widget_->setContextMenuPolicy(popupMenu_ ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
}

void TControl::ShowPopupMenu(const QPoint& pos) {
  if (popupMenu_ && widget_) popupMenu_->Popup(widget_->mapToGlobal(pos));
}

void TControl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == TOperation::opRemove && component == popupMenu_) {
    popupMenu_ = nullptr;
    if (widget_) widget_->setContextMenuPolicy(Qt::DefaultContextMenu);
  }
}

// ---- TWinControl ------------------------------------------------------------

const TClassInfo& TWinControl::StaticClass() {
  static const TClassInfo info = ClassDef<TWinControl>("TWinControl");
  return info;
}

TWinControl::TWinControl(TComponent* owner) : TWinControl(owner, new QWidget) {}

TWinControl::TWinControl(TComponent* owner, QWidget* widget) : TControl(owner, widget) {}

TWinControl::~TWinControl() {
  DestroyComponents();
  // Controls owned elsewhere outlive this one: take their widgets out of
  // ours before Qt would delete them with it.
  for (TControl* control : controls_) {
    control->parent_ = nullptr;
    if (QWidget* w = control->Widget()) {
      w->hide();
      w->setParent(nullptr);
    }
  }
  controls_.clear();
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount()) {
    throw EListError("List index out of bounds (" + IntToStr(index) + ")");
  }
  return controls_[static_cast<std::size_t>(index)];
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  QWidget* client = ClientWidget();
  if (QWidget* w = control->Widget(); w && client) {
    w->setParent(client);
    control->ApplyBounds();
    control->ApplyVisible();
  }
  // A control placed by its own bounds moves no other one: adding many
  // such controls stays linear.
  if (control->Align() != alNone) Realign();
}

void TWinControl::RemoveControl(TControl* control) {
  // Searched from the end: controls leave last first when their owner goes.
  if (const auto at = std::find(controls_.rbegin(), controls_.rend(), control); at != controls_.rend()) {
    controls_.erase(std::next(at).base());
  }
  if (QWidget* w = control->Widget()) {
    w->hide();
    w->setParent(nullptr);
  }
  if (control->Align() != alNone) Realign();
}

void TWinControl::ControlBoundsChanged(TControl& control) {
  // An aligned control keeps its size across the edge it sticks to; the
  // parent decides the rest.
  if (control.Align() != alNone) Realign();
}

QRect TWinControl::ClientRect() const {
  if (QWidget* client = ClientWidget()) return client->contentsRect();
  return QRect(0, 0, Width(), Height());
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
  Realign();
}

void TWinControl::BoundsChangedByWidget() { Realign(); }

void TWinControl::LockDrawing() { ++drawingLocks_; }

void TWinControl::UnlockDrawing() {
  if (drawingLocks_ == 0 || --drawingLocks_ > 0) return;
  if (drawingHeld_ && Widget()) Widget()->setUpdatesEnabled(true);
  drawingHeld_ = false;
}

void TWinControl::HoldDrawing() {
  if (drawingLocks_ == 0 || drawingHeld_ || !Widget()) return;
  drawingHeld_ = true;
  Widget()->setUpdatesEnabled(false);
}

void TWinControl::ApplyFont() {
  TControl::ApplyFont();
  for (TControl* control : controls_) control->ParentFontChanged();
}

namespace {
// How controls of one alignment are ordered against each other: by their
// position from the edge they stick to.
struct AlignOrder {
  TAlign align;
  int (*key)(const TControl*);
};
const AlignOrder kAlignOrder[] = {
    {alTop, [](const TControl* c) { return c->Top(); }},
    {alBottom, [](const TControl* c) { return -(c->Top() + c->Height()); }},
    {alLeft, [](const TControl* c) { return c->Left(); }},
    {alRight, [](const TControl* c) { return -(c->Left() + c->Width()); }},
    {alClient, [](const TControl*) { return 0; }},
};
}  // namespace

void TWinControl::Loaded() {
  TControl::Loaded();
  Realign();
}

void TWinControl::Realign() {
  // Aligning while a definition is read would order the controls by
  // positions that are not all read yet (a toolbar stored above a page
  // control but created after it).
  if (realigning_ || HasState(csLoading)) return;
  realigning_ = true;
  const QRect client = ClientRect();
  // The free area, edges exclusive on the right and bottom.
  int left = client.left(), top = client.top();
  int right = left + client.width(), bottom = top + client.height();
  try {
    for (const AlignOrder& order : kAlignOrder) {
      std::vector<TControl*> aligned;
      for (TControl* c : controls_) {
        if (c->Align() == order.align && c->Visible()) aligned.push_back(c);
      }
      std::stable_sort(aligned.begin(), aligned.end(),
                       [&](const TControl* a, const TControl* b) { return order.key(a) < order.key(b); });
      for (TControl* c : aligned) {
        const int w = std::max(right - left, 0), h = std::max(bottom - top, 0);
        switch (order.align) {
          case alTop:
            c->SetBounds(left, top, w, c->Height());
            top += c->Height();
            break;
          case alBottom:
            c->SetBounds(left, bottom - c->Height(), w, c->Height());
            bottom -= c->Height();
            break;
          case alLeft:
            c->SetBounds(left, top, c->Width(), h);
            left += c->Width();
            break;
          case alRight:
            c->SetBounds(right - c->Width(), top, c->Width(), h);
            right -= c->Width();
            break;
          default:
            c->SetBounds(left, top, w, h);
            break;
        }
      }
    }
  } catch (...) {
    realigning_ = false;
    throw;
  }
  realigning_ = false;
  // Right to left, a control's place depends on the width of its parent.
  if (const QWidget* client = ClientWidget(); client && client->isRightToLeft()) {
    for (TControl* c : controls_) c->ApplyBounds();
  }
}
