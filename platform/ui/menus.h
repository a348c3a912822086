// Menus: TMenuItem trees under a form's main menu or a context menu, shown
// through QAction (and a QMenu for an item that has sub-items).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPoint>
#include <QPointer>

#include "component.h"

class QWidget;
class TMenu;

ORVO_DECLARE_EXCEPTION(EMenuError, Exception)

// Shortcuts as the original stores them: a virtual key code plus
// scShift/scCtrl/scAlt, e.g. Ctrl+Z = scCtrl + 'Z' = 16474.
using TShortCut = int;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
// The Qt key sequence of a shortcut; empty for 0 or an unknown key.
QKeySequence ShortCutToKeySequence(TShortCut shortCut);

// One entry of a menu. Its sub-items are listed, not owned: they belong to
// their owner component (the form), but an item that is destroyed takes its
// sub-items with it, and a sub-item destroyed elsewhere leaves the list.
class TMenuItem : public TComponent {
  ORVO_CLASS(TMenuItem, TComponent)
 public:
  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  // "&" marks the access key, "&&" is a literal "&", "-" makes a separator.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut shortCut);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  const TNotifyEvent& OnClick() const { return onClick_; }
  void SetOnClick(TNotifyEvent onClick) { onClick_ = std::move(onClick); }
  // Runs (with this item as sender) each time the item's sub-items are
  // about to be shown, so their owner can bring them up to date first.
  const TNotifyEvent& OnOpen() const { return onOpen_; }
  void SetOnOpen(TNotifyEvent onOpen) { onOpen_ = std::move(onOpen); }

  bool IsLine() const { return caption_ == "-"; }

  // Runs OnClick (with this item as sender) when the item is enabled.
  virtual void Click();

  int Count() const { return static_cast<int>(items_.size()); }
  // Raises EListError for an index out of range.
  TMenuItem* Items(int index) const;
  int IndexOf(const TMenuItem* item) const;  // -1 when not a sub-item
  TMenuItem* Parent() const { return parent_; }
  // The menu whose root this item hangs under, or nullptr.
  TMenu* ParentMenu() const;

  // Appends a sub-item; EMenuError when it already has a parent.
  void Add(TMenuItem* item);
  // Inserts a sub-item before position index (Count() appends).
  void Insert(int index, TMenuItem* item);
  // Takes the sub-item at index out of the list without destroying it.
  void Delete(int index);
  // Takes a sub-item out of the list; EMenuError when it is none.
  void Remove(TMenuItem* item);
  // Destroys every sub-item, the last first.
  void Clear();

  // Nesting in a form definition: under another item, or under a menu.
  void SetParentComponent(TComponent* parent) override;

  // The Qt side: the item's action, and the drop-down of its sub-items.
  QAction* Action() const { return action_.data(); }
  QMenu* SubMenu();
  // Lists the sub-items in another widget too (a form's menu bar) for as
  // long as it lives or until it is detached.
  void AttachHost(QWidget* host);
  void DetachHost(QWidget* host);

 private:
  friend class TMenu;
  void Triggered();
  void Refill(QWidget* host) const;
  // The sub-item at index has just joined the list.
  void ShowInserted(int index);
  // An item with sub-items opens them as a drop-down.
  void UpdateDropDown();
  void Unlist(TMenuItem* item);

  std::string caption_;
  bool checked_ = false;
  bool enabled_ = true;
  std::string hint_;
  TShortCut shortCut_ = 0;
  bool visible_ = true;
  TNotifyEvent onClick_;
  TNotifyEvent onOpen_;

  TMenuItem* parent_ = nullptr;
  TMenu* rootOf_ = nullptr;  // set on the root item of a menu
  std::vector<TMenuItem*> items_;
  QPointer<QAction> action_;
  QPointer<QMenu> subMenu_;
  std::vector<QPointer<QWidget>> hosts_;
  // A handler may destroy the item whose action is being triggered; Qt
  // still uses the action afterwards, so it is then deleted later.
  bool triggering_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A menu component: a root item whose sub-items are the menu's entries.
class TMenu : public TComponent {
  ORVO_CLASS(TMenu, TComponent)
 public:
  explicit TMenu(TComponent* owner);
  ~TMenu() override;

  TMenuItem* Items() const { return items_.get(); }

 private:
  std::unique_ptr<TMenuItem> items_;
};

// The menu bar of the form whose Menu it is.
class TMainMenu : public TMenu {
  ORVO_CLASS(TMainMenu, TMenu)
 public:
  explicit TMainMenu(TComponent* owner) : TMenu(owner) {}
};

// A context menu, shown over the controls whose PopupMenu it is.
class TPopupMenu : public TMenu {
  ORVO_CLASS(TPopupMenu, TMenu)
 public:
  explicit TPopupMenu(TComponent* owner) : TMenu(owner) {}
  // Shows the menu at a screen position.
  void Popup(const QPoint& globalPos);
};
