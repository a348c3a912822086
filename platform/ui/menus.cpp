/*
 * Keeps each menu item and its QAction in step: setters store the value first and pass it on only
 * while the action exists. Items form a tree through parent_ and items_, changed in Insert and
 * Delete, which also put the action into, or take it out of, the drop-down and the attached host
 * widgets. A click runs from QAction::triggered through Triggered to Click and the handler.
 * Because a handler may destroy its own item, the signal handler and the destructor cooperate
 * through alive_ and triggering_.
 */
#include "menus.h"

#include <algorithm>

#include <QAction>
#include <QMenu>

#include "dispatch.h"
#include "published.h"
#include "sysutils.h"

// ---- Shortcuts --------------------------------------------------------------

namespace {
// Virtual keys other than letters, digits and function keys.
struct VirtualKey {
  int vk;
  Qt::Key key;
};
const VirtualKey kVirtualKeys[] = {
    {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},    {0x0D, Qt::Key_Return}, {0x1B, Qt::Key_Escape},
    {0x20, Qt::Key_Space},     {0x21, Qt::Key_PageUp}, {0x22, Qt::Key_PageDown}, {0x23, Qt::Key_End},
    {0x24, Qt::Key_Home},      {0x25, Qt::Key_Left},   {0x26, Qt::Key_Up},     {0x27, Qt::Key_Right},
    {0x28, Qt::Key_Down},      {0x2D, Qt::Key_Insert}, {0x2E, Qt::Key_Delete},
};

int QtKeyOf(int vk) {
  if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return vk;  // Qt uses the same codes
  // 0x70 to 0x87 are F1 to F24, consecutive on both sides: 0x74 gives Qt::Key_F1 + 4, which is F5.
  if (vk >= 0x70 && vk <= 0x87) return Qt::Key_F1 + (vk - 0x70);
  for (const VirtualKey& entry : kVirtualKeys) {
    if (entry.vk == vk) return entry.key;
  }
  return 0;
}
}  // namespace

QKeySequence ShortCutToKeySequence(TShortCut shortCut) {
  // The low byte is the key, the bits above it the modifiers: 16474 is 0x405A, so 0x5A is 'Z' and
  // 0x4000 is Ctrl.
  const int key = QtKeyOf(shortCut & 0xFF);
  if (key == 0) return {};
  int modifiers = 0;
  if (shortCut & scShift) modifiers |= Qt::SHIFT;
  if (shortCut & scCtrl) modifiers |= Qt::CTRL;
  if (shortCut & scAlt) modifiers |= Qt::ALT;
  return QKeySequence(key | modifiers);
}

// ---- TMenuItem --------------------------------------------------------------

const TClassInfo& TMenuItem::StaticClass() {
  static const TClassInfo info = ClassDef<TMenuItem>("TMenuItem").WithProps({
      Published::String<TMenuItem>("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption),
      Published::Boolean<TMenuItem>("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked),
      Published::Boolean<TMenuItem>("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled),
      Published::String<TMenuItem>("Hint", &TMenuItem::Hint, &TMenuItem::SetHint),
      Published::Integer<TMenuItem>("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut),
      Published::Boolean<TMenuItem>("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible),
      Published::Event<TMenuItem>("OnClick", &TMenuItem::OnClick, &TMenuItem::SetOnClick),
  });
  return info;
}

// The action has no parent object, so the destructor must delete it. The lambda holds its own copy
// of the alive_ pointer: once the handler has destroyed the item, even writing triggering_ would
// touch freed memory.
TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), action_(new QAction) {
  std::shared_ptr<bool> alive = alive_;
  QObject::connect(action_, &QAction::triggered, action_, [this, alive] {
    triggering_ = true;
    DispatchEvent([this] { Triggered(); });
    if (*alive) triggering_ = false;
  });
}

// Sub-items go first, each calling back into Unlist here. Then this item leaves its parent while
// its action still exists, since Delete needs the action to take it out of the widgets.
TMenuItem::~TMenuItem() {
  *alive_ = false;
  while (!items_.empty()) delete items_.back();  // each leaves the list itself
  if (parent_) parent_->Unlist(this);
  if (action_) {
    action_->disconnect();
    // Inside its own triggered signal the action must outlive the call, so it is hidden and left
    // to the event loop.
    if (triggering_) {
      action_->setVisible(false);
      action_->deleteLater();
    } else {
      delete action_.data();
    }
  }
  delete subMenu_.data();
}

void TMenuItem::SetCaption(const std::string& caption) {
  // Stored first, because IsLine below reads caption_.
  caption_ = caption;
  if (!action_) return;
  // The access-key marks mean the same to Qt ("&" and "&&"). A separator
  // has no text: styles draw a separator's text beside its line.
  action_->setText(IsLine() ? QString() : QString::fromStdString(caption));
  action_->setSeparator(IsLine());
}

void TMenuItem::SetChecked(bool checked) {
  checked_ = checked;
  if (!action_) return;
  // An unchecked item is not checkable either, so menus show no empty box for it.
  action_->setCheckable(checked);
  action_->setChecked(checked);
}

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (action_) action_->setEnabled(enabled);
}

void TMenuItem::SetHint(const std::string& hint) {
  hint_ = hint;
  if (!action_) return;
  action_->setStatusTip(QString::fromStdString(hint));
  action_->setToolTip(QString::fromStdString(hint));
}

void TMenuItem::SetShortCut(TShortCut shortCut) {
  shortCut_ = shortCut;
  if (action_) action_->setShortcut(ShortCutToKeySequence(shortCut));
}

void TMenuItem::SetVisible(bool visible) {
  visible_ = visible;
  if (action_) action_->setVisible(visible);
}

// Can also be called from code. The handler may destroy the item, so no member is used after it.
void TMenuItem::Click() {
  if (enabled_ && onClick_) onClick_(this);
}

void TMenuItem::Triggered() {
  // Qt toggles a checkable action by itself; the mark changes only when a
  // handler sets Checked.
  if (action_) action_->setChecked(checked_);
  // Comes last, since the handler may set Checked or destroy this item.
  Click();
}

TMenuItem* TMenuItem::Items(int index) const {
  if (index < 0 || index >= Count()) {
    throw EListError("List index out of bounds (" + IntToStr(index) + ")");
  }
  return items_[static_cast<std::size_t>(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// Climbs to the top of the tree, where only a menu's root has rootOf_ set; an item outside a menu
// gives nullptr.
TMenu* TMenuItem::ParentMenu() const {
  const TMenuItem* item = this;
  while (item->parent_) item = item->parent_;
  return item->rootOf_;
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

// Null is ignored. All checks come before the first change, so a failed one leaves both items as
// they were. An item that has a parent must be taken out of it first.
void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item) return;
  if (item->parent_) throw EMenuError("Menu inserted twice");
  if (index < 0 || index > Count()) {
    throw EListError("List index out of bounds (" + IntToStr(index) + ")");
  }
  // Adding an ancestor or the item itself would close a loop, and ParentMenu would never reach the
  // top.
  for (const TMenuItem* p = this; p; p = p->parent_) {
    if (p == item) throw EMenuError("A menu item cannot hold itself");
  }
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  ShowInserted(index);
}

void TMenuItem::Delete(int index) {
  TMenuItem* item = Items(index);
  items_.erase(items_.begin() + index);
  // Lets the item be inserted again, and keeps its destructor from calling back here.
  item->parent_ = nullptr;
  if (QAction* action = item->action_) {
    if (subMenu_) subMenu_->removeAction(action);
    // A host destroyed meanwhile leaves a null entry, skipped here and dropped in DetachHost.
    for (const auto& host : hosts_) {
      if (host) host->removeAction(action);
    }
  }
  UpdateDropDown();
}

void TMenuItem::Remove(TMenuItem* item) {
  const int index = IndexOf(item);
  if (index < 0) throw EMenuError("Sub-menu is not in menu");
  Delete(index);
}

void TMenuItem::Clear() {
  while (!items_.empty()) delete items_.back();
}

// Called from a sub-item's destructor, so unlike Remove it passes over an unlisted item instead of
// raising.
void TMenuItem::Unlist(TMenuItem* item) {
  const int index = IndexOf(item);
  if (index >= 0) Delete(index);
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  if (auto* item = dynamic_cast<TMenuItem*>(parent)) {
    item->Add(this);
  } else if (auto* menu = dynamic_cast<TMenu*>(parent)) {
    menu->Items()->Add(this);
  }
}

// Made on first need and filled with the entries present by then; later changes reach it through
// ShowInserted and Delete.
QMenu* TMenuItem::SubMenu() {
  if (!subMenu_) {
    subMenu_ = new QMenu;
    QObject::connect(subMenu_, &QMenu::aboutToShow, subMenu_, [this] {
      if (onOpen_) DispatchEvent([this] { onOpen_(this); });
    });
    Refill(subMenu_);
  }
  return subMenu_;
}

void TMenuItem::AttachHost(QWidget* host) {
  if (!host) return;
  for (const auto& known : hosts_) {
    if (known == host) return;
  }
  hosts_.emplace_back(host);
  Refill(host);
}

void TMenuItem::DetachHost(QWidget* host) {
  if (!host) return;
  for (QAction* action : host->actions()) host->removeAction(action);
  hosts_.erase(std::remove_if(hosts_.begin(), hosts_.end(),
                              [host](const QPointer<QWidget>& known) { return !known || known == host; }),
               hosts_.end());
}

// Takes off every action the widget has, not only menu entries, before listing the sub-items in
// order. actions() returns a copy, so removing inside the loop is allowed.
void TMenuItem::Refill(QWidget* host) const {
  for (QAction* action : host->actions()) host->removeAction(action);
  for (const TMenuItem* item : items_) {
    if (item->action_) host->addAction(item->action_);
  }
}

void TMenuItem::ShowInserted(int index) {
  // Menus are built (and a file list refilled) one entry at a time: each
  // joins the widgets that list the entries in its place, instead of every
  // widget listing all entries anew, which made building a menu quadratic.
  QAction* action = items_[static_cast<std::size_t>(index)]->action_;
  QAction* before = nullptr;
  // Finds the next entry that still has an action: X inserted at 1 in A, B goes before B. With
  // none after it, before stays null and Qt appends.
  for (auto next = static_cast<std::size_t>(index) + 1; next < items_.size() && !before; ++next) {
    before = items_[next]->action_;
  }
  if (action) {
    if (subMenu_) subMenu_->insertAction(before, action);
    for (const auto& host : hosts_) {
      if (host) host->insertAction(before, action);
    }
  }
  UpdateDropDown();
}

// Runs after each change of the list, so the first sub-item brings the drop-down and losing the
// last takes it off. A menu's root is left out, as no action opens it.
void TMenuItem::UpdateDropDown() {
  // Only an item with sub-items opens a drop-down; an empty one is a command.
  if (action_ && !rootOf_) action_->setMenu(items_.empty() ? static_cast<QMenu*>(nullptr) : SubMenu());
}

// ---- Menus ------------------------------------------------------------------

const TClassInfo& TMenu::StaticClass() {
  static const TClassInfo info = ClassDef<TMenu>("TMenu");
  return info;
}

// The root has no owner component; it belongs to the menu through items_.
TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(std::make_unique<TMenuItem>(nullptr)) {
  items_->rootOf_ = this;
}

TMenu::~TMenu() {
  // The entries go with the menu (before its owner's other components).
  items_.reset();
}

const TClassInfo& TMainMenu::StaticClass() {
  static const TClassInfo info = ClassDef<TMainMenu>("TMainMenu");
  return info;
}

const TClassInfo& TPopupMenu::StaticClass() {
  static const TClassInfo info = ClassDef<TPopupMenu>("TPopupMenu");
  return info;
}

// popup returns at once, while the menu is still open.
void TPopupMenu::Popup(const QPoint& globalPos) { Items()->SubMenu()->popup(globalPos); }
